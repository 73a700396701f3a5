/*
 * Splits a text into the runs Pango lays out, and describes each by its script, language and face.
 * The layout comes from a module loaded at run time; fontconfig and the language tables then tell
 * which language a face is made for. Where a run in an East Asian script has a face made for
 * another language, its characters are compared one by one with a face made for the run's own
 * language. The font maps, the sorting and the form judge share one configuration, which is either
 * owned here or lent by the caller and must then outlive the object.
 */
#include "fonts/TextRuns.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <QFileInfo>
#include <QLibrary>

#include "fonts/Configuration.h"
#include "fonts/FaceLanguage.h"
#include "fonts/Faces.h"
#include "fonts/Forms.h"
#include "fonts/PangoRuns.h"
#include "system/Exception.h"

namespace pf::fonts {
namespace {

AnsiString Narrow(const QString& text) { return AnsiString(text.toStdString()); }

// The module beside the executable, where the build and the installation put it
// (PF_PANGO_MODULE, relative to the executable's directory); loaded once, never unloaded, since
// GLib cannot be unloaded.
const PangoRunsModule& Module() {
    // A throw inside the initialiser leaves the static uninitialised, so the next call tries to
    // load the module again.
    static const PangoRunsModule* module = [] {
        const QString path = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                             QStringLiteral("/" PF_PANGO_MODULE);
        // Destroying this local object does not unload the library, so what the entry point
        // returns stays usable after the lambda ends.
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
        // A high surrogate followed by a low one is a single character, and both units are
        // skipped. In the units 0061 D83D the second has no partner, so the result is 1.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return i;
        }
    }
    return -1;
}

QString ScriptName(const QString& code) {
    // The code "Hani" becomes "Han", the long form MadeForOtherLanguage() compares with; a code
    // ICU does not know is passed on unchanged.
    const int script = u_getPropertyValueEnum(UCHAR_SCRIPT, code.toLatin1().constData());
    const char* name = script == UCHAR_INVALID_CODE ? nullptr : uscript_getName(UScriptCode(script));
    return name ? QString::fromLatin1(name) : code;
}

// The faces the rules of config give a family in a language, best first.
Owned<FcFontSet> Sorted(FcConfig* config, const QString& family, const std::string& language) {
    const Owned<FcPattern> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    // Trimming is off (FcFalse), so faces that add no new characters stay in the list. With
    // trimming, a face made for the wanted language could vanish behind an earlier one with the
    // same coverage, and OwnFace() would not find it.
    return Owned<FcFontSet>(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
}

// The first of them made for the language with c in it, one of the collection `within` before
// any other: its glyphs tell best what the face drawn draws differently.
std::optional<FaceFile> OwnFace(const FcFontSet* sorted, const std::string& language, char32_t c, const std::string& within) {
    std::optional<FaceFile> first;
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcPattern* face = sorted->fonts[i];
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(face, FC_CHARSET, 0, &charset) != FcResultMatch || !FcCharSetHasChar(charset, c)) continue;
        const FaceFile found = FaceOf(face);
        if (found.file.empty() || !LanguageOfFamily(found.family.toStdString()).MadeFor(language)) continue;
        if (found.file == within) return found;
        // Remembered rather than returned, because a later entry may still come from the file
        // `within`, which wins wherever it stands in the list.
        if (!first) first = found;
    }
    return first;
}

}  // namespace

std::string FontconfigLanguage(const QString& language) {
    const QString tag = language.toLower();
    if (tag.startsWith(QLatin1String("ja"))) return "ja";
    if (tag.startsWith(QLatin1String("ko"))) return "ko";
    // fontconfig tells kinds of Chinese apart by territory, not by script, so these two tags are
    // translated. Another tag, such as "zh-HK", is only put in lower case.
    if (tag == QLatin1String("zh-hans")) return "zh-cn";
    if (tag == QLatin1String("zh-hant")) return "zh-tw";
    return tag.toStdString();
}

// Reads the run's script, language and faceLanguage, so these must be filled in before the call.
// When the language of the face or the kind of the run's language is unknown, the answer is false
// and no forms are judged.
bool MadeForOtherLanguage(const TextRun& run) {
    static const QStringList scripts{QStringLiteral("Han"), QStringLiteral("Hiragana"), QStringLiteral("Katakana"),
                                     QStringLiteral("Hangul"), QStringLiteral("Bopomofo")};
    if (!scripts.contains(run.script) || run.faceLanguage.isEmpty()) return false;
    const QString own = LanguageKind({FontconfigLanguage(run.language)});
    if (own.isEmpty() || own == run.faceLanguage) return false;
    // A face for several kinds of Chinese is made for each.
    return !(run.faceLanguage == QLatin1String("zh") && own.startsWith(QLatin1String("zh")));
}

TextRuns::TextRuns() : TextRuns(Owned<FcConfig>(LoadConfiguration()), nullptr) {}

TextRuns::TextRuns(FcConfig* config) : TextRuns(nullptr, config) {}

TextRuns::TextRuns(Owned<FcConfig> owned, FcConfig* config)
    : owned_(std::move(owned)), config_(owned_ ? owned_.get() : config) {
    // A throw here or from Module() comes before open(), and the destructor does not run for an
    // object whose constructor threw, so close() only gets what open() returned.
    if (!config_) throw Exception("text runs: the system's font configuration cannot be loaded");
    module_ = &Module();
    fontMaps_ = module_->open(config_);
}

// Members are destroyed after this body, so an owned configuration is still alive while the font
// maps are closed.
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
        // A space is drawn as space by whatever face draws its neighbours, never as a box.
        for (char32_t c : run.missing)
            if (!DrawnAsNothing(c) && !QChar::isSpace(c)) out.missing.append(c);
        // Without a family there is no face to describe. The run is still returned, with its
        // missing characters already listed, but its face language stays empty.
        if (run.family.isEmpty()) continue;
        const std::string english = EnglishFamily(run.family.toStdString());
        out.family = QString::fromStdString(english);
        out.style = QString::fromStdString(EnglishStyle(english, run.style.toStdString()));
        const FaceLanguage& made = LanguageOfFamily(english);
        out.faceLanguage = made.Kind();
        out.languageSource = SourceName(made.source);
        out.index = run.index;
        // Comes last because the judging reads the fields set above, the missing characters among
        // them.
        if (MadeForOtherLanguage(out)) JudgeForms(out, run, family);
    }
    return runs;
}

// Puts each judged character in otherForms or sameForms. The two lists also serve as the record of
// what is done, so an ideograph that occurs three times in the run is judged once. The judge is
// made at the first run that needs it and kept for later calls.
void TextRuns::JudgeForms(TextRun& run, const PangoRun& drawn, const QString& family) const {
    if (!forms_) forms_ = std::make_unique<FormJudge>(config_);
    const std::string language = FontconfigLanguage(run.language);
    const QString wanted = LanguageKind({language});
    const Owned<FcFontSet> sorted = Sorted(config_, family, language);
    const FaceFile face{run.file.toStdString(), run.index, run.faceLanguage};
    for (const uint u : run.text.toUcs4()) {
        const char32_t c = char32_t(u);
        // Punctuation and marks of the run (script Common or Inherited) are not judged: which
        // region's forms they take the report does not say, for the desktop's choices neither.
        const QChar::Script script = QChar::script(c);
        if (script == QChar::Script_Common || script == QChar::Script_Inherited || run.missing.contains(c) ||
            run.otherForms.contains(c) || run.sameForms.contains(c))
            continue;
        // Stays empty when the layout reported no glyph for the character; if it reported several,
        // the last one is taken.
        std::optional<unsigned> glyph;
        for (const auto& [character, id] : drawn.glyphs)
            if (character == c) glyph = id;
        // OwnFace() finds nothing when no sorted face made for the language has the character, and
        // the judge then gets an empty reference.
        const FormJudgement judged = forms_->Judge(c, face, OwnFace(sorted.get(), language, c, face.file), wanted, glyph);
        (judged.differs ? run.otherForms : run.sameForms).append(c);
        if (judged.differs && judged.reference) StandsFor(run.ownFaces, *judged.reference, c);
        // Once one character has been judged on the basis of script, the flag stays set for the
        // whole run.
        run.formsByScript = run.formsByScript || judged.basis == FormJudgement::Basis::Script;
    }
}

}  // namespace pf::fonts
