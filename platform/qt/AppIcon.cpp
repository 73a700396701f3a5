#include "qt/AppIcon.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

#include "system/Exception.h"
#include "system/IconFile.h"
#include "system/Resources.h"

namespace pf::qt {

std::optional<QIcon> LoadAppIcon(const char* name) {
    auto group = TryFindResource(ResType::GroupIcon, name);
    if (!group) return std::nullopt;
    const Bytes file = BuildIconFile(*group, [](int id) { return TryFindResource(ResType::Icon, id); });
    QByteArray bytes(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    do {
        QImage image = reader.read();
        if (image.isNull()) {
            throw Exception(AnsiString("the icon " + std::string(name) + " cannot be decoded: " +
                                       reader.errorString().toStdString()));
        }
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}

}  // namespace pf::qt
