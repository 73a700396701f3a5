#include "fonts/Forms.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>
#include <unicode/uscript.h>

#include <algorithm>

#include "fonts/FaceLanguage.h"
#include "fonts/Owned.h"

namespace pf::fonts {

namespace {

// A glyph's outline as the font gives it, in font units, unhinted.
struct Outline {
    int unitsPerEm = 0;
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    std::vector<short> contours;

    bool operator==(const Outline& o) const {
        const auto samePoint = [](const FT_Vector& a, const FT_Vector& b) { return a.x == b.x && a.y == b.y; };
        return unitsPerEm == o.unitsPerEm && tags == o.tags && contours == o.contours &&
               std::equal(points.begin(), points.end(), o.points.begin(), o.points.end(), samePoint);
    }
};

// The kinds a language stands for: Chinese of several kinds for each of them.
std::vector<QString> Kinds(const QString& language) {
    if (language == "zh") return {"zh-Hans", "zh-Hant"};
    return {language};
}

}  // namespace

struct FormJudge::Fonts {
    struct Open {
        FT_Face face = nullptr;  // nullptr: cannot be read
        hb_font_t* shaper = nullptr;
    };
    FT_Library library = nullptr;
    std::map<std::pair<std::string, int>, Open> faces;

    Fonts() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    ~Fonts() {
        for (auto& [key, open] : faces) {
            if (open.shaper) hb_font_destroy(open.shaper);
            if (open.face) FT_Done_Face(open.face);
        }
        if (library) FT_Done_FreeType(library);
    }
    const Open& Face(const FaceFile& f) {
        const auto key = std::make_pair(f.file, f.index);
        const auto found = faces.find(key);
        if (found != faces.end()) return found->second;
        Open open;
        if (library && FT_New_Face(library, f.file.c_str(), f.index, &open.face) == 0) {
            FT_Set_Char_Size(open.face, 0, 1000 * 64, 72, 72);
            open.shaper = hb_ft_font_create_referenced(open.face);
        } else {
            open.face = nullptr;
        }
        return faces[key] = open;
    }
    // The glyph a text stack draws c with in a face, shaped as text of a language (BCP 47, as
    // "ja" or "zh-Hant"), whose own forms a face's rules for it may choose; 0 for none.
    FT_UInt Shaped(const Open& open, char32_t c, const QString& language) {
        hb_buffer_t* buffer = hb_buffer_create();
        const uint32_t text = uint32_t(c);
        hb_buffer_add_utf32(buffer, &text, 1, 0, 1);
        hb_buffer_guess_segment_properties(buffer);
        const QByteArray tag = language.toLatin1();
        hb_buffer_set_language(buffer, hb_language_from_string(tag.constData(), int(tag.size())));
        hb_shape(open.shaper, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
        const FT_UInt glyph = count == 1 ? FT_UInt(glyphs[0].codepoint) : 0;
        hb_buffer_destroy(buffer);
        return glyph;
    }
    // The outline of c in a face: the glyph given, or the one c is shaped to in the language;
    // nothing when the face has no glyph for c or no outline.
    std::optional<Outline> OutlineOf(char32_t c, const FaceFile& f, const QString& language,
                                     std::optional<unsigned> given = std::nullopt) {
        const Open& open = Face(f);
        if (!open.face || FT_Get_Char_Index(open.face, FT_ULong(c)) == 0) return std::nullopt;
        const FT_UInt glyph = given ? FT_UInt(*given) : Shaped(open, c, language);
        if (glyph == 0 || glyph >= FT_UInt(open.face->num_glyphs) ||
            FT_Load_Glyph(open.face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            open.face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return std::nullopt;
        const FT_Outline& o = open.face->glyph->outline;
        Outline out;
        out.unitsPerEm = open.face->units_per_EM;
        out.points.assign(o.points, o.points + o.n_points);
        out.tags.assign(o.tags, o.tags + o.n_points);
        out.contours.assign(o.contours, o.contours + o.n_contours);
        return out;
    }
};

QString BasisName(FormJudgement::Basis basis) {
    switch (basis) {
    case FormJudgement::Basis::Glyphs: return "glyphs";
    case FormJudgement::Basis::Regional: return "regional";
    case FormJudgement::Basis::Script: return "script";
    }
    return {};
}

FormJudge::FormJudge(FcConfig* config) : config_(config), fonts_(std::make_unique<Fonts>()) {}
FormJudge::~FormJudge() = default;

std::optional<FaceFile> InstalledFace(const std::string& family, const std::string& style, FcConfig* config) {
    const Owned<FcPattern> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!style.empty()) FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    const Owned<FcObjectSet> objects(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet> set(FcFontList(config, pattern.get(), objects.get()));
    FcChar8* file = nullptr;
    if (!set || set->nfont == 0 || FcPatternGetString(set->fonts[0], FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(set->fonts[0], FC_INDEX, 0, &index);
    return FaceFile{reinterpret_cast<const char*>(file), index, LanguageOfFamily(family).Kind()};
}

bool FormJudge::SameOutline(char32_t c, const FaceFile& a, const FaceFile& b) {
    const std::optional<Outline> first = fonts_->OutlineOf(c, a, a.language);
    const std::optional<Outline> second = first ? fonts_->OutlineOf(c, b, b.language) : std::nullopt;
    return first && second && *first == *second;
}

const std::vector<FaceFile>& FormJudge::Collected() {
    if (collected_) return *collected_;
    collected_.emplace();
    const Owned<FcPattern> all(FcPatternCreate());
    const Owned<FcObjectSet> objects(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, nullptr));
    const Owned<FcFontSet> set(FcFontList(config_, all.get(), objects.get()));
    std::vector<FaceFile> faces;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8 *file = nullptr, *family = nullptr;
        int index = 0;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        const QString kind = LanguageOfFamily(reinterpret_cast<const char*>(family)).Kind();
        if (!kind.isEmpty()) faces.push_back({reinterpret_cast<const char*>(file), index, kind});
    }
    std::sort(faces.begin(), faces.end(), [](const FaceFile& a, const FaceFile& b) {
        return std::tie(a.file, a.index) < std::tie(b.file, b.index);
    });
    // Only files with faces made for more than one language tell anything.
    for (auto begin = faces.begin(); begin != faces.end();) {
        const auto end = std::find_if(begin, faces.end(), [&](const FaceFile& f) { return f.file != begin->file; });
        const bool regional = std::any_of(begin, end, [&](const FaceFile& f) { return f.language != begin->language; });
        if (regional) collected_->insert(collected_->end(), begin, end);
        begin = end;
    }
    return *collected_;
}

std::optional<FormJudgement> FormJudge::ByRegionalFaces(char32_t c, const QString& a, const QString& b) {
    const std::vector<FaceFile>& faces = Collected();
    std::optional<FormJudgement> judged;
    for (const QString& first : Kinds(a)) {
        for (const QString& second : Kinds(b)) {
            if (first == second) continue;
            // Each collection with a face of each that has c, the first such face of each: one
            // design's forms may tell apart what another's draws alike.
            std::string last;  // the file of the collection last asked
            for (auto f = faces.begin(); f != faces.end(); ++f) {
                if (f->file == last || f->language != first || !fonts_->OutlineOf(c, *f, first)) continue;
                const auto other = std::find_if(faces.begin(), faces.end(), [&](const FaceFile& g) {
                    return g.file == f->file && g.language == second && fonts_->OutlineOf(c, g, second);
                });
                if (other == faces.end()) continue;
                last = f->file;
                const FormJudgement here{!SameOutline(c, *f, *other), FormJudgement::Basis::Regional};
                if (!judged || (here.differs && !judged->differs)) judged = here;
            }
        }
    }
    return judged;
}

FormJudgement FormJudge::Judge(char32_t c, const FaceFile& drawn, const std::optional<FaceFile>& own, const QString& wanted,
                               std::optional<unsigned> glyph) {
    if (!drawn.language.isEmpty() && drawn.language == wanted) return {false, FormJudgement::Basis::Glyphs};
    // A face whose own rules give the language wanted another glyph than its character map has
    // that language's forms (Noto CJK's faces each have every region's).
    // Drawn so (the glyph a layout drew is that one), the forms are the language's own.
    if (!wanted.isEmpty()) {
        const Fonts::Open& open = fonts_->Face(drawn);
        const FT_UInt mapped = open.face ? FT_Get_Char_Index(open.face, FT_ULong(c)) : 0;
        const FT_UInt own = mapped != 0 ? fonts_->Shaped(open, c, wanted) : 0;
        if (own != 0 && own != mapped && (!glyph || *glyph == own)) return {false, FormJudgement::Basis::Glyphs};
    }
    if (own && own->file == drawn.file) {
        const std::optional<Outline> ownForm = fonts_->OutlineOf(c, *own, wanted);
        const std::optional<Outline> drawnForm = ownForm ? fonts_->OutlineOf(c, drawn, wanted, glyph) : std::nullopt;
        if (ownForm && drawnForm) return {!(*ownForm == *drawnForm), FormJudgement::Basis::Glyphs};
    }
    if (!drawn.language.isEmpty() && !wanted.isEmpty())
        if (std::optional<FormJudgement> judged = ByRegionalFaces(c, drawn.language, wanted)) return *judged;
    UErrorCode error = U_ZERO_ERROR;
    return {uscript_getScript(UChar32(c), &error) == USCRIPT_HAN, FormJudgement::Basis::Script};
}

}  // namespace pf::fonts
