#include "report/RulesFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <functional>

#include "report/Faces.h"

namespace pf::report {
namespace {

QString Home() { return QString::fromLocal8Bit(qgetenv("HOME")); }

}  // namespace

QString UserConfigHome() {
    const QString xdg = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (!xdg.isEmpty()) return xdg;
    const QString home = Home();
    return home.isEmpty() ? QString() : home + QStringLiteral("/.config");
}

bool IncludeNames(const QString& target, const QStringView prefix, const QString& loaded) {
    QString path = target.trimmed();
    if (prefix == QLatin1String("xdg")) {
        const QString home = UserConfigHome();
        if (home.isEmpty()) return false;  // fontconfig reads nothing of a user with no home
        path = home + QLatin1Char('/') + path;
    } else if (path.startsWith(QLatin1Char('~')))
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
    const auto bring = [&](Include& include) {
        if (next < loaded.size() && IncludeNames(include.target, include.prefix, loaded[next])) {
            const int child = Walk(loaded[next], loaded, next);
            if (child < 0) return false;
            include.brought << child;
        }
        return true;
    };
    if (!Scan(node, bring)) return -1;
    nodes_[index] = std::move(node);
    return index;
}

// Reads a file's text: where what <fontconfig> holds begins and ends, its includes (each given
// what it brought by `bring`, false when that fails), the names its rules give. False when it is
// not a fontconfig document.
bool RulesFiles::Scan(Node& node, const std::function<bool(Include&)>& bring) {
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
                    Include include{before, 0, {}, xml.attributes().value(QLatin1String("prefix")).toString(), {}};
                    include.target = xml.readElementText();
                    include.end = qsizetype(xml.characterOffset());
                    --depth;
                    if (!bring(include)) return false;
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
    return !xml.hasError() && node.innerEnd > node.innerBegin;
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

RulesFiles::Place RulesFiles::PlaceOf(const QString& file) const {
    if (file.isEmpty()) return {};
    const QFileInfo info(QDir::cleanPath(file));
    const QString path = info.absoluteFilePath(), dir = info.absolutePath();
    const auto same = [](const Node& node, const QString& clean) {
        return QDir::cleanPath(QFileInfo(node.path).absoluteFilePath()) == clean;
    };
    for (int i = 0; i < int(nodes_.size()); ++i)
        if (!nodes_[i].directory && same(nodes_[i], path)) return {Place::Instead, i, 0};
    for (int i = 0; i < int(nodes_.size()); ++i) {
        if (!nodes_[i].directory || !same(nodes_[i], dir)) continue;
        qsizetype at = 0;  // fontconfig reads a directory's files in the order of their names
        for (int child : nodes_[i].children) {
            if (QFileInfo(nodes_[child].path).fileName() > info.fileName()) break;
            ++at;
        }
        return {Place::InDirectory, i, at};
    }
    for (int i = 0; i < int(nodes_.size()); ++i)
        for (qsizetype k = 0; k < nodes_[i].includes.size(); ++k) {
            const Include& include = nodes_[i].includes[k];
            if (include.brought.isEmpty() && IncludeNames(include.target, include.prefix, dir)) return {Place::AtInclude, i, k};
        }
    return {};
}

// Whether the configuration differs from the original in the node or anything it brought: a
// file left out, or the rules' place.
bool RulesFiles::Changed(int index, const Edit& edit) const {
    const Node& node = nodes_[index];
    if (index == edit.place.node || edit.files.contains(node.path)) return true;
    for (int child : node.children)
        if (Changed(child, edit)) return true;
    for (const Include& include : node.includes)
        for (int child : include.brought)
            if (Changed(child, edit)) return true;
    return false;
}

// What the node gives the edited configuration: the rules in its stead when it is their place;
// nothing when it is left out; an include of it when nothing in it changed; otherwise what it
// holds, each of its includes replaced by what the nodes it brought give, and the rules where
// they go.
QString RulesFiles::Document(int index, const Edit& edit) const {
    const Node& node = nodes_[index];
    const bool here = index == edit.place.node;
    if (here && edit.place.kind == Place::Instead) return edit.rules;
    if (edit.files.contains(node.path)) return {};
    if (!Changed(index, edit))
        return QStringLiteral("<include ignore_missing=\"yes\">%1</include>\n").arg(node.path.toHtmlEscaped());
    QString text;
    for (qsizetype i = 0; i <= node.children.size(); ++i) {
        if (here && edit.place.kind == Place::InDirectory && i == edit.place.at) text += edit.rules;
        if (i < node.children.size()) text += Document(node.children[i], edit);
    }
    if (node.directory) return text;
    qsizetype at = node.innerBegin;
    for (qsizetype k = 0; k < node.includes.size(); ++k) {
        const Include& include = node.includes[k];
        text += node.text.mid(at, include.begin - at);
        if (here && edit.place.kind == Place::AtInclude && k == edit.place.at) text += edit.rules;
        for (int child : include.brought) text += Document(child, edit);
        at = include.end;
    }
    return text + node.text.mid(at, node.innerEnd - at);
}

FcConfig* RulesFiles::LoadWithout(const QSet<QString>& files, const QString& place, const std::string& rules) const {
    if (!valid_) return nullptr;
    Edit edit{files, PlaceOf(place), {}};
    if (!rules.empty()) {
        Node parsed;
        parsed.text = QString::fromStdString(rules);
        if (!Scan(parsed, [](Include&) { return true; })) return nullptr;
        edit.rules = parsed.text.mid(parsed.innerBegin, parsed.innerEnd - parsed.innerBegin);
    }
    QString document = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n") + Document(0, edit);
    if (edit.place.kind == Place::End) document += edit.rules;
    FcConfig* config = LoadConfigurationFrom((document + QStringLiteral("</fontconfig>\n")).toStdString(), {});
    // Checked: it loaded every other file, in the same order, and nothing else; those given
    // inline are not loaded as files.
    QStringList expected, loaded;
    for (int i = 0; i < int(nodes_.size()); ++i)
        if (!nodes_[i].directory && !Changed(i, edit)) expected << nodes_[i].path;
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
    const QString config = UserConfigHome();
    return !config.isEmpty() && under(config + QStringLiteral("/fontconfig"));
}

}  // namespace pf::report
