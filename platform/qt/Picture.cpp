#include "qt/Picture.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <tuple>
#include <vector>

#include "fonts/Glyphs.h"
#include "l10n/LanguageNames.h"
#include "l10n/Translations.h"

namespace pf::qt {
namespace {

constexpr int kMargin = 12;       // around a tile's content
constexpr int kIndent = 16;       // of a report's lines under their heading
constexpr int kTextWidth = 600;   // the least width of a tile's text
constexpr int kGap = 6;           // between tiles, and between windows
constexpr int kGlyphBox = 64;     // the side of a framed box a character in other forms is drawn in
constexpr int kGlyphEm = 52;      // the size of that character, in pixels per em
constexpr int kPairGap = 24;      // between two such pairs of boxes
const QColor kInk(0, 0, 0), kPaper(255, 255, 255), kFrame(0x88, 0x88, 0x88), kMark(0xc0, 0, 0), kBetween(0xdd, 0xdd, 0xdd);

// An image's size in logical pixels, as it is drawn.
QSize LogicalSize(const QImage& image) { return (QSizeF(image.size()) / image.devicePixelRatio()).toSize(); }

QFont TextFont(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A piece of text in its own font, named under it.
struct Cell {
    QString text;
    QFont font;
    QString label;
    bool marked = false;  // the label in the colour of marks
};

// A character in other forms, large, in two faces: the one that draws it, and one made for the
// text's language; each glyph's outline centred on the origin, each face named.
struct FormPair {
    QPainterPath drawn, own;
    QString drawnFace, ownFace;
};

// A tile's content, one piece under another, laid out in logical pixels.
class Column {
public:
    explicit Column(int width) : width_(width) {}

    void Text(const QString& text, const QFont& font, int indent = 0, const QColor& color = kInk, int above = 2) {
        const QRect box = QFontMetrics(font).boundingRect(QRect(0, 0, width_ - indent, INT_MAX), Qt::TextWordWrap, text);
        pieces_.push_back({text, font, color, {}, indent, above, box.height(), false});
    }
    // A line of text in a frame; a marked one's frame in the colour of marks.
    void Framed(const QString& text, const QFont& font, bool marked, int above) {
        Text(text, font, 4, kInk, above + 4);
        pieces_.back().framed = true;
        pieces_.back().frame = marked ? kMark : kFrame;
    }
    // Pieces of text side by side, each in its own font with its name under it in small type,
    // wrapping to a new row where the width ends; in a frame, a marked one's in the colour of marks.
    void Cells(std::vector<Cell> cells, bool marked, int above) {
        const std::vector<QRect> boxes = Placed(cells);
        int height = 0;
        for (const QRect& box : boxes) height = std::max(height, box.bottom() + 1);
        pieces_.push_back({{}, {}, kInk, {}, 4, above + 4, height, true, marked ? kMark : kFrame, std::move(cells)});
    }
    // Characters in other forms side by side, each a pair of boxes (the face that draws it, then
    // the language's own face, each named under its box, the first in the colour of marks),
    // wrapping as cells do.
    void Pairs(std::vector<FormPair> pairs, int above) {
        std::vector<QSize> sizes;
        for (const FormPair& pair : pairs) sizes.push_back(PairSize(pair));
        int height = 0;
        for (const QRect& box : Flow(sizes, kPairGap)) height = std::max(height, box.bottom() + 1);
        Piece piece{{}, {}, kInk, {}, 4, above, height, false};
        piece.pairs = std::move(pairs);
        pieces_.push_back(std::move(piece));
    }
    void Image(const QImage& image, int above) {
        const QSize size = LogicalSize(image);
        pieces_.push_back({{}, {}, kInk, image, 0, above, size.height() + 2, true});
        width_ = std::max(width_, size.width() + 2);
    }
    int Width() const { return width_; }
    int Height() const {
        int height = 0;
        for (const Piece& p : pieces_) height += p.above + p.height + (p.framed ? 4 : 0);
        return height;
    }
    void Paint(QPainter& painter, QPoint origin) const {
        int y = origin.y();
        for (const Piece& p : pieces_) {
            y += p.above;
            const int x = origin.x() + p.indent;
            if (!p.image.isNull()) {
                // The window pixel for pixel, inside a one-pixel frame.
                const QSize size = LogicalSize(p.image);
                painter.fillRect(QRect(x, y, size.width() + 2, size.height() + 2), kFrame);
                painter.drawImage(QPoint(x + 1, y + 1), p.image);
            } else if (!p.pairs.empty()) {
                std::vector<QSize> sizes;
                for (const FormPair& pair : p.pairs) sizes.push_back(PairSize(pair));
                const std::vector<QRect> boxes = Flow(sizes, kPairGap);
                for (std::size_t i = 0; i < p.pairs.size(); ++i) PaintPair(painter, p.pairs[i], boxes[i].topLeft() + QPoint(x, y));
            } else if (!p.cells.empty()) {
                const std::vector<QRect> boxes = Placed(p.cells);
                for (std::size_t i = 0; i < p.cells.size(); ++i) {
                    const QRect box = boxes[i].translated(x, y);
                    const int textHeight = QFontMetrics(p.cells[i].font).height();
                    painter.setFont(p.cells[i].font);
                    painter.setPen(kInk);
                    painter.drawText(QRect(box.left(), box.top(), box.width(), textHeight), Qt::AlignLeft, p.cells[i].text);
                    painter.setFont(LabelFont());
                    painter.setPen(p.cells[i].marked ? kMark : kFrame);
                    painter.drawText(QRect(box.left(), box.top() + textHeight, box.width(), box.height() - textHeight),
                                     Qt::AlignLeft, p.cells[i].label);
                }
                painter.setPen(QPen(p.frame, 2));
                painter.drawRect(QRect(origin.x(), y - 3, width_, p.height + 6));
            } else {
                painter.setFont(p.font);
                painter.setPen(p.color);
                painter.drawText(QRect(x, y, width_ - p.indent, p.height), Qt::TextWordWrap, p.text);
                if (p.framed) {
                    painter.setPen(QPen(p.frame, 2));
                    painter.drawRect(QRect(origin.x(), y - 3, width_, p.height + 6));
                }
            }
            y += p.height + (p.framed ? 4 : 0);
        }
    }

private:
    static QFont LabelFont() { return TextFont(10); }
    // Where each cell goes, from the top left of the piece.
    std::vector<QRect> Placed(const std::vector<Cell>& cells) const {
        const QFontMetrics label(LabelFont());
        std::vector<QSize> sizes;
        for (const Cell& cell : cells) {
            const QFontMetrics text(cell.font);
            sizes.emplace_back(std::max(text.horizontalAdvance(cell.text), label.horizontalAdvance(cell.label)),
                               text.height() + label.height());
        }
        return Flow(sizes);
    }
    // A pair's box for a character in a face: as high as kGlyphBox, as wide as that or the
    // face's name, which goes under it.
    static QSize GlyphBox(const QString& face) {
        return {std::max(kGlyphBox, QFontMetrics(LabelFont()).horizontalAdvance(face) + 4), kGlyphBox};
    }
    static QSize PairSize(const FormPair& pair) {
        return {GlyphBox(pair.drawnFace).width() + 2 + GlyphBox(pair.ownFace).width(),
                kGlyphBox + QFontMetrics(LabelFont()).height()};
    }
    static void PaintPair(QPainter& painter, const FormPair& pair, QPoint at) {
        const auto paint = [&](const QPainterPath& glyph, const QString& face, const QColor& labelColour, QPoint corner) {
            const QRect box(corner, GlyphBox(face));
            painter.setPen(kFrame);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(QRectF(box).center());
            painter.fillPath(glyph, kInk);
            painter.restore();
            painter.setFont(LabelFont());
            painter.setPen(labelColour);
            painter.drawText(QRect(box.left(), box.bottom() + 1, box.width(), QFontMetrics(LabelFont()).height()), Qt::AlignHCenter,
                             face);
        };
        paint(pair.drawn, pair.drawnFace, kMark, at);
        paint(pair.own, pair.ownFace, kFrame, at + QPoint(GlyphBox(pair.drawnFace).width() + 2, 0));
    }
    // Where pieces of these sizes go side by side from the top left, gap apart, wrapping where the
    // width ends.
    std::vector<QRect> Flow(const std::vector<QSize>& sizes, int gap = 14) const {
        std::vector<QRect> boxes;
        int x = 0, y = 0, rowHeight = 0;
        for (const QSize& size : sizes) {
            if (x > 0 && x + size.width() > width_ - 8) {
                x = 0;
                y += rowHeight + 4;
                rowHeight = 0;
            }
            boxes.emplace_back(QPoint(x, y), size);
            x += size.width() + gap;
            rowHeight = std::max(rowHeight, size.height());
        }
        return boxes;
    }

    struct Piece {
        QString text;
        QFont font;
        QColor color;
        QImage image;
        int indent, above, height;
        bool framed;
        QColor frame = kFrame;
        std::vector<Cell> cells = {};
        std::vector<FormPair> pairs = {};
    };
    std::vector<Piece> pieces_;
    int width_;
};

// The one of a locale's choices or runs (each of a generic family) for text that asks for no family.
template <class List>
auto OfDefaultGeneric(const List& list) {
    return std::find_if(list.begin(), list.end(), [](const auto& g) { return g.generic == QLatin1String(fonts::kDefaultGeneric); });
}

// A face as the picture draws text in it.
QFont Face(const QString& family, const QString& style) {
    QFont face(family);
    face.setStyleName(style);
    face.setPixelSize(16);
    return face;
}

// c shaped as text of a language in a face, its outline at kGlyphEm pixels an em, centred on the
// origin; empty where the face cannot be read or has no outline for it.
QPainterPath GlyphPath(fonts::Glyphs& glyphs, const fonts::FaceFile& face, char32_t c, const QString& language) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const fonts::PathStep& step : glyphs.PathOf(face, glyphs.Shaped(face, c, language))) {
        const auto point = [&](std::size_t i) { return QPointF(step.points[2 * i], -step.points[2 * i + 1]) * kGlyphEm; };
        switch (step.kind) {
        case fonts::PathStep::Kind::Move: path.moveTo(point(0)); break;
        case fonts::PathStep::Kind::Line: path.lineTo(point(0)); break;
        case fonts::PathStep::Kind::Quad: path.quadTo(point(0), point(1)); break;
        case fonts::PathStep::Kind::Cubic: path.cubicTo(point(0), point(1), point(2)); break;
        }
    }
    return path.translated(-path.boundingRect().center());
}

// The characters a language's text takes other forms in, each as the face drawn draws it beside
// the face made for the language that stands for its forms, by language as fontconfig names it
// ("ja"), in the order they come.
class OtherForms {
public:
    // What a face drew of text of a language (as Pango or fontconfig names it: "ja-jp", "zh-tw")
    // in other forms, and the faces that stand for the language's.
    void Add(const fonts::FaceFile& drawn, const QString& language, const QList<fonts::FormsFace>& own) {
        const QString key = QString::fromStdString(fonts::FontconfigLanguage(language));
        auto group = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.language == key; });
        if (group == groups_.end()) group = groups_.insert(groups_.end(), {key, {}, {}});
        for (const fonts::FormsFace& face : own) {
            const fonts::FaceFile ownFile{face.file.toStdString(), face.index, {}, face.family, face.style};
            for (const char32_t c : face.characters) {
                // Once, where runs of the language repeat a character in the same two faces.
                const auto seen = std::make_tuple(c, drawn.file, drawn.index, ownFile.file, ownFile.index);
                if (std::find(group->seen.begin(), group->seen.end(), seen) != group->seen.end()) continue;
                FormPair pair{GlyphPath(glyphs_, drawn, c, language), GlyphPath(glyphs_, ownFile, c, language), drawn.family,
                              face.family};
                if (pair.drawn.isEmpty() || pair.own.isEmpty()) continue;
                group->seen.push_back(seen);
                group->pairs.push_back(std::move(pair));
            }
        }
    }
    // Under a heading each, the language's pairs.
    void AddTo(Column& column) {
        const l10n::Catalogue& m = l10n::Messages();
        for (Group& group : groups_) {
            if (group.pairs.empty()) continue;
            //: Above characters drawn large in the window's picture, each twice: in the face other
            //: programs draw them in (named in red) and in a face made for the text's language.
            //: %1: that language, "Japanese".
            column.Text(m.Translate("Picture", "in other forms: as drawn, and in a %1 face").arg(l10n::LanguageName(group.language, m)),
                        TextFont(12, true), kIndent, kMark, 8);
            column.Pairs(std::move(group.pairs), 4);
        }
    }

private:
    struct Group {
        QString language;
        std::vector<FormPair> pairs;
        std::vector<std::tuple<char32_t, std::string, int, std::string, int>> seen;  // each pair's character and faces
    };
    fonts::Glyphs glyphs_;
    std::vector<Group> groups_;
};

// What other programs draw the locale's language in: the sample in the face of text that asks
// for no family, then that face named, and where it was made for another language, a mark; and
// the characters in other forms, large, beside the language's own face's.
void AddDesktop(Column& column, const report::LocaleReport& locale) {
    const l10n::Catalogue& m = l10n::Messages();
    const auto choice = OfDefaultGeneric(locale.desktop);
    if (choice == locale.desktop.end()) return;
    column.Text(report::OtherProgramsHeading(m), TextFont(13, true), 0, kInk, 10);
    // The sample as the first button that shows it whole (not through a code page) has it.
    const auto sample = std::find_if(locale.buttons.begin(), locale.buttons.end(),
                                     [](const report::ButtonReport& b) { return !b.narrow; });
    const auto runs = OfDefaultGeneric(locale.runs);
    OtherForms forms;
    if (runs != locale.runs.end()) {
        // The text run by run, each in the face that draws it, that face named under it.
        std::vector<Cell> cells;
        bool marked = false;
        for (const fonts::TextRun& run : runs->runs) {
            if (run.text.trimmed().isEmpty()) continue;
            QFont face = Face(run.family, run.style);
            face.setStyleStrategy(QFont::NoFontMerging);  // a character it has not is a box, as Pango draws it
            const bool other = report::OtherForms(run);
            marked = marked || other;
            cells.push_back({run.text.trimmed(), face, report::NoFaceHas(run) ? report::NoFace(m) : run.family, other});
            if (other) forms.Add({run.file.toStdString(), run.index, run.faceLanguage, run.family, run.style}, run.language, run.ownFaces);
        }
        column.Cells(std::move(cells), marked || fonts::Flagged(*choice), 4);
    } else if (!choice->family.isEmpty() && sample != locale.buttons.end()) {
        column.Framed(sample->formCaption, Face(choice->family, choice->style), fonts::Flagged(*choice), 4);
    }
    // The choice's too, judged over the language's characters of the text where its runs may not
    // be (Pango gives a Korean locale's ideographs no language).
    if (fonts::Flagged(*choice))
        forms.Add({choice->file.toStdString(), choice->index, choice->faceLanguage, choice->family, choice->style},
                  choice->language, choice->ownFaces);
    forms.AddTo(column);
    const report::ChoiceWording wording = report::Wording(*choice);
    column.Text(wording.headline, TextFont(12), kIndent);
    for (const QString& note : wording.notes) column.Text(note, TextFont(12, true), kIndent, kMark);
}

}  // namespace

QImage Tile(const report::LocaleReport& locale, const QList<QImage>& windows) {
    const l10n::Catalogue& m = l10n::Messages();
    Column column(kTextWidth);
    //: In place of a locale's name in the window's picture: none is set.
    const QString none = m.Translate("Report", "no locale set");
    const QString name = locale.locale.isEmpty() ? none : locale.locale;
    //: The heading of a locale's part of the window's picture. %1: a locale name, "ja_JP.UTF-8";
    //: %2: the number of the ANSI code page of its standard button, "932".
    column.Text(m.Translate("Picture", "%1 · code page %2").arg(name).arg(locale.codePage), TextFont(16, true), 0, kInk, 0);
    for (const QImage& window : windows) column.Image(window, kGap);
    for (const report::ButtonReport& button : locale.buttons) {
        //: Above a button's report in the window's picture. %1: the button's class, "TTntButton";
        //: %2: the font it asks for, "MS UI Gothic".
        column.Text(m.Translate("Picture", "%1 (%2)").arg(button.className, button.font), TextFont(12, true), 0, kInk, 8);
        for (const QString& line : report::Lines(button)) column.Text(line, TextFont(12), kIndent);
    }
    AddDesktop(column, locale);

    const qreal ratio = windows.isEmpty() ? 1 : windows.front().devicePixelRatio();
    const QSize size(column.Width() + 2 * kMargin, column.Height() + 2 * kMargin);
    QImage tile((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    tile.setDevicePixelRatio(ratio);
    tile.fill(kPaper);
    QPainter painter(&tile);
    column.Paint(painter, QPoint(kMargin, kMargin));
    return tile;
}

QImage Composed(const QList<QImage>& tiles) {
    if (tiles.size() == 1) return tiles.front();
    constexpr qsizetype kPerRow = 3;
    const qreal ratio = tiles.isEmpty() ? 1 : tiles.front().devicePixelRatio();
    int width = 0, height = kGap;
    QList<int> rowHeights;
    for (qsizetype row = 0; row < tiles.size(); row += kPerRow) {
        int rowWidth = kGap, rowHeight = 0;
        for (qsizetype i = row; i < std::min(row + kPerRow, tiles.size()); ++i) {
            rowWidth += LogicalSize(tiles[i]).width() + kGap;
            rowHeight = std::max(rowHeight, LogicalSize(tiles[i]).height());
        }
        width = std::max(width, rowWidth);
        height += rowHeight + kGap;
        rowHeights << rowHeight;
    }
    QImage picture((QSizeF(width, height) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(kBetween);
    QPainter painter(&picture);
    QPoint at(kGap, kGap);
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        if (i > 0 && i % kPerRow == 0) at = QPoint(kGap, at.y() + rowHeights[i / kPerRow - 1] + kGap);
        painter.drawImage(at, tiles[i]);
        at.rx() += LogicalSize(tiles[i]).width() + kGap;
    }
    return picture;
}

QByteArray Png(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Lossless whatever the quality, which sets how hard zlib works: 60 makes the picture of five
    // locales a seventh smaller, in two thirds of the time of Qt's default (docs/performance.md).
    writer.setQuality(60);
    writer.write(picture);
    return bytes;
}

}  // namespace pf::qt
