#include "fontfix/Configuration.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

#include "report/Faces.h"
#include "report/RulesFiles.h"

namespace pf::fontfix {
namespace {

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

QStringList FilesOf(FcConfig* config) {
    QStringList files;
    FcConfigFileInfoIter iter;
    FcConfigFileInfoIterInit(config, &iter);
    do {
        FcChar8 *name = nullptr, *description = nullptr;
        FcBool enabled = FcFalse;
        if (!FcConfigFileInfoIterGet(config, &iter, &name, &description, &enabled)) break;
        if (enabled) files << QFile::decodeName(reinterpret_cast<const char*>(name));
        FcStrFree(name);
        FcStrFree(description);
    } while (FcConfigFileInfoIterNext(config, &iter));
    return files;
}

// A configuration file as it reads without its <include>s: the same document otherwise.
QByteArray WithoutIncludes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader in(&file);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int skipping = 0;  // depth inside an <include>
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement() && (skipping > 0 || in.name() == u"include")) {
            ++skipping;
            continue;
        }
        if (skipping > 0) {
            if (in.isEndElement()) --skipping;
            continue;
        }
        if (!in.isDTD() && !in.isComment()) writer.writeCurrentToken(in);
    }
    return in.hasError() ? QByteArray() : out;
}

// Whether a configuration file has an <include> of `directory` (as the system's 50-user.conf
// includes the user's fontconfig/conf.d).
bool Includes(const QString& path, const QString& directory) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader in(&file);
    while (!in.atEnd()) {
        in.readNext();
        if (!in.isStartElement() || in.name() != u"include") continue;
        const QString prefix = in.attributes().value(QLatin1String("prefix")).toString();
        if (report::IncludeNames(in.readElementText(), prefix, directory)) return true;
    }
    return false;
}

// Where rules for `file` are read among the files: its own place, else before the first file
// of its directory whose name sorts after it, else after the last file of its directory; where
// no file of its directory is read (none is there yet), right after the file that includes the
// directory; else at the end.
qsizetype PlaceOf(const QStringList& files, const QString& file) {
    if (const qsizetype at = files.indexOf(file); at >= 0) return at;
    const QFileInfo info(file);
    qsizetype after = -1;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QFileInfo other(files[i]);
        if (other.absolutePath() != info.absolutePath()) continue;
        if (other.fileName() > info.fileName()) return i;
        after = i + 1;
    }
    if (after >= 0) return after;
    for (qsizetype i = 0; i < files.size(); ++i)
        if (Includes(files[i], info.absolutePath())) return i + 1;
    return files.size();
}

}  // namespace

QStringList ConfigurationFiles() {
    Config config(FcConfigCreate());
    if (!config || !FcConfigParseAndLoad(config.get(), nullptr, FcTrue)) return {};
    QStringList files = FilesOf(config.get());
    // The file fontconfig starts from is not among them when it holds no rules (its fonts'
    // directories and cache are in it all the same).
    if (FcChar8* top = FcConfigGetFilename(config.get(), nullptr)) {
        const QString name = QFile::decodeName(reinterpret_cast<const char*>(top));
        FcStrFree(top);
        if (!files.contains(name)) files.prepend(name);
    }
    return files;
}

FcConfig* LoadWithout(const QString& file, const std::string& rules) {
    const QStringList files = ConfigurationFiles();
    if (files.isEmpty()) return nullptr;
    const qsizetype place = PlaceOf(files, file);
    Config config(FcConfigCreate());
    const auto load = [&](const QByteArray& document) {
        return document.isEmpty() ||
               FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(document.constData()), FcTrue);
    };
    for (qsizetype i = 0; i <= files.size(); ++i) {
        if (i == place && !load(QByteArray::fromStdString(rules))) return nullptr;
        if (i == files.size() || files[i] == file) continue;
        const QByteArray document = WithoutIncludes(files[i]);
        if (document.isEmpty() || !load(document)) return nullptr;
    }
    if (!FcConfigBuildFonts(config.get())) return nullptr;
    return config.release();
}

}  // namespace pf::fontfix
