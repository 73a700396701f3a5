/*
 * Packs a window made offscreen, its report and picture, into one byte array and rebuilds it from
 * those bytes. The report travels as compact JSON, with the form captions and language flags in
 * lists beside it that are matched up again by position. The picture follows as its raw pixels
 * after their layout. Both functions must stream the same fields in the same order and types.
 */
#include "cli/WindowEncoding.h"

#include <QDataStream>
#include <QIODevice>
#include <QJsonDocument>

#include "l10n/Translations.h"
#include "report/ReportJson.h"
#include "system/Exception.h"

namespace pf::cli {

QByteArray EncodeWindow(const OffscreenWindow& made) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    QStringList formCaptions;
    QList<bool> supported;
    for (const report::LocaleReport& l : made.report.locales) {
        for (const report::ButtonReport& b : l.buttons) formCaptions << b.formCaption;
        supported << l.languageSupported;
    }
    const QImage& p = made.picture;
    // fromRawData copies nothing: the pixels are read straight from the picture, which outlives
    // this statement.
    out << QJsonDocument(Json(made.report)).toJson(QJsonDocument::Compact) << formCaptions << supported << qint32(p.format()) << qint32(p.width())
        << qint32(p.height()) << qint32(p.bytesPerLine()) << p.devicePixelRatio()
        << QByteArray::fromRawData(reinterpret_cast<const char*>(p.constBits()), p.sizeInBytes());
    return bytes;
}

OffscreenWindow DecodeWindow(const QByteArray& bytes) {
    QDataStream in(bytes);
    QByteArray json, pixels;
    QStringList formCaptions;
    QList<bool> supported;
    qint32 format = 0, width = 0, height = 0, stride = 0;
    double ratio = 1;
    in >> json >> formCaptions >> supported >> format >> width >> height >> stride >> ratio >> pixels;
    //: Why what a process making the window under a locale sent back cannot be read.
    const auto damaged = [] { return Exception(AnsiString(l10n::Messages().Translate("Command", "what it sent back is cut short or damaged").toStdString())); };
    // Widened to 64 bits so the product cannot overflow: stride 400 by height 50 needs exactly
    // 20000 bytes. A null picture passes as 0 equals 0.
    if (in.status() != QDataStream::Ok || format < 0 || format >= QImage::NImageFormats || width < 0 || height < 0 ||
        stride < 0 || qint64(stride) * height != pixels.size())
        throw damaged();
    OffscreenWindow made{report::ReadReport(json, report::ReportSource::OwnProcess), {}};
    qsizetype next = 0;
    for (report::LocaleReport& l : made.report.locales)
        for (report::ButtonReport& b : l.buttons) b.formCaption = formCaptions.value(next++);
    // value() gives an empty string past the end, so three buttons with two captions leave next at
    // 3 and are refused here; the indexing below relies on the equal sizes.
    if (next != formCaptions.size() || supported.size() != made.report.locales.size()) throw damaged();
    for (qsizetype l = 0; l < supported.size(); ++l) made.report.locales[l].languageSupported = supported[l];
    if (width > 0 && height > 0) {
        // The QImage only wraps pixels, which dies on return, hence the deep copy.
        made.picture = QImage(reinterpret_cast<const uchar*>(pixels.constData()), width, height, stride,
                              QImage::Format(format))
                           .copy();
        made.picture.setDevicePixelRatio(ratio);
    }
    return made;
}

}  // namespace pf::cli
