/*
 * Implements the push button, which keeps the caption from its form's description apart from the
 * current one and takes its native window from the backend.
 */
#include "controls/StdCtrls.h"

#include "system/CodePage.h"
#include "system/Exception.h"

const TClassInfo& TButtonControl::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TButtonControl, TWinControl>("TButtonControl");
    return info;
}

const TClassInfo& TButton::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TButton, TButtonControl>("TButton")
                                       .Property("Caption", &TButton::SetFormCaption);
    return info;
}

void TButton::SetFormCaption(const AnsiString& caption) {
    // Later SetCaption calls bypass this setter, so formCaption_ keeps the description's text.
    formCaption_ = caption;
    SetCaption(caption);
}

WideString TButton::FormCaption() const { return pf::Widen(formCaption_); }

TButton::TButton(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 75, 25); }

std::unique_ptr<pf::NativeWindow> TButton::CreateWindowHandle(pf::NativeWindow* parent) {
    // A null parent means a top-level window, which a button cannot be.
    if (!parent) throw Exception("button " + Name() + " has no parent window");
    return pf::CurrentBackend().CreateButton(*parent, *this);
}
