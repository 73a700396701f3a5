/*
 * Builds the palette from a single table: a loop writes each row's colours into the active,
 * inactive and disabled groups, so changing or adding a role touches only its row.
 */
#include "qt/DarkPalette.h"

namespace pf::qt {

QPalette DarkPalette() {
    struct Role {
        QPalette::ColorRole role;
        QRgb normal, disabled;  // normal: the active and the inactive group
    };
    // Values are 0xAARRGGBB. A disabled Base turns from 0xff242424 to 0xff323232, the Window
    // colour, so a disabled field merges with its window.
    static constexpr Role kRoles[] = {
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
    // A role without a row keeps what the default-constructed palette holds.
    QPalette palette;
    for (const Role& r : kRoles) {
        // fromRgba keeps the alpha byte, which QColor's constructor from a QRgb ignores:
        // PlaceholderText's 0x80 (128 of 255) would otherwise become opaque.
        palette.setColor(QPalette::Active, r.role, QColor::fromRgba(r.normal));
        palette.setColor(QPalette::Inactive, r.role, QColor::fromRgba(r.normal));
        palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    return palette;
}

}  // namespace pf::qt
