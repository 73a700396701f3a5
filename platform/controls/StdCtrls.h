#pragma once
// The standard push button: a narrow caption, shown through the code-page window interface.
#include "controls/Controls.h"

class TButtonControl : public TWinControl {
    PF_CLASS_INFO()

public:
    using TWinControl::TWinControl;
};

class TButton : public TButtonControl {
    PF_CLASS_INFO()

public:
    explicit TButton(TComponent* owner);

    // The caption its form's description gave it, as its window would show it, whatever was set
    // since: a program may change its captions as it loads (this one labels each button).
    virtual WideString FormCaption() const;

protected:
    std::unique_ptr<pf::NativeWindow> CreateWindowHandle(pf::NativeWindow* parent) override;

private:
    void SetFormCaption(const AnsiString& caption);

    AnsiString formCaption_;
};
