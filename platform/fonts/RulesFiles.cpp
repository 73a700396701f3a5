#include "fonts/RulesFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <functional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "l10n/Translations.h"
#include "fonts/Configuration.h"

namespace pf::fonts {
namespace {

QString Home() { return QFile::decodeName(qgetenv("HOME")); }

// The bounds on a rules file read here: fontconfig's own files are a few kilobytes, a few
// levels deep; a file beyond them is named, never read into a stack or memory without end.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
constexpr int kMaxDepth = 256;
// The deepest chain of includes read: fontconfig 2.14 runs out of stack some 400 down.
constexpr int kMaxIncludeDepth = 256;

// The path with symbolic links followed as far as it exists.
QString Resolved(const QString& path) {
    QString rest, at = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!at.isEmpty() && at != QLatin1String("/")) {
        const QString real = QFileInfo(at).canonicalFilePath();
        if (!real.isEmpty()) return QDir::cleanPath(real + rest);
        const qsizetype slash = at.lastIndexOf(QLatin1Char('/'));
        rest.prepend(at.mid(slash));
        at = at.left(slash);
    }
    return QDir::cleanPath(at + rest);
}

enum class Read { Ok, Missing, TooLarge, Failed };

// A file's bytes, by the bytes of its name (which need not be UTF-8), at most kMaxFileSize.
Read ReadFile(const QByteArray& path, QByteArray& contents) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Read::Missing : Read::Failed;
    contents.clear();
    char buffer[65536];
    Read result = Read::Ok;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = Read::Failed;
        if (n <= 0) break;
        contents.append(buffer, n);
        if (contents.size() > kMaxFileSize) {
            result = Read::TooLarge;
            break;
        }
    }
    ::close(fd);
    return result;
}

bool IsDirectory(const QByteArray& path) {
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString UserFileProblem(const QString& file, const QString& why) {
    //: A font configuration file of the user's own that fontconfig cannot read and skips.
    //: %1: the file; %2: why.
    return l10n::Messages().Translate("Report", "%1: your own font configuration file cannot be read (%2); fontconfig skips it: correct or remove it")
        .arg(file, why);
}

QString TooLarge(const QString& file) {
    //: A font configuration file larger than the program reads. %1: the file; %2: the bound in MiB.
    return l10n::Messages().Translate("Report", "%1: larger than %2 MiB, more than is read of a font configuration file")
        .arg(file).arg(kMaxFileSize / (1024 * 1024));
}

}  // namespace

QString FontconfigConfigHome() {
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) return QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    return Home() + QStringLiteral("/.config");
}

bool SamePath(const QString& a, const QString& b) { return Resolved(a) == Resolved(b); }

bool IncludeNames(const QString& target, const QStringView prefix, const QString& loaded) {
    QString path = target.trimmed();
    if (prefix == QLatin1String("xdg")) {
        path = FontconfigConfigHome() + QLatin1Char('/') + path;
    } else if (path.startsWith(QLatin1Char('~')))
        path = Home() + path.mid(1);
    if (QDir::isAbsolutePath(path)) return SamePath(path, loaded);
    return Resolved(loaded).endsWith(QLatin1Char('/') + QDir::cleanPath(path));
}

RulesFiles::RulesFiles(FcConfig* config) {
    QList<QByteArray> loaded;
    const Owned<FcStrList> list(config ? FcConfigGetConfigFiles(config) : nullptr);
    while (const FcChar8* file = list ? FcStrListNext(list.get()) : nullptr) loaded << QByteArray(reinterpret_cast<const char*>(file));
    qsizetype next = 0;
    valid_ = !loaded.isEmpty() && Walk(loaded, next, false) == 0 && next == loaded.size();
    if (!valid_) nodes_.clear();
}

// Reads the node at loaded[next] and, in the order fontconfig loaded them, what it brought: the
// files of a directory, the files and directories a file included; user when what brought it is
// the user's. The index of the node, -1 when it cannot be read.
int RulesFiles::Walk(const QList<QByteArray>& loaded, qsizetype& next, bool user) {
    const int index = int(nodes_.size());
    nodes_.append(Node{});
    Node node;
    const QByteArray raw = loaded[next];
    node.path = QFile::decodeName(raw);
    node.resolved = Resolved(node.path);
    node.user = user || UserRulesFile(node.path);
    ++next;
    if (IsDirectory(raw)) {
        node.directory = true;
        // fontconfig names a symlinked directory by its link, and its files by their real paths.
        const QString dir = node.resolved;
        const auto inside = [&](const QByteArray& file) {
            const QString path = QFile::decodeName(file);
            return Resolved(path.left(path.lastIndexOf(QLatin1Char('/')))) == dir;
        };
        while (next < loaded.size() && inside(loaded[next])) {
            const int child = Walk(loaded, next, node.user);
            if (child < 0) return -1;
            node.children << child;
        }
        nodes_[index] = std::move(node);
        return index;
    }
    QByteArray contents;
    switch (ReadFile(raw, contents)) {
        case Read::Ok: break;
        case Read::TooLarge: problem_ = TooLarge(node.path); return -1;
        default: return -1;
    }
    node.text = QString::fromUtf8(contents);
    const auto bring = [&](Include& include) {
        if (next < loaded.size() && IncludeNames(include.target, include.prefix, QFile::decodeName(loaded[next]))) {
            const int child = Walk(loaded, next, node.user);
            if (child < 0) return false;
            include.brought << child;
        }
        return true;
    };
    QString why;
    if (!Scan(node, bring, &problem_, &why)) {
        // Fontconfig skips it, or reads it with a warning; either way the user can mend it.
        if (node.user && problem_.isEmpty() && !why.isEmpty()) problem_ = UserFileProblem(node.path, why);
        return -1;
    }
    nodes_[index] = std::move(node);
    return index;
}

// Reads a file's text: where what <fontconfig> holds begins and ends, its includes (each given
// what it brought by `bring`, false when that fails), the names its rules give. False when it is
// not a fontconfig document.
bool RulesFiles::Scan(Node& node, const std::function<bool(Include&)>& bring, QString* problem, QString* why) {
    QXmlStreamReader xml(node.text);
    int depth = 0;
    bool entities = false;  // declared: fontconfig refuses the file
    while (!xml.atEnd()) {
        if (depth > kMaxDepth) {
            //: A font configuration file nested deeper than the program reads. %1: the file;
            //: %2: the bound.
            if (problem) *problem = l10n::Messages().Translate("Report", "%1: its elements nest deeper than %2, more than is read of a font configuration file")
                                        .arg(node.path).arg(kMaxDepth);
            return false;
        }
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
                    node.names << xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                    --depth;
                }
                break;
            case QXmlStreamReader::EndElement:
                // (An empty root, <fontconfig/>, ends where it begins.)
                if (depth == 1) node.innerEnd = std::max(before, node.innerBegin);
                --depth;
                break;
            case QXmlStreamReader::DTD:
                entities = entities || !xml.entityDeclarations().isEmpty();
                break;
            default:
                break;
        }
    }
    if (why && xml.hasError() && entities) {
        *why = l10n::Messages().Translate("Report", "it declares entities");
    } else if (why && xml.hasError() && xml.error() != QXmlStreamReader::CustomError) {
        //: Why fontconfig skips a file of the user's. %1: the line; %2: the XML parser's reason.
        *why = l10n::Messages().Translate("Report", "line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    }
    return !xml.hasError() && node.innerBegin > 0 && node.innerEnd >= node.innerBegin;
}

QStringList RulesFiles::Files() const {
    QStringList files;
    for (const Node& node : nodes_)
        if (!node.directory) files << node.path;
    return files;
}

bool RulesFiles::User(const QString& file) const {
    const QString resolved = Resolved(file);
    for (const Node& node : nodes_)
        if (node.path == file || node.resolved == resolved) return node.user;
    return UserRulesFile(file);
}

QStringList RulesFiles::Names(const QString& file) const {
    for (const Node& node : nodes_)
        if (node.path == file) return node.choosing ? node.names : QStringList();
    return {};
}

RulesFiles::Place RulesFiles::PlaceOf(const QString& file) const {
    if (file.isEmpty()) return {};
    const QFileInfo info(Resolved(file));
    const QString path = info.absoluteFilePath(), dir = info.absolutePath();
    const auto same = [](const Node& node, const QString& resolved) { return node.resolved == resolved; };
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
bool RulesFiles::Reads(const QString& file) const { return valid_ && PlaceOf(file).kind != Place::End; }

bool RulesFiles::Changed(int index, const Edit& edit) const {
    const Node& node = nodes_[index];
    if (index == edit.place.node || Left(node, edit)) return true;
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
    if (Left(node, edit)) return {};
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

Owned<FcConfig> RulesFiles::LoadWithout(const QSet<QString>& files) const {
    Edit edit;
    for (const QString& file : files) edit.files.insert(Resolved(file));
    return Load(edit);
}

Owned<FcConfig> RulesFiles::LoadWithRulesAt(const QString& place, const std::string& rules) const {
    if (!valid_) return nullptr;
    Node parsed;
    parsed.text = QString::fromStdString(rules);
    if (!Scan(parsed, [](Include&) { return true; })) return nullptr;
    return Load({{}, PlaceOf(place), parsed.text.mid(parsed.innerBegin, parsed.innerEnd - parsed.innerBegin)});
}

Owned<FcConfig> RulesFiles::Load(const Edit& edit) const {
    if (!valid_) return nullptr;
    QString document = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n") + Document(0, edit);
    if (edit.place.kind == Place::End) document += edit.rules;
    Owned<FcConfig> config = LoadConfigurationFrom((document + QStringLiteral("</fontconfig>\n")).toStdString(), {});
    if (!config) return nullptr;
    // Checked: it loaded every other file, in the same order, and nothing else; those given
    // inline are not loaded as files.
    QStringList expected, loaded;
    for (int i = 0; i < int(nodes_.size()); ++i)
        if (!nodes_[i].directory && !Changed(i, edit)) expected << nodes_[i].path;
    const Owned<FcStrList> list(FcConfigGetConfigFiles(config.get()));
    while (const FcChar8* file = list ? FcStrListNext(list.get()) : nullptr) {
        // A directory asked of the system by the bytes of its name, which need not be UTF-8.
        const QByteArray raw(reinterpret_cast<const char*>(file));
        if (!IsDirectory(raw)) loaded << QFile::decodeName(raw);
    }
    return loaded == expected ? std::move(config) : nullptr;
}

bool UserRulesFile(const QString& file) {
    const QString path = Resolved(file);
    const auto under = [&](const QString& place) {
        const QString clean = Resolved(place);
        return path == clean || path.startsWith(clean + QLatin1Char('/'));
    };
    // Where the user's files are named from, as a dotfiles directory links them in: both sides.
    const auto underEither = [&](const QString& place) {
        return under(place) || QDir::cleanPath(file).startsWith(QDir::cleanPath(place) + QLatin1Char('/'));
    };
    const QString home = Home();
    if (!home.isEmpty() && (underEither(home + QStringLiteral("/.fonts.conf")) || underEither(home + QStringLiteral("/.fonts.conf.d"))))
        return true;
    const QString config = FontconfigConfigHome();
    return QDir::isAbsolutePath(config) && underEither(config + QStringLiteral("/fontconfig"));
}

QString BrokenUserFile() {
    const QByteArray xdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME") ? qgetenv("XDG_CONFIG_HOME") : qgetenv("HOME") + "/.config";
    const QByteArray home = qgetenv("HOME");
    QList<QByteArray> files;
    const auto directory = [&](const QByteArray& dir) {
        QStringList names = QDir(QFile::decodeName(dir)).entryList({QStringLiteral("[0-9]*.conf")}, QDir::Files, QDir::Name);
        for (const QString& name : names) files << dir + '/' + QFile::encodeName(name);
    };
    if (xdg.startsWith('/')) {
        directory(xdg + "/fontconfig/conf.d");
        files << xdg + "/fontconfig/fonts.conf";
    }
    if (home.startsWith('/')) {
        directory(home + "/.fonts.conf.d");
        files << home + "/.fonts.conf";
    }
    const l10n::Catalogue& m = l10n::Messages();
    for (const QByteArray& raw : files) {
        QByteArray contents;
        const QString file = QFile::decodeName(raw);
        switch (ReadFile(raw, contents)) {
            case Read::Ok: break;
            case Read::TooLarge: return TooLarge(file);
            default: continue;
        }
        QXmlStreamReader xml(contents);
        int depth = 0;
        QString why;
        while (!xml.atEnd() && why.isEmpty()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement && ++depth > kMaxDepth) {
                return m.Translate("Report", "%1: its elements nest deeper than %2, more than is read of a font configuration file")
                    .arg(file).arg(kMaxDepth);
            }
            if (token == QXmlStreamReader::EndElement) --depth;
            //: Why fontconfig skips a file of the user's: it declares entities (which fontconfig refuses).
            if (token == QXmlStreamReader::DTD && !xml.entityDeclarations().isEmpty()) why = m.Translate("Report", "it declares entities");
        }
        if (why.isEmpty() && xml.hasError()) why = m.Translate("Report", "line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        if (!why.isEmpty()) return UserFileProblem(file, why);
    }
    return {};
}

QString EndlessUserInclude() {
    const QByteArray home = qgetenv("HOME");
    const QByteArray xdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME") ? qgetenv("XDG_CONFIG_HOME") : home + "/.config";
    QList<QByteArray> pending;  // regular files to read
    QSet<QByteArray> seen;
    QString found;
    // A path a user's file names: regular files are read in turn, a directory's conf files too.
    QList<int> depths;  // of each pending file: how many includes down from the user's files
    const std::function<void(const QByteArray&, const QByteArray&, int)> look = [&](const QByteArray& path, const QByteArray& by, int depth) {
        struct stat st {};
        if (!found.isEmpty() || ::stat(path.constData(), &st) != 0 || seen.contains(path)) return;
        seen.insert(path);
        if (S_ISREG(st.st_mode)) {
            if (depth > kMaxIncludeDepth) {
                //: A chain of includes in the user's font configuration deeper than fontconfig
                //: takes (it runs out of stack). %1: the file that includes the one too deep;
                //: %2: the bound.
                found = l10n::Messages().Translate("Report", "%1 is more than %2 includes down from your own font configuration, deeper than fontconfig reads without crashing; correct or remove it")
                            .arg(QFile::decodeName(by)).arg(kMaxIncludeDepth);
                return;
            }
            pending << path;
            depths << depth;
        } else if (S_ISDIR(st.st_mode)) {
            if (DIR* d = ::opendir(path.constData())) {
                while (const dirent* entry = ::readdir(d)) {
                    const QByteArray name(entry->d_name);
                    if (name.endsWith(".conf") && name[0] >= '0' && name[0] <= '9') look(path + '/' + name, path, depth + 1);
                }
                ::closedir(d);
            }
        } else if (!by.isEmpty()) {
            //: A file of the user's font configuration includes what is not a file (a device
            //: such as /dev/zero, a FIFO), which fontconfig would read without end. %1: the
            //: including file; %2: what it includes.
            found = l10n::Messages().Translate("Report", "%1 includes %2, which is no file but a device or a FIFO: fontconfig would read it without end; correct or remove it")
                        .arg(QFile::decodeName(by), QFile::decodeName(path));
        }
    };
    // The user's places themselves, as their directory includes them.
    const QByteArray config = xdg.startsWith('/') ? xdg : QByteArray();
    if (!config.isEmpty()) {
        look(config + "/fontconfig/conf.d", config + "/fontconfig", 0);
        look(config + "/fontconfig/fonts.conf", config + "/fontconfig", 0);
    }
    if (home.startsWith('/')) {
        look(home + "/.fonts.conf.d", home, 0);
        look(home + "/.fonts.conf", home, 0);
    }
    // Where fontconfig may resolve a relative include from: its configuration path, the
    // working directory, the including file's directory; each is looked at.
    QList<QByteArray> bases;
    for (const QByteArray& dir : qgetenv("FONTCONFIG_PATH").split(':'))
        if (!dir.isEmpty()) bases << dir;
    bases << QByteArray("/etc/fonts") << QFile::encodeName(QDir::currentPath());
    for (qsizetype i = 0; i < pending.size() && found.isEmpty(); ++i) {
        QByteArray contents;
        if (ReadFile(pending[i], contents) != Read::Ok) continue;
        QXmlStreamReader xml(contents);
        int depth = 0;
        while (!xml.atEnd() && found.isEmpty() && depth <= kMaxDepth) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) --depth;
            if (token != QXmlStreamReader::StartElement) continue;
            ++depth;
            if (xml.name() != QLatin1String("include")) continue;
            const bool xdgPrefix = xml.attributes().value(QLatin1String("prefix")) == QLatin1String("xdg");
            QByteArray target = QFile::encodeName(xml.readElementText().trimmed());
            --depth;
            if (xdgPrefix) target = xdg + '/' + target;
            else if (target.startsWith('~')) target = home + target.mid(1);
            if (target.startsWith('/')) {
                look(target, pending[i], depths[i] + 1);
            } else {
                for (const QByteArray& base : bases) look(base + '/' + target, pending[i], depths[i] + 1);
                look(pending[i].left(pending[i].lastIndexOf('/')) + '/' + target, pending[i], depths[i] + 1);
            }
        }
    }
    return found;
}

}  // namespace pf::fonts
