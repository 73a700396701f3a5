#include "themes/ThemeMgr.h"

#include <array>

namespace {

constexpr std::array<std::pair<const char*, TThemeOption>, 19> kOptions{{
    {"toAllowNonClientArea", TThemeOption::toAllowNonClientArea},
    {"toAllowControls", TThemeOption::toAllowControls},
    {"toAllowWebContent", TThemeOption::toAllowWebContent},
    {"toSubclassAnimate", TThemeOption::toSubclassAnimate},
    {"toSubclassButtons", TThemeOption::toSubclassButtons},
    {"toSubclassCheckListbox", TThemeOption::toSubclassCheckListbox},
    {"toSubclassDBLookup", TThemeOption::toSubclassDBLookup},
    {"toSubclassFrame", TThemeOption::toSubclassFrame},
    {"toSubclassGroupBox", TThemeOption::toSubclassGroupBox},
    {"toSubclassListView", TThemeOption::toSubclassListView},
    {"toSubclassPanel", TThemeOption::toSubclassPanel},
    {"toSubclassTabSheet", TThemeOption::toSubclassTabSheet},
    {"toSubclassSpeedButtons", TThemeOption::toSubclassSpeedButtons},
    {"toSubclassStatusBar", TThemeOption::toSubclassStatusBar},
    {"toSubclassTrackBar", TThemeOption::toSubclassTrackBar},
    {"toSubclassWinControl", TThemeOption::toSubclassWinControl},
    {"toResetMouseCapture", TThemeOption::toResetMouseCapture},
    {"toSetTransparency", TThemeOption::toSetTransparency},
    {"toAlternateTabSheetDraw", TThemeOption::toAlternateTabSheetDraw},
}};

TThemeOptions AllOptionsBut(std::initializer_list<TThemeOption> excluded) {
    TThemeOptions options;
    for (const auto& [name, option] : kOptions) options.Include(option);
    for (TThemeOption option : excluded) options.Exclude(option);
    return options;
}

}  // namespace

std::span<const std::pair<const char*, TThemeOption>> pf::EnumIdents<TThemeOption>::Values() { return kOptions; }

const TThemeOptions TThemeManager::kDefaultOptions =
    AllOptionsBut({TThemeOption::toSubclassAnimate, TThemeOption::toAlternateTabSheetDraw});

const TClassInfo& TThemeManager::StaticClass() {
    static const TClassInfo info =
        pf::ClassBuilder<TThemeManager, TComponent>("TThemeManager").Property("Options", &TThemeManager::SetOptions);
    return info;
}
