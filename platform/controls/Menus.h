#pragma once
// Menus. A main menu becomes the menu bar of the form that names it.
#include "classes/Component.h"

class TMenu : public TComponent {
    PF_CLASS_INFO()

public:
    using TComponent::TComponent;
};

class TMainMenu : public TMenu {
    PF_CLASS_INFO()

public:
    using TMenu::TMenu;
};
