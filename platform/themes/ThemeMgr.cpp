/*
 * Refreshes an owner's window controls when the backend reports a theme change. The manager
 * listens from construction to destruction, and ThemeChanged passes the owner and its components
 * through Adapts, where the option set and then the OnAllowSubclassing handler decide. The option
 * table supplies both the names and the default set.
 */
#include "themes/ThemeMgr.h"

#include <array>

#include "controls/Backend.h"
#include "controls/StdCtrls.h"

namespace {

// AllOptionsBut builds its set from this table, so an option missing here would be missing from
// the defaults too.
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

// kOptions is constexpr, so it is ready before this initialiser runs at start-up.
const TThemeOptions TThemeManager::kDefaultOptions =
    AllOptionsBut({TThemeOption::toSubclassAnimate, TThemeOption::toAlternateTabSheetDraw});

const TClassInfo& TThemeManager::StaticClass() {
    static const TClassInfo info =
        pf::ClassBuilder<TThemeManager, TComponent>("TThemeManager").Property("Options", &TThemeManager::SetOptions);
    return info;
}

TThemeManager::TThemeManager(TComponent* owner) : TComponent(owner), backend_(&pf::CurrentBackend()) {
    // The callback captures this, so it must not outlive the manager; the first argument is the
    // key the destructor removes it by.
    backend_->AddThemeListener(this, [this] { ThemeChanged(); });
}

TThemeManager::~TThemeManager() { backend_->RemoveThemeListener(this); }

// Which controls the options let the manager adapt.
bool TThemeManager::Adapts(TComponent& component) const {
    // Without toAllowControls, only the owner can still be adapted.
    if (!options_.Contains(TThemeOption::toAllowControls) && &component != Owner()) return false;
    bool allow = false;
    // The first match decides: the owner follows toAllowNonClientArea whatever its class, and a
    // button control follows toSubclassButtons even when toSubclassWinControl is set.
    if (&component == Owner()) {
        allow = options_.Contains(TThemeOption::toAllowNonClientArea);
    } else if (dynamic_cast<TButtonControl*>(&component)) {
        allow = options_.Contains(TThemeOption::toSubclassButtons);
    } else if (dynamic_cast<TWinControl*>(&component)) {
        allow = options_.Contains(TThemeOption::toSubclassWinControl);
    }
    // The handler is asked only about components the options already allow, so it cannot admit one
    // they refuse.
    if (allow && OnAllowSubclassing) OnAllowSubclassing(const_cast<TThemeManager*>(this), &component, allow);
    return allow;
}

void TThemeManager::ThemeChanged() {
    if (!backend_->VisualStyles() || !Owner()) return;
    auto refresh = [this](TComponent& component) {
        // The cast comes before Adapts, so the handler is not asked about components that are not
        // window controls.
        if (auto* control = dynamic_cast<TWinControl*>(&component); control && Adapts(component)) control->RefreshTheme();
    };
    refresh(*Owner());
    for (int i = 0; i < Owner()->ComponentCount(); ++i) refresh(*Owner()->Components(i));
    // Raised after the refreshes, and not at all without visual styles or an owner.
    if (OnThemeChange) OnThemeChange(this);
}
