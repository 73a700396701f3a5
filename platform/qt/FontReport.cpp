#include "qt/FontReport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <vector>

#include "system/CodePage.h"

namespace pf::qt {
namespace {

// A caption as a button draws it: "&x" shows x (underlined), "&&" shows one '&'.
QString WithoutMnemonics(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

QString Count(qsizetype n, const char* singular, const char* plural) {
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? singular : plural);
}

}  // namespace

NarrowOrigin NarrowOrigin::Of(const AnsiString& text) {
    // '?' (0x3F) is never part of a double-byte character in these code pages.
    const std::string& bytes = text.bytes();
    return {AnsiCodePage(), AnsiCodePageOrigin(), static_cast<int>(std::count(bytes.begin(), bytes.end(), '?'))};
}

FontReport::FontReport(QAbstractButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
}

void FontReport::CaptionChanged(std::optional<NarrowOrigin> narrow) {
    narrow_ = std::move(narrow);
    Invalidate();
}

void FontReport::Invalidate() {
    stale_ = true;
    if (!painted_ || posted_) return;
    posted_ = true;
    // After everything else waiting, so that a burst of changes is reported once.
    QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
}

void FontReport::customEvent(QEvent* event) {
    if (event->type() != QEvent::User) return;
    posted_ = false;
    if (stale_) Update();
}

QString FontReport::Faces(const QString& text, const QFont& font) {
    QTextLayout layout(WithoutMnemonics(text), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();  // one line of unbounded width, as on a button
    layout.endLayout();
    struct Face {
        QString name;
        qsizetype glyphs;
    };
    std::vector<Face> faces;
    if (line.isValid()) {
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const QString name = raw.familyName() + QLatin1Char(' ') + raw.styleName();
            auto face = std::find_if(faces.begin(), faces.end(), [&](const Face& f) { return f.name == name; });
            if (face == faces.end()) face = faces.insert(faces.end(), Face{name, 0});
            face->glyphs += run.glyphIndexes().size();
        }
    }
    QStringList parts;
    for (const Face& face : faces) parts << face.name + QStringLiteral(": ") + Count(face.glyphs, "glyph", "glyphs");
    return parts.join(QStringLiteral("; "));
}

bool FontReport::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_) return false;
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ThemeChange: Invalidate(); break;
        case QEvent::Paint:
            if (!painted_) {
                painted_ = true;
                Invalidate();
            }
            break;
        case QEvent::ToolTip:
            if (stale_) Update();
            break;
        default: break;
    }
    return false;
}

void FontReport::Update() {
    stale_ = false;
    QString report = Faces(button_->text(), button_->font());
    if (narrow_) {
        report += QStringLiteral("\ncode page %1, from %2; ").arg(narrow_->codePage).arg(QString::fromStdString(narrow_->origin)) +
                  Count(narrow_->unheld, "character", "characters") + QStringLiteral(" it could not hold");
    }
    if (button_->toolTip() != report) button_->setToolTip(report);
    if (button_->accessibleDescription() != report) button_->setAccessibleDescription(report);
}

}  // namespace pf::qt
