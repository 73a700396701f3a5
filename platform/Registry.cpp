// The classes a stored description may name, registered from one explicit list.
#include "controls/Forms.h"
#include "controls/StdCtrls.h"
#include "themes/ThemeMgr.h"
#include "unicode/TntControls.h"

namespace pf {

void RegisterPlatformClasses() {
    for (const TClassInfo* info : {&TForm::StaticClass(), &TButton::StaticClass(), &TMainMenu::StaticClass(),
                                   &TTntButton::StaticClass(), &TTntMainMenu::StaticClass(),
                                   &TThemeManager::StaticClass()}) {
        RegisterClass(*info);
    }
}

}  // namespace pf
