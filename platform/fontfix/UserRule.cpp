#include "fontfix/UserRule.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

#include <sys/stat.h>

#include "fontfix/FontFix.h"
#include "l10n/Translations.h"

namespace pf::fontfix {
namespace {

// The comment that marks the program's file, first thing after the XML declaration (a comment
// may not hold "--", so it names the command in words); version 1.1.0's ended there.
QString MarkerOf110() {
    return QStringLiteral(" Written by %1's fix-fonts command, which its undo-fix-fonts command undoes ")
        .arg(QLatin1String(kRuleFileWriter));
}
QString Marker(int madeDirectories, const QByteArray& digest) {
    return MarkerOf110().chopped(1) + QStringLiteral("; directories made for it: %1; SHA-256 digest: %2 ")
                               .arg(madeDirectories)
                               .arg(QLatin1String(digest));
}
const QRegularExpression& MarkerPattern() {
    static const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(MarkerOf110().chopped(1)) +
                                            QStringLiteral("; directories made for it: ([0-3]); SHA-256 digest: ([0-9a-f]{64}) $"));
    return pattern;
}

// A file's digest: of its contents with zeros in the digest's place, whitespace around them aside.
QByteArray Digest(const QByteArray& contents) { return QCryptographicHash::hash(contents.trimmed(), QCryptographicHash::Sha256).toHex(); }

// The contents with a marker; an empty digest makes the digest of what follows.
QByteArray Xml(const QList<Rule>& rules, const QString& marker);

bool Absolute(const QByteArray& path) { return path.startsWith('/'); }

QByteArray Parent(const QByteArray& path) {
    QByteArray p = path;
    while (p.size() > 1 && p.endsWith('/')) p.chop(1);
    const qsizetype slash = p.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : p.left(slash);
}

bool IsDirectory(const QByteArray& path) {
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The bounds on a file read as the program's: far above anything it writes (a rule per
// language and generic family, whatever the length of a family's name).
constexpr qsizetype kMaxOwnSize = 16 * 1024 * 1024;
constexpr int kMaxOwnDepth = 8;

}  // namespace

UserRulePlace UserRuleLocation() {
    const l10n::Catalogue& m = l10n::Messages();
    UserRulePlace place;
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME"), home = qgetenv("HOME");
    if (Absolute(xdg)) {
        place.configHome = xdg;
        place.parent = Parent(xdg);
    } else if (Absolute(home)) {
        place.configHome = home + "/.config";
        place.parent = home;
    } else if (!home.isEmpty()) {
        //: An error of --fix-fonts: HOME names no absolute path, so there is nowhere to write the
        //: user's font rules. %1: the value of HOME.
        place.problem = m.Translate("FixFonts", "no home directory: HOME is not an absolute path: %1").arg(QFile::decodeName(home));
        return place;
    } else if (!xdg.isEmpty()) {
        //: An error of --fix-fonts: XDG_CONFIG_HOME names a relative path, which does not count,
        //: and HOME is not set, so there is nowhere to write the user's font rules. %1: the value
        //: of XDG_CONFIG_HOME.
        place.problem = m.Translate("FixFonts", "no home directory: XDG_CONFIG_HOME is not an absolute path (%1) and HOME is not set")
                            .arg(QFile::decodeName(xdg));
        return place;
    } else {
        //: An error of --fix-fonts: there is nowhere to write the user's font rules.
        place.problem = m.Translate("FixFonts", "no home directory: neither XDG_CONFIG_HOME nor HOME is set");
        return place;
    }
    if (!IsDirectory(place.parent)) {
        //: An error of --fix-fonts: the home directory (or the one that would hold
        //: XDG_CONFIG_HOME) does not exist, and the program does not make it. %1: the directory.
        place.problem = m.Translate("FixFonts", "%1: no such directory; it is not created").arg(QFile::decodeName(place.parent));
        return place;
    }
    place.file = place.configHome + "/fontconfig/conf.d/" + kRuleFileName;
    return place;
}

QString UserRuleFile() { return QFile::decodeName(UserRuleLocation().file); }

QByteArray UserRuleXml(const OwnFile& file) {
    const QByteArray placeholder(64, '0');
    QByteArray out = Xml(file.rules, Marker(file.madeDirectories, placeholder));
    const qsizetype at = out.indexOf(placeholder);
    out.replace(at, placeholder.size(), Digest(out));
    return out;
}

namespace {

QByteArray Xml(const QList<Rule>& rules, const QString& marker) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeComment(marker);
    xml.writeDTD(QStringLiteral("<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"));
    xml.writeStartElement(QStringLiteral("fontconfig"));
    xml.writeTextElement(QStringLiteral("description"),
                         QStringLiteral("Each language's own faces first in other programs (%1 --fix-fonts; "
                                        "%1 --undo-fix-fonts removes this file)")
                             .arg(QLatin1String(kRuleFileWriter)));
    const auto test = [&](const char* name, const char* qual, const char* compare, const QString& value) {
        xml.writeStartElement(QStringLiteral("test"));
        if (qual) xml.writeAttribute(QStringLiteral("qual"), QLatin1String(qual));
        xml.writeAttribute(QStringLiteral("name"), QLatin1String(name));
        if (compare) xml.writeAttribute(QStringLiteral("compare"), QLatin1String(compare));
        xml.writeTextElement(QStringLiteral("string"), value);
        xml.writeEndElement();
    };
    for (const Rule& rule : rules) {
        xml.writeStartElement(QStringLiteral("match"));
        xml.writeAttribute(QStringLiteral("target"), QStringLiteral("pattern"));
        test("lang", "first", "contains", rule.language);
        test("family", nullptr, nullptr, rule.generic);
        xml.writeStartElement(QStringLiteral("edit"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("family"));
        xml.writeAttribute(QStringLiteral("mode"), QStringLiteral("prepend"));
        xml.writeAttribute(QStringLiteral("binding"), QStringLiteral("strong"));
        xml.writeTextElement(QStringLiteral("string"), rule.family);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return out;
}

}  // namespace

std::optional<OwnFile> ReadOwnFile(const QByteArray& contents) {
    if (contents.size() > kMaxOwnSize) return std::nullopt;
    // The strings of each <match>, in order: the language, the generic family, the face; the
    // file is the program's when writing them again gives the same bytes.
    QXmlStreamReader xml(contents);
    QList<Rule> rules;
    QStringList strings;
    bool marked = false, of110 = false;
    int made = 0;
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::Comment:
                if (depth == 0 && !marked) {
                    const QString text = xml.text().toString();
                    const QRegularExpressionMatch match = MarkerPattern().match(text);
                    of110 = text == MarkerOf110();
                    marked = of110 || match.hasMatch();
                    if (match.hasMatch()) made = match.captured(1).toInt();
                }
                break;
            case QXmlStreamReader::StartElement:
                if (!marked || ++depth > kMaxOwnDepth) return std::nullopt;
                if (xml.name() == QLatin1String("match")) strings.clear();
                if (xml.name() == QLatin1String("string")) strings << xml.readElementText(), --depth;
                break;
            case QXmlStreamReader::EndElement:
                if (xml.name() == QLatin1String("match")) {
                    // Only rules the program writes: one per judged language and generic family.
                    if (strings.size() != 3) return std::nullopt;
                    const Rule rule{strings[0], strings[1], strings[2]};
                    const auto& languages = FixLanguages();
                    if (std::find(languages.begin(), languages.end(), rule.language.toStdString()) == languages.end() ||
                        !QStringList{"sans-serif", "serif", "monospace"}.contains(rule.generic) ||
                        std::any_of(rules.begin(), rules.end(), [&](const Rule& r) { return r.language == rule.language && r.generic == rule.generic; }))
                        return std::nullopt;
                    rules << rule;
                }
                --depth;
                break;
            default:
                break;
        }
    }
    if (xml.hasError() || !marked) return std::nullopt;
    const OwnFile file{rules, made};
    if ((of110 ? Xml(rules, MarkerOf110()) : UserRuleXml(file)).trimmed() != contents.trimmed()) return std::nullopt;
    return file;
}

bool Marked(const QByteArray& contents) { return contents.contains(QByteArray(kRuleFileWriter) + "'s fix-fonts command"); }

}  // namespace pf::fontfix
