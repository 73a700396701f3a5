/*
 * Reads an application manifest in one streaming pass to learn whether it asks for version 6 of
 * the common controls. The names of the open elements are kept as a path, and an identity counts
 * only at the right place in it. No document gives the default result; one that is malformed or
 * has another root throws, with line and column.
 */
#include "qt/Manifest.h"

#include <QByteArray>
#include <QStringList>
#include <QXmlStreamReader>

#include "system/Exception.h"

namespace pf::qt {
namespace {

const QString kAsmNamespace = QStringLiteral("urn:schemas-microsoft-com:asm.v1");

[[noreturn]] void Refuse(const QXmlStreamReader& xml, const QString& why) {
    throw Exception(AnsiString(QStringLiteral("the application manifest is not valid: line %1, column %2: %3")
                                   .arg(xml.lineNumber())
                                   .arg(xml.columnNumber())
                                   .arg(why)
                                   .toStdString()));
}

bool IsCommonControls6(const QXmlStreamAttributes& identity) {
    if (identity.value(QStringLiteral("name")).compare(QStringLiteral("Microsoft.Windows.Common-Controls"),
                                                       Qt::CaseInsensitive) != 0) {
        return false;
    }
    const QStringList version = identity.value(QStringLiteral("version")).toString().split(QLatin1Char('.'));
    return !version.isEmpty() && version.front() == QStringLiteral("6");
}

}  // namespace

ManifestInfo ReadManifest(std::optional<std::span<const unsigned char>> document) {
    ManifestInfo info;
    if (!document) return info;
    QXmlStreamReader xml(QByteArray(reinterpret_cast<const char*>(document->data()),
                                    static_cast<qsizetype>(document->size())));
    QStringList path;  // the open elements, outermost first
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                if (path.isEmpty() && (xml.name() != QStringLiteral("assembly") || xml.namespaceUri() != kAsmNamespace)) {
                    Refuse(xml, QStringLiteral("the root element is not an assembly"));
                }
                path << xml.name().toString();
                // The whole path must match, so the assemblyIdentity directly under assembly,
                // which names the program itself, is passed over.
                if (path == QStringList{"assembly", "dependency", "dependentAssembly", "assemblyIdentity"} &&
                    IsCommonControls6(xml.attributes())) {
                    info.visualStyles = true;
                }
                break;
            case QXmlStreamReader::EndElement:
                path.removeLast();
                break;
            default:
                break;
        }
    }
    // A parse error also makes atEnd() true, so the loop stops and the error shows only here; an
    // empty or cut-off document is refused this way.
    if (xml.hasError()) Refuse(xml, xml.errorString());
    return info;
}

}  // namespace pf::qt
