#include "qt/Picture.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <vector>

#include "l10n/Translations.h"

namespace pf::qt {
namespace {

constexpr int kMargin = 12;       // around a tile's content
constexpr int kIndent = 16;       // of a report's lines under their heading
constexpr int kTextWidth = 600;   // the least width of a tile's text
constexpr int kGap = 6;           // between tiles, and between windows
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
        std::vector<QRect> boxes;
        const QFontMetrics label(LabelFont());
        int x = 0, y = 0, rowHeight = 0;
        for (const Cell& cell : cells) {
            const QFontMetrics text(cell.font);
            const QSize size(std::max(text.horizontalAdvance(cell.text), label.horizontalAdvance(cell.label)),
                             text.height() + label.height());
            if (x > 0 && x + size.width() > width_ - 8) {
                x = 0;
                y += rowHeight + 4;
                rowHeight = 0;
            }
            boxes.emplace_back(QPoint(x, y), size);
            x += size.width() + 14;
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

// What other programs draw the locale's language in: the sample in the face of text that asks
// for no family, then that face named, and where it was made for another language, a mark.
void AddDesktop(Column& column, const report::LocaleReport& locale) {
    const l10n::Catalogue& m = l10n::Messages();
    const auto choice = OfDefaultGeneric(locale.desktop);
    if (choice == locale.desktop.end()) return;
    column.Text(report::OtherProgramsHeading(m), TextFont(13, true), 0, kInk, 10);
    // The sample as the first button that shows it whole (not through a code page) has it.
    const auto sample = std::find_if(locale.buttons.begin(), locale.buttons.end(),
                                     [](const report::ButtonReport& b) { return !b.narrow; });
    const auto runs = OfDefaultGeneric(locale.runs);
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
        }
        column.Cells(std::move(cells), marked || fonts::Flagged(*choice), 4);
    } else if (!choice->family.isEmpty() && sample != locale.buttons.end()) {
        column.Framed(sample->formCaption, Face(choice->family, choice->style), fonts::Flagged(*choice), 4);
    }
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
