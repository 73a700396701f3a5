#pragma once
// The theme manager: placed on a form, it keeps the kinds of control its options name in step
// with the visual style: when the desktop's style or colours change while the program runs,
// those controls take the new look. Without visual styles (classic drawing) it does nothing.
#include <functional>

#include "classes/Component.h"

namespace pf {
class Backend;
}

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

    explicit TThemeManager(TComponent* owner);
    ~TThemeManager() override;

    TThemeOptions Options() const { return options_; }
    void SetOptions(TThemeOptions options) { options_ = options; }

    std::function<void(TObject* sender)> OnThemeChange;
    std::function<void(TObject* sender, TComponent* control, bool& allow)> OnAllowSubclassing;
    std::function<void(TObject* sender, TComponent* control, int message)> OnControlMessage;

private:
    void ThemeChanged();
    bool Adapts(TComponent& component) const;

    TThemeOptions options_ = kDefaultOptions;
    pf::Backend* backend_;
};
