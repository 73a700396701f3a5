#include "fonts/TextRuns.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <QFileInfo>
#include <QLibrary>

#include "fonts/Configuration.h"
#include "fonts/FaceLanguage.h"
#include "fonts/Faces.h"
#include "fonts/PangoRuns.h"
#include "system/Exception.h"

namespace pf::fonts {
namespace {

AnsiString Narrow(const QString& text) { return AnsiString(text.toStdString()); }

// The module beside the executable, where the build and the installation put it
// (PF_PANGO_MODULE, relative to the executable's directory); loaded once, never unloaded, since
// GLib cannot be unloaded.
const PangoRunsModule& Module() {
    static const PangoRunsModule* module = [] {
        const QString path = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                             QStringLiteral("/" PF_PANGO_MODULE);
        QLibrary library(path);
        const auto entry = reinterpret_cast<PangoRunsEntry>(library.resolve(kPangoRunsEntry));
        if (!entry) throw Exception(Narrow(QStringLiteral("text runs: cannot load %1: %2").arg(path, library.errorString())));
        return entry();
    }();
    return *module;
}

// The first offset of a text Pango cannot take, or -1.
qsizetype Unusable(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() == 0) return i;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return i;
        }
    }
    return -1;
}

QString ScriptName(const QString& code) {
    const int script = u_getPropertyValueEnum(UCHAR_SCRIPT, code.toLatin1().constData());
    const char* name = script == UCHAR_INVALID_CODE ? nullptr : uscript_getName(UScriptCode(script));
    return name ? QString::fromLatin1(name) : code;
}

}  // namespace

TextRuns::TextRuns() : TextRuns(Owned<FcConfig>(LoadConfiguration()), nullptr) {}

TextRuns::TextRuns(FcConfig* config) : TextRuns(nullptr, config) {}

TextRuns::TextRuns(Owned<FcConfig> owned, FcConfig* config)
    : owned_(std::move(owned)), config_(owned_ ? owned_.get() : config) {
    if (!config_) throw Exception("text runs: the system's font configuration cannot be loaded");
    module_ = &Module();
    fontMaps_ = module_->open(config_);
}

TextRuns::~TextRuns() { module_->close(fontMaps_); }

QList<TextRun> TextRuns::Of(const QString& text, const QString& language, const QString& family) const {
    if (const qsizetype at = Unusable(text); at >= 0) {
        throw Exception(Narrow(QStringLiteral("text runs: %1 at UTF-16 offset %2 of the text")
                                   .arg(text[at].unicode() == 0 ? QStringLiteral("a NUL character")
                                                                : QStringLiteral("a lone surrogate"))
                                   .arg(at)));
    }
    QList<PangoRun> found;
    QString error;
    const QByteArray pangoLanguage = language.isEmpty() ? QByteArrayLiteral("C") : language.toLatin1();
    if (!module_->runs(fontMaps_, text, pangoLanguage.constData(), family.toUtf8().constData(), &found, &error))
        throw Exception(Narrow(QStringLiteral("text runs: Pango cannot lay out the text: %1").arg(error)));
    QList<TextRun> runs;
    for (PangoRun& run : found) {
        TextRun& out = runs.emplace_back();
        out.text = text.mid(run.start, run.length);
        out.start = run.start;
        out.script = ScriptName(run.script);
        out.language = std::move(run.language);
        out.file = std::move(run.file);
        for (char32_t c : run.missing)
            if (!DrawnAsNothing(c)) out.missing.append(c);
        if (run.family.isEmpty()) continue;
        const std::string english = EnglishFamily(run.family.toStdString());
        out.family = QString::fromStdString(english);
        out.style = QString::fromStdString(EnglishStyle(english, run.style.toStdString()));
        const FaceLanguage& made = LanguageOfFamily(english);
        out.faceLanguage = made.Kind();
        out.languageSource = SourceName(made.source);
    }
    return runs;
}

}  // namespace pf::fonts
