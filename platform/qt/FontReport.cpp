#include "qt/FontReport.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "qt/FontConfig.h"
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

QString English(const QString& family) {
    return QString::fromStdString(EnglishFamily(family.toStdString()));
}

// Whether Qt drew no character of text[from, from + length) with a real glyph: a character no
// font has is shaped to glyph 0, the missing glyph, of the face Qt tried last.
bool Missing(const QTextLine& line, qsizetype from, qsizetype length) {
    bool shaped = false;
    for (const QGlyphRun& run : line.glyphRuns(int(from), int(length))) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph != 0) return false;
            shaped = true;
        }
    }
    return shaped;
}

// With PF_PRINT_FONT_REPORTS set, every report is also written to standard output as it is
// worked out, for tools that picture or compare the window: "caption<TAB>report", one line
// each, a line break inside the report written as "\n".
void Print(const QString& caption, QString report) {
    static const bool requested = std::getenv("PF_PRINT_FONT_REPORTS") != nullptr;
    if (!requested) return;
    report.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    std::printf("%s\t%s\n", WithoutMnemonics(caption).toUtf8().constData(), report.toUtf8().constData());
    std::fflush(stdout);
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
    // Once the events waiting now are handled (the rest of the repaint that is putting the
    // window's first frame on screen among them), so that a burst of changes is reported once
    // and the window shows without waiting for its reports.
    QTimer::singleShot(0, this, [this] {
        posted_ = false;
        if (stale_) Update();
    });
}

QString FontReport::Named(const QFont& font) {
    const QString name = font.family();
    if (FontFamilyInstalled(name.toStdString())) return name + QStringLiteral(" is installed");
    return name + QStringLiteral(" is not installed; ") + English(QFontInfo(font).family()) +
           QStringLiteral(" stands in for it");
}

QString FontReport::Faces(const QString& text, const QFont& font) {
    const QString shown = WithoutMnemonics(text);
    QTextLayout layout(shown, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();  // one line of unbounded width, as on a button
    layout.endLayout();
    struct Face {
        QString name;
        qsizetype glyphs;
    };
    std::vector<Face> faces;
    bool missing = false;
    if (line.isValid()) {
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const qsizetype drawn = glyphs.size() - glyphs.count(0);
            missing = missing || drawn < glyphs.size();
            if (drawn == 0) continue;
            const QRawFont raw = run.rawFont();
            const std::string family = raw.familyName().toStdString();
            const QString name = QString::fromStdString(EnglishFamily(family) + ' ' +
                                                        EnglishStyle(family, raw.styleName().toStdString()));
            auto face = std::find_if(faces.begin(), faces.end(), [&](const Face& f) { return f.name == name; });
            if (face == faces.end()) face = faces.insert(faces.end(), Face{name, 0});
            face->glyphs += drawn;
        }
    }
    QStringList parts;
    for (const Face& face : faces) parts << face.name + QStringLiteral(": ") + Count(face.glyphs, "glyph", "glyphs");
    QString report = parts.join(QStringLiteral("; "));
    if (missing) {
        // Which characters, each once, in order along the text.
        QStringList characters;
        for (qsizetype i = 0, n = 1; i < shown.size(); i += n) {
            n = shown[i].isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate() ? 2 : 1;
            const QString character = shown.mid(i, n);
            if (!characters.contains(character) && Missing(line, i, n)) characters << character;
        }
        if (!report.isEmpty()) report += QLatin1Char('\n');
        // Literally, and by code point: where no font has them, the literal ones show as boxes.
        QStringList codePoints;
        for (const QString& character : characters)
            codePoints << QStringLiteral("U+%1").arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
        report += QStringLiteral("no installed font has ") + Count(characters.size(), "character", "characters") +
                  QStringLiteral(": ") + characters.join(QLatin1Char(' ')) + QStringLiteral(" (") +
                  codePoints.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return report;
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
    QString report = Named(button_->font()) + QLatin1Char('\n') + Faces(button_->text(), button_->font());
    if (narrow_) {
        report += QStringLiteral("\ncode page %1, from %2; ").arg(narrow_->codePage).arg(QString::fromStdString(narrow_->origin)) +
                  Count(narrow_->unheld, "character", "characters") + QStringLiteral(" it could not hold");
    }
    Print(button_->text(), report);
    if (button_->toolTip() != report) button_->setToolTip(report);
    if (button_->accessibleDescription() != report) button_->setAccessibleDescription(report);
}

}  // namespace pf::qt
