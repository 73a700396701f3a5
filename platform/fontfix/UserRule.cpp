/*
 * Turns a list of rules into the bytes of a fontconfig file, gives the path the file belongs at,
 * and tells from a file's bytes whether the program wrote it. It works on strings in memory and
 * reads or writes no file itself. UserRuleXml and WrittenBy depend on the same Marker text, so
 * both must be given the same program name.
 */
#include "fontfix/UserRule.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "report/RulesFiles.h"

namespace pf::fontfix {
namespace {

// The comment that marks the program's file, first thing after the XML declaration (a comment
// may not hold "--", so it names the command in words).
QString Marker(const std::string& program) {
    // WrittenBy compares this text exactly, the spaces at both ends included: after a change of
    // wording, files written earlier are no longer recognised.
    return QStringLiteral(" Written by %1's fix-fonts command, which its undo-fix-fonts command undoes ")
        .arg(QString::fromStdString(program));
}

}  // namespace

QString UserRuleFile(const std::string& program) {
    const QString base = report::UserConfigHome();
    // Without this the path would start at the root, as "/fontconfig/conf.d/...".
    if (base.isEmpty()) return {};
    return base + QStringLiteral("/fontconfig/conf.d/90-") + QString::fromStdString(program) +
           QStringLiteral("-fix-fonts.conf");
}

QByteArray UserRuleXml(const QList<Rule>& rules, const std::string& program) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Has to stay the first comment written, ahead of the root element, because WrittenBy looks no
    // further.
    xml.writeComment(Marker(program));
    xml.writeDTD(QStringLiteral("<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"));
    xml.writeStartElement(QStringLiteral("fontconfig"));
    xml.writeTextElement(QStringLiteral("description"),
                         QStringLiteral("Each language's own faces first in other programs (%1 --fix-fonts; "
                                        "%1 --undo-fix-fonts removes this file)")
                             .arg(QString::fromStdString(program)));
    // A null qual or compare leaves the attribute out, and fontconfig's defaults then hold: any
    // value of the pattern may match, by equality.
    const auto test = [&](const char* name, const char* qual, const char* compare, const QString& value) {
        xml.writeStartElement(QStringLiteral("test"));
        if (qual) xml.writeAttribute(QStringLiteral("qual"), QLatin1String(qual));
        xml.writeAttribute(QStringLiteral("name"), QLatin1String(name));
        if (compare) xml.writeAttribute(QStringLiteral("compare"), QLatin1String(compare));
        xml.writeTextElement(QStringLiteral("string"), value);
        xml.writeEndElement();
    };
    // An empty list still gives a well-formed file, with the description and no match.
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

bool WrittenBy(const QByteArray& contents, const std::string& program) {
    // The first comment, before any element.
    QXmlStreamReader xml(contents);
    // The first comment decides: with another one ahead of the marker the answer is false. Empty
    // or malformed contents put the reader in error, which ends the loop, and also give false.
    while (!xml.atEnd() && !xml.isStartElement()) {
        if (xml.readNext() == QXmlStreamReader::Comment) return xml.text() == Marker(program);
    }
    return false;
}

}  // namespace pf::fontfix
