/*
 * Describes the push button to the class system, gives it a default size of 75 by 25 and has the
 * backend create its window.
 */
#include "controls/StdCtrls.h"

#include "system/Exception.h"

const TClassInfo& TButtonControl::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TButtonControl, TWinControl>("TButtonControl");
    return info;
}

const TClassInfo& TButton::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TButton, TButtonControl>("TButton")
                                       .Property("Caption", &TButton::SetCaption);
    return info;
}

TButton::TButton(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 75, 25); }

std::unique_ptr<pf::NativeWindow> TButton::CreateWindowHandle(pf::NativeWindow* parent) {
    // A button's window exists only inside another, so a null parent is refused before it is
    // dereferenced below.
    if (!parent) throw Exception("button " + Name() + " has no parent window");
    return pf::CurrentBackend().CreateButton(*parent, *this);
}
