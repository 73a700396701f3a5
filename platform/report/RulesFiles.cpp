#include "report/RulesFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include "report/Faces.h"

namespace pf::report {
namespace {

QString Home() { return QString::fromLocal8Bit(qgetenv("HOME")); }

QString ConfigHome() {
    const QString xdg = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    return xdg.isEmpty() ? Home() + QStringLiteral("/.config") : xdg;
}

}  // namespace

bool IncludeNames(const QString& target, const QStringView prefix, const QString& loaded) {
    QString path = target.trimmed();
    if (prefix == QLatin1String("xdg"))
        path = ConfigHome() + QLatin1Char('/') + path;
    else if (path.startsWith(QLatin1Char('~')))
        path = Home() + path.mid(1);
    const QString clean = QDir::cleanPath(loaded);
    if (QDir::isAbsolutePath(path)) return QDir::cleanPath(path) == clean;
    return clean.endsWith(QLatin1Char('/') + QDir::cleanPath(path));
}

RulesFiles::RulesFiles(FcConfig* config) {
    QStringList loaded;
    if (FcStrList* list = config ? FcConfigGetConfigFiles(config) : nullptr) {
        while (const FcChar8* file = FcStrListNext(list)) loaded << QString::fromUtf8(reinterpret_cast<const char*>(file));
        FcStrListDone(list);
    }
    qsizetype next = 0;
    valid_ = !loaded.isEmpty() && Walk(loaded.front(), loaded, next) == 0 && next == loaded.size();
    if (!valid_) nodes_.clear();
}

// Reads the node at loaded[next] and, in the order fontconfig loaded them, what it brought: the
// files of a directory, the files and directories a file included. The index of the node, -1
// when it cannot be read.
int RulesFiles::Walk(const QString& path, const QStringList& loaded, qsizetype& next) {
    const int index = int(nodes_.size());
    nodes_.append(Node{});
    Node node;
    node.path = path;
    ++next;
    const QFileInfo info(path);
    if (info.isDir()) {
        node.directory = true;
        const QString dir = QDir::cleanPath(info.absoluteFilePath());
        while (next < loaded.size() && QFileInfo(loaded[next]).absolutePath() == dir) {
            const int child = Walk(loaded[next], loaded, next);
            if (child < 0) return -1;
            node.children << child;
        }
        nodes_[index] = std::move(node);
        return index;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    node.text = QString::fromUtf8(file.readAll());
    QXmlStreamReader xml(node.text);
    int depth = 0;
    while (!xml.atEnd()) {
        // Where the next token starts: the reader may have read its '<' already.
        const qsizetype before = node.text.lastIndexOf(QLatin1Char('<'), qsizetype(xml.characterOffset()));
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                if (depth == 1) {
                    node.innerBegin = qsizetype(xml.characterOffset());
                } else if (depth == 2 && xml.name() == QLatin1String("include")) {
                    const QString prefix = xml.attributes().value(QLatin1String("prefix")).toString();
                    const QString target = xml.readElementText();
                    --depth;
                    Include include{before, qsizetype(xml.characterOffset()), {}};
                    if (next < loaded.size() && IncludeNames(target, prefix, loaded[next])) {
                        const int child = Walk(loaded[next], loaded, next);
                        if (child < 0) return -1;
                        include.brought << child;
                    }
                    node.includes << include;
                } else if (depth == 2 && (xml.name() == QLatin1String("alias") || xml.name() == QLatin1String("selectfont") ||
                                          (xml.name() == QLatin1String("match") &&
                                           xml.attributes().value(QLatin1String("target")) != QLatin1String("font")))) {
                    node.choosing = true;
                } else if (xml.name() == QLatin1String("string") || xml.name() == QLatin1String("family")) {
                    node.names << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                    --depth;
                }
                break;
            case QXmlStreamReader::EndElement:
                if (depth == 1) node.innerEnd = before;
                --depth;
                break;
            default:
                break;
        }
    }
    if (xml.hasError() || node.innerEnd <= node.innerBegin) return -1;
    nodes_[index] = std::move(node);
    return index;
}

QStringList RulesFiles::Files() const {
    QStringList files;
    for (const Node& node : nodes_)
        if (!node.directory) files << node.path;
    return files;
}

QStringList RulesFiles::Names(const QString& file) const {
    for (const Node& node : nodes_)
        if (node.path == file) return node.choosing ? node.names : QStringList();
    return {};
}

bool RulesFiles::Reaches(int index, const QSet<QString>& files) const {
    const Node& node = nodes_[index];
    if (files.contains(node.path)) return true;
    for (int child : node.children)
        if (Reaches(child, files)) return true;
    for (const Include& include : node.includes)
        for (int child : include.brought)
            if (Reaches(child, files)) return true;
    return false;
}

// What the node gives the configuration without files: nothing when it is one of them; an
// include of it when it brought none of them; otherwise what it holds, with each of its
// includes replaced by what the nodes it brought give.
QString RulesFiles::Document(int index, const QSet<QString>& files) const {
    const Node& node = nodes_[index];
    if (files.contains(node.path)) return {};
    if (!Reaches(index, files))
        return QStringLiteral("<include ignore_missing=\"yes\">%1</include>\n").arg(node.path.toHtmlEscaped());
    QString text;
    for (int child : node.children) text += Document(child, files);
    if (node.directory) return text;
    qsizetype at = node.innerBegin;
    for (const Include& include : node.includes) {
        text += node.text.mid(at, include.begin - at);
        for (int child : include.brought) text += Document(child, files);
        at = include.end;
    }
    return text + node.text.mid(at, node.innerEnd - at);
}

FcConfig* RulesFiles::LoadWithout(const QSet<QString>& files, const std::string& rules) const {
    if (!valid_) return nullptr;
    const QString document =
        QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n") + Document(0, files) + QStringLiteral("</fontconfig>\n");
    FcConfig* config = LoadConfigurationFrom(document.toStdString(), rules);
    // Checked: it loaded every other file, in the same order, and nothing else; those given
    // inline are not loaded as files.
    QStringList expected, loaded;
    for (int i = 0; i < int(nodes_.size()); ++i)
        if (!nodes_[i].directory && !Reaches(i, files)) expected << nodes_[i].path;
    if (config) {
        if (FcStrList* list = FcConfigGetConfigFiles(config)) {
            while (const FcChar8* file = FcStrListNext(list)) {
                const QString path = QString::fromUtf8(reinterpret_cast<const char*>(file));
                if (!QFileInfo(path).isDir()) loaded << path;
            }
            FcStrListDone(list);
        }
    }
    if (config && loaded != expected) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

bool UserRulesFile(const QString& file) {
    const QString path = QDir::cleanPath(file);
    const auto under = [&](const QString& place) {
        const QString clean = QDir::cleanPath(place);
        return path == clean || path.startsWith(clean + QLatin1Char('/'));
    };
    const QString home = Home();
    if (!home.isEmpty() && (under(home + QStringLiteral("/.fonts.conf")) || under(home + QStringLiteral("/.fonts.conf.d"))))
        return true;
    return !ConfigHome().isEmpty() && under(ConfigHome() + QStringLiteral("/fontconfig"));
}

}  // namespace pf::report
