#include "fontfix/UserRule.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

#include <sys/stat.h>

#include "fontfix/FontFix.h"
#include "l10n/Translations.h"

namespace pf::fontfix {
namespace {

// The comment that marks the program's file, first thing after the XML declaration (a comment
// may not hold "--", so it names the command in words).
QString Marker() {
    return QStringLiteral(" Written by %1's fix-fonts command, which its undo-fix-fonts command undoes ")
        .arg(QLatin1String(kRuleFileWriter));
}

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

QByteArray UserRuleXml(const QList<Rule>& rules) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeComment(Marker());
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

std::optional<QList<Rule>> OwnRules(const QByteArray& contents) {
    if (contents.size() > kMaxOwnSize) return std::nullopt;
    // The strings of each <match>, in order: the language, the generic family, the face; the
    // file is the program's when writing them again gives the same bytes.
    QXmlStreamReader xml(contents);
    QList<Rule> rules;
    QStringList strings;
    bool marked = false;
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::Comment:
                if (depth == 0 && !marked) marked = xml.text() == Marker();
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
    if (xml.hasError() || !marked || UserRuleXml(rules).trimmed() != contents.trimmed()) return std::nullopt;
    return rules;
}

bool Marked(const QByteArray& contents) { return contents.contains(QByteArray(kRuleFileWriter) + "'s fix-fonts command"); }

}  // namespace pf::fontfix
