/*
 * Turns a path of another system's tree into one that can be opened from this one, following a
 * link at the path's end by hand, because the kernel would resolve an absolute target against this
 * machine's root.
 */
#include "fonts/SystemRoot.h"

#include <QDir>
#include <QFile>

#include <limits.h>
#include <unistd.h>

namespace pf::fonts {
namespace {

// A path within the tree, cleaned, with ".." at its root staying there.
QString WithinTree(const QString& path) {
    QString clean = QDir::cleanPath(QLatin1Char('/') + path);
    while (clean == QLatin1String("/..") || clean.startsWith(QLatin1String("/../"))) clean = clean.mid(3);
    return clean.isEmpty() ? QStringLiteral("/") : clean;
}

QString Joined(const QString& root, const QString& inTree) { return root == QLatin1String("/") ? inTree : root + inTree; }

}  // namespace

QString SystemRoot() {
    const QString root = qEnvironmentVariable("PF_SYSTEM_ROOT");
    return root.isEmpty() ? QStringLiteral("/") : QDir::cleanPath(QDir(root).absolutePath());
}

QString InRoot(const QString& root, const QString& path) {
    QString inTree = WithinTree(path);
    if (root == QLatin1String("/")) return inTree;
    for (int links = 0; links < 16; ++links) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(QFile::encodeName(Joined(root, inTree)).constData(), target, sizeof target);
        // The result is -1 for what is no link, and a count that fills the buffer may mean a cut
        // target; either ends the walk at the path reached so far.
        if (n <= 0 || std::size_t(n) == sizeof target) break;
        const QString to = QFile::decodeName(QByteArray(target, n));
        // For /etc/a/link, the target ../b gives /etc/a/../b, cleaned to /etc/b.
        inTree = WithinTree(to.startsWith(QLatin1Char('/')) ? to : inTree.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/') + to);
    }
    return Joined(root, inTree);
}

}  // namespace pf::fonts
