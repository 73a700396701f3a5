#pragma once
// Whether a window's text stays readable on its background: the contrast ratio of two colours'
// relative luminances, as the accessibility guidelines define it; body text wants 4.5 or more.
#include <QColor>
#include <QMainWindow>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <string>

namespace pf::test {

inline double RelativeLuminance(const QColor& color) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The places of a main window whose text is hard to read, one line each; empty when all read
// well: the window's own text on its background, and each button's caption on its face.
// In the colours of GROUP: by default those of the active window, the one being read.
inline std::string Unreadable(const QMainWindow& window, QPalette::ColorGroup group = QPalette::Active, double minimum = 4.5) {
    std::string found;
    auto check = [&](const QString& what, const QColor& text, const QColor& background) {
        const double ratio = ContrastRatio(text, background);
        if (ratio < minimum) {
            found += what.toStdString() + ": " + text.name().toStdString() + " on " +
                     background.name().toStdString() + ", contrast " + std::to_string(ratio) + "\n";
        }
    };
    check(QStringLiteral("the window"), window.palette().color(group, QPalette::WindowText),
          window.palette().color(group, QPalette::Window));
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        check(button->text(), button->palette().color(group, QPalette::ButtonText), button->palette().color(group, QPalette::Button));
    }
    return found;
}

}  // namespace pf::test
