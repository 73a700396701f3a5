/*
 * Builds the class information of the two menu classes, which add no properties.
 */
#include "controls/Menus.h"

const TClassInfo& TMenu::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TMenu, TComponent>("TMenu");
    return info;
}

const TClassInfo& TMainMenu::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TMainMenu, TMenu>("TMainMenu");
    return info;
}
