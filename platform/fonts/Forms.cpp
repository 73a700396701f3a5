/*
 * Compares the shapes fonts draw for a character to tell whether another language writes it
 * otherwise, and names the face that shows it. Judge returns at the first evidence that answers;
 * ByRegionalFaces is its middle step, working on the list Collected builds once and keeps.
 * Outlines are fetched through OutlineOf, so a face that lacks the character gives no answer
 * instead of a false difference. FaceOf turns fontconfig's patterns into the plain values the rest
 * works on.
 */
#include "fonts/Forms.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <map>

#include "fonts/FaceLanguage.h"
#include "fonts/Faces.h"
#include "fonts/Owned.h"

namespace pf::fonts {

namespace {

// The kinds a language stands for: Chinese of several kinds for each of them.
std::vector<QString> Kinds(const QString& language) {
    // A pair with zh is tried for both kinds, so zh against zh-Hans leaves just zh-Hant against
    // zh-Hans to compare.
    if (language == "zh") return {"zh-Hans", "zh-Hant"};
    return {language};
}

}  // namespace

QString BasisName(FormJudgement::Basis basis) {
    switch (basis) {
    case FormJudgement::Basis::Glyphs: return "glyphs";
    case FormJudgement::Basis::Regional: return "regional";
    case FormJudgement::Basis::Script: return "script";
    }
    return {};
}

FormJudge::FormJudge(FcConfig* config) : config_(config) {}
FormJudge::~FormJudge() = default;

std::optional<Outline> FormJudge::OutlineOf(char32_t c, const FaceFile& f, const QString& language,
                                            std::optional<unsigned> given) {
    // The character map is asked even when a glyph is given, so a face without c gives nothing. A
    // given glyph is used as it is, whatever the language.
    if (glyphs_.Mapped(f, c) == 0) return std::nullopt;
    return glyphs_.OutlineOf(f, given ? *given : glyphs_.Shaped(f, c, language));
}

std::optional<FaceFile> InstalledFace(const std::string& family, const std::string& style, FcConfig* config) {
    const Owned<FcPattern> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!style.empty()) FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    const Owned<FcObjectSet> objects(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, nullptr));
    const Owned<FcFontSet> set(FcFontList(config, pattern.get(), objects.get()));
    if (!set || set->nfont == 0) return std::nullopt;
    return FaceOf(set->fonts[0]);
}

// False covers both a difference and a missing outline, so ByRegionalFaces checks that both faces
// have one before it reads false as a difference.
bool FormJudge::SameOutline(char32_t c, const FaceFile& a, const FaceFile& b) {
    const std::optional<Outline> first = OutlineOf(c, a, a.language);
    const std::optional<Outline> second = first ? OutlineOf(c, b, b.language) : std::nullopt;
    return first && second && *first == *second;
}

const std::vector<FaceFile>& FormJudge::Collected() {
    if (collected_) return *collected_;
    // Set before the search, so that an empty result is kept too and the fonts are not listed
    // again.
    collected_.emplace();
    const Owned<FcPattern> all(FcPatternCreate());
    const Owned<FcObjectSet> objects(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, nullptr));
    const Owned<FcFontSet> set(FcFontList(config_, all.get(), objects.get()));
    // Only files of several faces made for more than one language tell anything: the languages
    // of the others' families are never worked out (which opens their files).
    std::map<std::string, std::vector<FcPattern*>> byFile;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            byFile[reinterpret_cast<const char*>(file)].push_back(set->fonts[i]);
    }
    for (const auto& [file, fonts] : byFile) {
        if (fonts.size() < 2) continue;
        std::vector<FaceFile> faces;
        for (FcPattern* font : fonts) {
            FaceFile face = FaceOf(font);
            if (!face.language.isEmpty()) faces.push_back(std::move(face));
        }
        std::sort(faces.begin(), faces.end(), [](const FaceFile& a, const FaceFile& b) { return a.index < b.index; });
        const bool regional = std::any_of(faces.begin(), faces.end(), [&](const FaceFile& f) { return f.language != faces.front().language; });
        // A file with ja, ko and zh-Hans faces stays; one whose known faces are all ja is left
        // out. A file's faces are added together, which ByRegionalFaces relies on.
        if (regional) collected_->insert(collected_->end(), faces.begin(), faces.end());
    }
    return *collected_;
}

// a is the language of the face drawn and b the one wanted, so the reference returned is a face
// for b. Nothing comes back when no collection has c in faces of both, and Judge then falls to the
// script.
std::optional<FormJudgement> FormJudge::ByRegionalFaces(char32_t c, const QString& a, const QString& b,
                                                        const std::optional<FaceFile>& own) {
    // The own face's collection first: where it tells, the own face stands for the forms.
    std::vector<const FaceFile*> faces;
    for (const FaceFile& f : Collected()) faces.push_back(&f);
    std::stable_partition(faces.begin(), faces.end(), [&](const FaceFile* f) { return own && f->file == own->file; });
    std::optional<FormJudgement> judged;
    for (const QString& first : Kinds(a)) {
        for (const QString& second : Kinds(b)) {
            if (first == second) continue;
            // Each collection with a face of each that has c, the first such face of each (the
            // own face, where it is one): one design's forms may tell apart what another's draws
            // alike.
            std::string last;  // the file of the collection last asked
            for (const FaceFile* f : faces) {
                // Faces of one file stand side by side, and the stable partition keeps them so;
                // one remembered name is enough to judge each collection once per pair of
                // languages. It is set only after a partner is found, so a face without one does
                // not end the search in its file.
                if (f->file == last || f->language != first || !OutlineOf(c, *f, first)) continue;
                const auto ofSecond = [&](const FaceFile& g) {
                    return g.file == f->file && g.language == second && OutlineOf(c, g, second);
                };
                const FaceFile* other = own && ofSecond(*own) ? &*own : nullptr;
                if (!other) {
                    const auto found = std::find_if(faces.begin(), faces.end(), [&](const FaceFile* g) { return ofSecond(*g); });
                    if (found == faces.end()) continue;
                    other = *found;
                }
                last = f->file;
                const FormJudgement here{!SameOutline(c, *f, *other), FormJudgement::Basis::Regional, *other};
                // The first verdict stands until one that differs replaces it, and that one is
                // kept: with alike, differs, differs in turn, the second collection's is returned.
                if (!judged || (here.differs && !judged->differs)) judged = here;
            }
        }
    }
    return judged;
}

FormJudgement FormJudge::Judge(char32_t c, const FaceFile& drawn, const std::optional<FaceFile>& own, const QString& wanted,
                               std::optional<unsigned> glyph) {
    // Two unknown languages are both empty and would compare equal, hence the test for empty.
    if (!drawn.language.isEmpty() && drawn.language == wanted) return {false, FormJudgement::Basis::Glyphs, drawn};
    // A face whose own rules give the language wanted another glyph than its character map has
    // that language's forms (Noto CJK's faces each have every region's).
    // Drawn so (the glyph a layout drew is that one), the forms are the language's own.
    if (!wanted.isEmpty()) {
        const unsigned mapped = glyphs_.Mapped(drawn, c);
        const unsigned ownGlyph = mapped != 0 ? glyphs_.Shaped(drawn, c, wanted) : 0;
        // With c mapped to glyph 100 and shaped to 200 for wanted, a drawn glyph of 200, or none
        // given, settles it; a drawn 100 goes on to the comparisons below. Equal numbers prove
        // nothing, since a face without rules for the language gives them too.
        if (ownGlyph != 0 && ownGlyph != mapped && (!glyph || *glyph == ownGlyph))
            return {false, FormJudgement::Basis::Glyphs, drawn};
    }
    if (own && own->file == drawn.file) {
        const std::optional<Outline> ownForm = OutlineOf(c, *own, wanted);
        const std::optional<Outline> drawnForm = ownForm ? OutlineOf(c, drawn, wanted, glyph) : std::nullopt;
        if (ownForm && drawnForm) return {!(*ownForm == *drawnForm), FormJudgement::Basis::Glyphs, own};
    }
    if (!drawn.language.isEmpty() && !wanted.isEmpty())
        if (std::optional<FormJudgement> judged = ByRegionalFaces(c, drawn.language, wanted, own)) return *judged;
    UErrorCode error = U_ZERO_ERROR;
    return {uscript_getScript(UChar32(c), &error) == USCRIPT_HAN, FormJudgement::Basis::Script, own};
}

// fontconfig leaves a variable untouched when the pattern lacks the value, so the defaults stand:
// empty text and index 0. The strings belong to the pattern and are copied, so the result outlives
// it.
FaceFile FaceOf(FcPattern* font) {
    FcChar8 *file = nullptr, *family = nullptr, *style = nullptr;
    int index = 0;
    FcPatternGetString(font, FC_FILE, 0, &file);
    FcPatternGetString(font, FC_FAMILY, 0, &family);
    FcPatternGetString(font, FC_STYLE, 0, &style);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    const auto text = [](const FcChar8* s) { return s ? std::string(reinterpret_cast<const char*>(s)) : std::string(); };
    const std::string english = EnglishFamily(text(family));
    return {text(file), index, LanguageOfFamily(english).Kind(), QString::fromStdString(english),
            QString::fromStdString(EnglishStyle(english, text(style)))};
}

// A face is known by file and index, not by its names. c is added without a look for duplicates,
// so the caller passes each character once per face.
void StandsFor(QList<FormsFace>& faces, const FaceFile& reference, char32_t c) {
    const QString file = QString::fromStdString(reference.file);
    const auto found = std::find_if(faces.begin(), faces.end(), [&](const FormsFace& f) {
        return f.file == file && f.index == reference.index;
    });
    if (found != faces.end()) {
        found->characters << c;
    } else {
        faces << FormsFace{reference.family, reference.style, file, reference.index, {c}};
    }
}

}  // namespace pf::fonts
