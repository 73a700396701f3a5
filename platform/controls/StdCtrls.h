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

protected:
    std::unique_ptr<pf::NativeWindow> CreateWindowHandle(pf::NativeWindow* parent) override;
};
