/*
 * Builds the palette by hand from one of two constant colour tables, chosen by the Qt version the
 * process runs on. The table is laid down first for all three colour groups; for the newer Qt, two
 * corrections then go over it, so their order matters. That branch also asks the application's
 * style for colours, so a QApplication must exist by then.
 */
#include "qt/DarkPalette.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyle>
#include <QVersionNumber>

#include <span>

namespace pf::qt {

QPalette DarkPalette() {
    struct Role {
        QPalette::ColorRole role;
        // Written as 0xAARRGGBB, alpha first: 0x80f0f0f0 is a light grey at alpha 128 of 255,
        // about half transparent.
        QRgb normal, disabled;  // normal: the active and the inactive group
    };
    // Up to Qt 6.4 (Debian 12) the GTK theme hands out Fusion's dark palette.
    static constexpr Role kFusion[] = {
        {QPalette::WindowText, 0xfff0f0f0, 0xff828282},
        {QPalette::Button, 0xff323232, 0xff323232},
        {QPalette::Light, 0xff4b4b4b, 0xff4b4b4b},
        {QPalette::Midlight, 0xff2a2a2a, 0xff2a2a2a},
        {QPalette::Dark, 0xff212121, 0xffbebebe},
        {QPalette::Mid, 0xff262626, 0xff262626},
        {QPalette::Text, 0xfff0f0f0, 0xff828282},
        {QPalette::BrightText, 0xff4b4b4b, 0xff4b4b4b},
        {QPalette::ButtonText, 0xfff0f0f0, 0xff828282},
        {QPalette::Base, 0xff242424, 0xff323232},
        {QPalette::Window, 0xff323232, 0xff323232},
        {QPalette::Shadow, 0xff191919, 0xff252525},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xfff0f0f0, 0xfff0f0f0},
        {QPalette::Link, 0xff308cc6, 0xff308cc6},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xff2b2b2b, 0xff2b2b2b},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80f0f0f0, 0x80f0f0f0},
    };
    // From Qt 6.5 on (Debian 13's Qt 6.8) it reads Adwaita-dark's own colours from GTK; an
    // unfocused window's text is then GTK's dimmed backdrop colour.
    static constexpr Role kAdwaita[] = {
        {QPalette::WindowText, 0xffffffff, 0xff989898},
        {QPalette::Button, 0xff323232, 0xff323232},
        {QPalette::Light, 0xff3e3e3e, 0xff3e3e3e},
        {QPalette::Midlight, 0xff383838, 0xff383838},
        {QPalette::Dark, 0xff2c2c2c, 0xff2c2c2c},
        {QPalette::Mid, 0xff383838, 0xff383838},
        {QPalette::Text, 0xffffffff, 0xff989898},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xffffffff, 0xff989898},
        {QPalette::Base, 0xff323232, 0xff323232},
        {QPalette::Window, 0xff323232, 0xff323232},
        {QPalette::Shadow, 0xff020202, 0xff020202},
        {QPalette::Highlight, 0xff15539e, 0xff15539e},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::AlternateBase, 0xff2f2f2f, 0xff2f2f2f},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0xff9b9b9b, 0xff9b9b9b},
    };
    constexpr QRgb kAdwaitaBackdropText = 0xff919190;
    // The version of the Qt library loaded at run time, not of the headers compiled against: 6.4.2
    // gives false, 6.5.0 and 6.8.2 give true.
    const bool gtkColours = QLibraryInfo::version() >= QVersionNumber(6, 5);
    QPalette palette;
    // The tables differ in length, so they are different array types; as spans both fit one
    // conditional expression.
    for (const Role& r : gtkColours ? std::span<const Role>(kAdwaita) : std::span<const Role>(kFusion)) {
        // fromRgba keeps the alpha; QColor's constructor from a QRgb would drop it and make the
        // translucent placeholder text opaque.
        palette.setColor(QPalette::Active, r.role, QColor::fromRgba(r.normal));
        palette.setColor(QPalette::Inactive, r.role, QColor::fromRgba(r.normal));
        palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    if (gtkColours) {
        // Has to follow the loop, which has just given this group the active white, 0xffffffff.
        // Only WindowText is dimmed: Text and ButtonText stay white in an unfocused window.
        palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor::fromRgba(kAdwaitaBackdropText));
        // GTK has no link colours: those are the style's, in its dark colours where it has them.
        const QPalette style = QApplication::style()->standardPalette();
        // The Adwaita table has no entry for these two roles, so without this step they would stay
        // unset in the palette. Each group is copied separately, since a style may colour them
        // differently.
        for (const auto role : {QPalette::Link, QPalette::LinkVisited}) {
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                palette.setColor(group, role, style.color(group, role));
        }
    }
    return palette;
}

}  // namespace pf::qt
