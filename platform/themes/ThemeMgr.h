#pragma once
// The theme manager: placed on the main form, it adapts the kinds of control its options name
// to the visual style the process runs with.
#include <functional>

#include "classes/Component.h"

enum class TThemeOption {
    toAllowNonClientArea,
    toAllowControls,
    toAllowWebContent,
    toSubclassAnimate,
    toSubclassButtons,
    toSubclassCheckListbox,
    toSubclassDBLookup,
    toSubclassFrame,
    toSubclassGroupBox,
    toSubclassListView,
    toSubclassPanel,
    toSubclassTabSheet,
    toSubclassSpeedButtons,
    toSubclassStatusBar,
    toSubclassTrackBar,
    toSubclassWinControl,
    toResetMouseCapture,
    toSetTransparency,
    toAlternateTabSheetDraw,
};
using TThemeOptions = pf::Set<TThemeOption>;

template <>
struct pf::EnumIdents<TThemeOption> {
    static std::span<const std::pair<const char*, TThemeOption>> Values();
    static constexpr bool kIntegers = false;
};

class TThemeManager : public TComponent {
    PF_CLASS_INFO()

public:
    // Every option except toSubclassAnimate and toAlternateTabSheetDraw.
    static const TThemeOptions kDefaultOptions;

    explicit TThemeManager(TComponent* owner) : TComponent(owner) {}

    TThemeOptions Options() const { return options_; }
    void SetOptions(TThemeOptions options) { options_ = options; }

    std::function<void(TObject* sender)> OnThemeChange;
    std::function<void(TObject* sender, TComponent* control, bool& allow)> OnAllowSubclassing;
    std::function<void(TObject* sender, TComponent* control, int message)> OnControlMessage;

private:
    TThemeOptions options_ = kDefaultOptions;
};
