/*
 * Keeps a wide caption beside TButton's narrow one, and a form caption that a plain SetCaption
 * leaves alone. hasWideCaption_ picks the text Caption() returns, and writingWide_ lets
 * CaptionChanged tell a narrow write from the narrow half of a wide one.
 */
#include "unicode/TntControls.h"

#include "system/CodePage.h"
#include "system/Exception.h"

const TClassInfo& TTntButton::StaticClass() {
    static const TClassInfo info =
        pf::ClassBuilder<TTntButton, TButton>("TTntButton")
            .Property("Caption", &TTntButton::SetFormCaption)
            .Property<pf::FormValue>("Caption_UTF7", [](TTntButton& button, const pf::FormValue& value) {
                button.SetFormCaption(pf::DecodeUtf7(pf::ToNarrow(value).bytes()));
            });
    return info;
}

void TTntButton::SetFormCaption(const WideString& caption) {
    formCaption_ = caption;
    hasFormCaption_ = true;
    SetCaption(caption);
}

WideString TTntButton::FormCaption() const { return hasFormCaption_ ? formCaption_ : TButton::FormCaption(); }

WideString TTntButton::Caption() const {
    return hasWideCaption_ ? wideCaption_ : pf::Widen(TButton::Caption());
}

void TTntButton::SetCaption(const WideString& caption) {
    wideCaption_ = caption;
    hasWideCaption_ = true;
    // Held during the base call so that a CaptionChanged raised inside it keeps the wide text just
    // stored. It is cleared on an exception too, or later narrow writes would no longer drop the
    // wide text.
    writingWide_ = true;
    try {
        TButton::SetCaption(pf::Narrow(caption));
    } catch (...) {
        writingWide_ = false;
        throw;
    }
    writingWide_ = false;
}

void TTntButton::CaptionChanged() {
    if (HandleAllocated() && !writingWide_) hasWideCaption_ = false;
    TButton::CaptionChanged();
}

void TTntButton::UpdateWindowText() {
    if (HandleAllocated()) Handle()->SetText(Caption());
}

const TClassInfo& TTntMainMenu::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TTntMainMenu, TMainMenu>("TTntMainMenu");
    return info;
}
