#include "qt/AppIcon.h"

#include <QImage>
#include <QPixmap>

#include "system/Exception.h"
#include "system/IconFile.h"
#include "system/Resources.h"

namespace pf::qt {
namespace {

// Bitmaps are decoded here, straight into an image: Qt's image readers would first look
// through every image format plugin installed, which costs start-up time for one small icon.
// Only an image stored as PNG goes through them.
QImage DecodeImage(std::span<const unsigned char> bytes, const char* name) {
    if (IsPngIconImage(bytes)) {
        QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
        if (image.isNull()) throw Exception(AnsiString("the icon " + std::string(name) + " has an unreadable PNG image"));
        return image;
    }
    try {
        const IconBitmap bitmap = DecodeIconBitmap(bytes);
        QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
        for (int y = 0; y < bitmap.height; ++y) {
            std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width, bitmap.width,
                        reinterpret_cast<QRgb*>(image.scanLine(y)));
        }
        return image;
    } catch (const EConvertError& e) {
        throw EConvertError(AnsiString("the icon " + std::string(name) + " cannot be decoded: " + e.what()));
    }
}

}  // namespace

std::optional<QIcon> LoadAppIcon(const char* name) {
    auto group = TryFindResource(ResType::GroupIcon, name);
    if (!group) return std::nullopt;
    QIcon icon;
    for (auto image : GroupIconImages(*group, [](int id) { return TryFindResource(ResType::Icon, id); })) {
        icon.addPixmap(QPixmap::fromImage(DecodeImage(image, name)));
    }
    return icon;
}

}  // namespace pf::qt
