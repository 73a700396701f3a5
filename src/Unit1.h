/*
 * Declares a form holding one plain button, five Unicode buttons, a menu and a theme manager.
 * Their pointers start null and are registered by name in StaticClass; Loaded reaches the buttons
 * through the component list instead.
 */
#pragma once
#include "controls/Forms.h"
#include "controls/StdCtrls.h"
#include "themes/ThemeMgr.h"
#include "unicode/TntControls.h"

class TForm1 : public TForm {
    PF_CLASS_INFO()

public:
    TButton* Button1 = nullptr;
    TTntButton* TntButton1 = nullptr;
    TTntButton* TntButton2 = nullptr;
    TTntButton* TntButton3 = nullptr;
    TTntButton* TntButton4 = nullptr;
    TTntButton* TntButton5 = nullptr;
    TTntMainMenu* TntMainMenu1 = nullptr;
    TThemeManager* ThemeManager1 = nullptr;

    explicit TForm1(TComponent* Owner);
    TForm1(TComponent* Owner, int Dummy);
    ~TForm1() override;

protected:
    void Loaded() override;
};

extern TForm1* Form1;
