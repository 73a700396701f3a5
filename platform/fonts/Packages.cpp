/*
 * Finds the package of each file by looking for its path, byte for byte, as a whole line of dpkg's
 * lists. The path as given and its canonical form are both keys of one hash, and each list is read
 * into a shared buffer and its lines looked up there. A file leaves the hash after the first list
 * that names it, so that list decides its owner.
 */
#include "fonts/Packages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <dirent.h>

#include <algorithm>
#include <cstring>

namespace pf::fonts {

QHash<QString, QString> PackageOwners(const QStringList& files) {
    QHash<QString, QString> owners;
    const QString home = QDir::cleanPath(QString::fromLocal8Bit(qgetenv("HOME")));
    QHash<QByteArray, QString> wanted;  // a path as a list has it -> the file asked about
    QSet<qsizetype> lengths;            // of those paths: most lines are passed over on this alone
    for (const QString& file : files) {
        // An empty HOME must not reach the prefix test: the prefix would be "/" and pass over
        // every absolute path.
        if (!home.isEmpty() && home != QLatin1String("/") && QDir::cleanPath(file).startsWith(home + QLatin1Char('/')))
            continue;
        for (const QString& path : {file, QFileInfo(file).canonicalFilePath()}) {
            if (path.isEmpty()) continue;
            wanted.insert(QFile::encodeName(path), file);
            lengths.insert(QFile::encodeName(path).size());
        }
    }
    if (wanted.isEmpty()) return owners;
    const QString admin = qEnvironmentVariable("DPKG_ADMINDIR", QStringLiteral("/var/lib/dpkg"));
    QStringList lists;  // names only: no file of info/ needs a stat to be told apart
    if (DIR* dir = opendir(QFile::encodeName(admin + QStringLiteral("/info")).constData())) {
        while (const dirent* entry = readdir(dir)) {
            const std::size_t n = std::strlen(entry->d_name);
            if (n > 5 && std::strcmp(entry->d_name + n - 5, ".list") == 0) lists << QFile::decodeName(entry->d_name);
        }
        closedir(dir);
    }
    std::stable_partition(lists.begin(), lists.end(), [](const QString& list) { return list.contains(QLatin1String("font")); });
    QByteArray paths;
    for (const QString& list : lists) {
        QFile file(admin + QStringLiteral("/info/") + list);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) continue;
        paths.resize(file.size());
        // The scan below is bounded by the bytes read, not by the buffer's length, since a read
        // may fall short of it.
        const qint64 size = file.read(paths.data(), paths.size());
        if (size <= 0) continue;
        // For "libx:amd64.list", dropping five characters leaves "libx:amd64", and the part before
        // the colon is "libx".
        const QString package = list.chopped(5).section(QLatin1Char(':'), 0, 0);  // "name[:arch].list"
        for (const char *at = paths.constData(), *end = at + size; at < end;) {
            const char* newline = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)));
            const char* lineEnd = newline ? newline : end;
            if (lengths.contains(lineEnd - at)) {
                // The key borrows the line's bytes without a copy; it is gone before the buffer is
                // resized for the next list.
                const auto found = wanted.constFind(QByteArray::fromRawData(at, lineEnd - at));
                if (found != wanted.cend()) owners.insert(found.value(), package);
            }
            at = lineEnd + 1;
        }
        // A file found by either of its names is found.
        wanted.removeIf([&](const auto& item) { return owners.contains(item.value()); });
        if (wanted.isEmpty()) break;
    }
    return owners;
}

}  // namespace pf::fonts
