#include "fonts/Catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

#include <yaml.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

#include "fonts/SystemRoot.h"
#include "system/Exception.h"

namespace pf::fonts {
namespace {

// A package's name as Debian's policy has it (lower-case letters, digits, '+', '-' and '.', two
// at least, the first a letter or digit): any other is no package a user could install, and is
// not named.
bool IsPackageName(const QString& name) {
    if (name.size() < 2 || !(name[0].isDigit() || (name[0] >= QLatin1Char('a') && name[0] <= QLatin1Char('z')))) return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
               c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
    });
}

[[noreturn]] void Fail(const QString& reason) { throw Exception(AnsiString(reason.toStdString())); }

// Where AppStream keeps catalogue data: what packages install under /usr/share, what the package
// manager downloads under /var/lib; the app-info directories are the names before 1.0.
constexpr const char* kDirectories[] = {
    "/usr/share/swcatalog/xml", "/usr/share/swcatalog/yaml", "/var/lib/swcatalog/xml", "/var/lib/swcatalog/yaml",
    "/usr/share/app-info/xml",  "/usr/share/app-info/xmls",  "/usr/share/app-info/yaml", "/var/lib/app-info/xml",
    "/var/lib/app-info/xmls",   "/var/lib/app-info/yaml"};

enum class Format { None, Yaml, Xml };

Format FormatOf(const QString& name) {
    const QString plain = name.endsWith(QLatin1String(".gz")) ? name.chopped(3) : name;
    if (plain.endsWith(QLatin1String(".yml")) || plain.endsWith(QLatin1String(".yaml"))) return Format::Yaml;
    if (plain.endsWith(QLatin1String(".xml"))) return Format::Xml;
    return Format::None;
}

[[noreturn]] void FailWith(const char* what, int error) {
    Fail(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(error))));
}

// A file's bytes, gunzipped when it is compressed (zlib reads a plain file as it is). Only a
// regular file is read: opened without waiting, so that a FIFO in its place never blocks.
QByteArray ReadAll(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) FailWith("cannot open", errno);
    struct stat st {};
    const int error = ::fstat(fd, &st) != 0 ? errno : 0;
    if (error || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error) FailWith("cannot open", error);
        Fail(QStringLiteral("not a regular file"));
    }
    const std::unique_ptr<gzFile_s, int (*)(gzFile)> file(gzdopen(fd, "rb"), gzclose_r);
    if (!file) {
        ::close(fd);
        FailWith("cannot open", ENOMEM);
    }
    gzbuffer(file.get(), 1 << 17);
    QByteArray bytes;
    for (;;) {
        const qsizetype at = bytes.size();
        bytes.resize(at + (1 << 20));
        const int n = gzread(file.get(), bytes.data() + at, 1 << 20);
        bytes.resize(at + std::max(n, 0));
        int status = Z_OK;
        const QByteArray message = gzerror(file.get(), &status);
        if (n < 0 || (status != Z_OK && status != Z_STREAM_END)) {
            if (status == Z_ERRNO) FailWith("cannot read", errno);
            // zlib's message begins with its name for the file, which the caller names itself.
            const QByteArray name = "<fd:" + QByteArray::number(fd) + ">: ";
            Fail(QStringLiteral("damaged gzip data: %1").arg(QString::fromUtf8(message.startsWith(name) ? message.mid(name.size()) : message)));
        }
        if (bytes.size() > kMaxCatalogueFileBytes)
            Fail(QStringLiteral("larger than %1 MiB uncompressed, more than any catalogue").arg(kMaxCatalogueFileBytes >> 20));
        if (n == 0) return bytes;
    }
}

// A language as a catalogue writes it ("zh_TW.UTF-8", "ca@valencia", "th") as fontconfig does:
// in lower case, the territory after a hyphen, no codeset or modifier.
std::string FontconfigForm(const QString& language) {
    std::string form = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).toLower().toStdString();
    std::replace(form.begin(), form.end(), '_', '-');
    return form;
}

bool Covers(const std::string& has, const std::string& wanted) {
    if (has == wanted) return true;
    const std::string_view a = std::string_view(has).substr(0, has.find('-'));
    const std::string_view b = std::string_view(wanted).substr(0, wanted.find('-'));
    return a == b && (a.size() == has.size() || b.size() == wanted.size());
}

// ---- DEP-11 YAML ----

// Where the document after the one at begin starts: at the next line that is a document marker
// ("---" and then a space, a tab, a line break or the end); the end when there is none. A line
// that begins so ends a block or quoted scalar before it in every YAML, so no scalar holds one.
std::size_t NextDocument(std::string_view yaml, std::size_t begin) {
    for (std::size_t at = yaml.find("\n---", begin); at != std::string_view::npos; at = yaml.find("\n---", at + 1)) {
        const std::size_t after = at + 4;
        if (after == yaml.size() || std::string_view(" \t\r\n").find(yaml[after]) != std::string_view::npos) return at + 1;
    }
    return yaml.size();
}

// No component nests its flow collections deep; libyaml takes minutes over a document that
// opens them by the hundred thousand. Brackets in quoted text count too: a document that needs
// them this deep is no component either.
constexpr int kMaxYamlNesting = 64;

void CheckNesting(std::string_view yaml, std::size_t begin, std::size_t end) {
    int depth = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (yaml[i] == '[' || yaml[i] == '{') {
            if (++depth > kMaxYamlNesting) {
                const auto line = std::count(yaml.begin(), yaml.begin() + std::ptrdiff_t(i), '\n') + 1;
                Fail(QStringLiteral("line %1: collections nested deeper than %2").arg(line).arg(kMaxYamlNesting));
            }
        } else if ((yaml[i] == ']' || yaml[i] == '}') && depth > 0) {
            --depth;
        }
    }
}

class YamlDocument {
public:
    // The first document of the text of a stream that runs from begin to end.
    YamlDocument(std::string_view stream, std::size_t begin, std::size_t end) {
        yaml_parser_initialize(&parser_);
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(stream.data() + begin), end - begin);
        if (!yaml_parser_load(&parser_, &document_)) {
            const QString problem = QString::fromUtf8(parser_.problem ? parser_.problem : "not YAML");
            const QString context = parser_.context ? QStringLiteral(" ") + QString::fromUtf8(parser_.context) : QString();
            const std::size_t line = std::size_t(std::count(stream.begin(), stream.begin() + begin, '\n')) + parser_.problem_mark.line + 1;
            yaml_parser_delete(&parser_);
            Fail(QStringLiteral("line %1: %2%3").arg(line).arg(problem, context));
        }
    }
    ~YamlDocument() {
        yaml_document_delete(&document_);
        yaml_parser_delete(&parser_);
    }
    YamlDocument(const YamlDocument&) = delete;
    YamlDocument& operator=(const YamlDocument&) = delete;

    yaml_node_t* Root() { return yaml_document_get_root_node(&document_); }

    // The value of a mapping's key; null when the node is no mapping or has no such key.
    yaml_node_t* Value(yaml_node_t* mapping, std::string_view key) {
        if (!mapping || mapping->type != YAML_MAPPING_NODE) return nullptr;
        for (yaml_node_pair_t* pair = mapping->data.mapping.pairs.start; pair < mapping->data.mapping.pairs.top; ++pair)
            if (Scalar(Node(pair->key)) == key) return Node(pair->value);
        return nullptr;
    }

    // The items of a sequence; none when the node is no sequence.
    std::vector<yaml_node_t*> Items(yaml_node_t* sequence) {
        std::vector<yaml_node_t*> items;
        if (!sequence || sequence->type != YAML_SEQUENCE_NODE) return items;
        for (yaml_node_item_t* item = sequence->data.sequence.items.start; item < sequence->data.sequence.items.top; ++item)
            items.push_back(Node(*item));
        return items;
    }

    // A scalar's text; empty for any other node.
    static std::string_view Scalar(const yaml_node_t* node) {
        if (!node || node->type != YAML_SCALAR_NODE) return {};
        return {reinterpret_cast<const char*>(node->data.scalar.value), node->data.scalar.length};
    }

private:
    yaml_node_t* Node(int index) { return yaml_document_get_node(&document_, index); }

    yaml_parser_t parser_{};
    yaml_document_t document_{};
};

QString FromYaml(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

template <typename Add>
void ReadYaml(const QByteArray& bytes, Add add) {
    const std::string_view yaml(bytes.constData(), std::size_t(bytes.size()));
    for (std::size_t begin = 0, next = 0; begin < yaml.size(); begin = next) {
        next = NextDocument(yaml, begin);
        if (yaml.substr(begin, next - begin).find("font") == std::string_view::npos) continue;  // no font component
        CheckNesting(yaml, begin, next);
        YamlDocument document(yaml, begin, next);
        yaml_node_t* component = document.Root();
        if (YamlDocument::Scalar(document.Value(component, "Type")) != "font") continue;
        QStringList languages;
        for (yaml_node_t* language : document.Items(document.Value(component, "Languages")))
            languages << FromYaml(YamlDocument::Scalar(document.Value(language, "locale")));
        add(QStringList{FromYaml(YamlDocument::Scalar(document.Value(component, "Package")))}, languages);
    }
}

// ---- Collection XML ----

// The text of each child of the element the reader is at that has a name; the rest skipped.
QStringList Children(QXmlStreamReader& xml, QLatin1String name) {
    QStringList texts;
    while (xml.readNextStartElement()) {
        if (xml.name() == name)
            texts << xml.readElementText(QXmlStreamReader::SkipChildElements);
        else
            xml.skipCurrentElement();
    }
    return texts;
}

template <typename Add>
void ReadXml(const QByteArray& bytes, Add add) {
    QXmlStreamReader xml(bytes);
    // A collection's components, or one component, as a metainfo file has it.
    const auto component = [&] {
        const bool font = xml.attributes().value(QLatin1String("type")) == QLatin1String("font");
        QStringList packages, languages;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("pkgname"))
                packages << xml.readElementText(QXmlStreamReader::SkipChildElements);
            else if (xml.name() == QLatin1String("languages"))
                languages << Children(xml, QLatin1String("lang"));
            else
                xml.skipCurrentElement();
        }
        if (font) add(packages, languages);
    };
    if (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("component")) {
            component();
        } else {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("component"))
                    component();
                else
                    xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError()) Fail(QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
}

}  // namespace

QStringList CatalogueFiles(const QString& root) {
    QStringList files;
    QSet<QString> seen;
    for (const char* directory : kDirectories) {
        const QString inTree = QLatin1String(directory);
        QDir dir(InRoot(root, inTree));
        // Links too, those whose target lies in the tree as well as those to nothing.
        for (const QString& name : dir.entryList(QDir::Files | QDir::System, QDir::Name)) {
            if (FormatOf(name) == Format::None) continue;
            const QString file = InRoot(root, inTree + QLatin1Char('/') + name);
            const QString canonical = QFileInfo(file).canonicalFilePath();
            if (!seen.contains(canonical.isEmpty() ? file : canonical)) files << file;
            seen.insert(canonical.isEmpty() ? file : canonical);
        }
    }
    return files;
}

FontCatalogue::FontCatalogue(const QStringList& files) {
    for (const QString& file : files) {
        std::vector<Component> read;
        const auto add = [&](const QStringList& packages, const QStringList& languages) {
            Component component;
            for (const QString& package : packages)
                if (IsPackageName(package.trimmed())) component.packages << package.trimmed();
            for (const QString& language : languages)
                if (!language.trimmed().isEmpty()) component.languages.push_back(FontconfigForm(language.trimmed()));
            if (!component.packages.isEmpty() && !component.languages.empty()) read.push_back(std::move(component));
        };
        try {
            const QByteArray bytes = ReadAll(file);
            if (FormatOf(file) == Format::Xml)
                ReadXml(bytes, add);
            else
                ReadYaml(bytes, add);
        } catch (const Exception& e) {
            problems_.append({file, QString::fromUtf8(e.what()).simplified()});  // one line, whatever it quotes
            continue;
        }
        components_.insert(components_.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    }
}

QStringList FontCatalogue::PackagesFor(const std::string& language) const {
    QStringList packages;
    for (const Component& component : components_) {
        if (std::none_of(component.languages.begin(), component.languages.end(),
                         [&](const std::string& has) { return Covers(has, language); }))
            continue;
        packages << component.packages;
    }
    packages.sort();
    packages.erase(std::unique(packages.begin(), packages.end()), packages.end());  // each once, however many name it
    return packages;
}

}  // namespace pf::fonts
