#pragma once
// Whether a character takes another form in a face made for one language than in a face made for
// another. Japanese, Korean and the kinds of Chinese write some ideographs with other strokes
// (直 and 骨 differ between Japanese and Simplified Chinese faces, 画 and 写 between Japanese and
// Traditional Chinese ones) and others alike; kana, Hangul and bopomofo are one language's
// letters, which every face that has them draws alike. Judged in this order, the first that
// applies deciding:
//   1. glyphs    the two faces are of one font file, a collection of regional faces (Noto CJK,
//                Source Han): one glyph, or two glyphs of one outline, are one form. Each glyph
//                is the one a text stack draws for text of the language wanted (HarfBuzz's
//                shaping: a face's rules for a language, its `locl` substitutions, may give it
//                that language's forms though it was made for another), or the one a layout drew;
//   2. regional  otherwise, the installed collections that have a face made for each of the two
//                languages tell, by their two faces' glyphs of the character, each shaped as text
//                of its face's language: the forms differ where any of them draws two (one
//                design may draw alike what another tells apart);
//   3. script    with none installed: ideographs may differ, other characters do not.
// Languages are the kinds FaceLanguage::Kind() names: "ja", "ko", "zh-Hans", "zh-Hant", "zh-HK",
// and "zh" for a face made for Chinese of several kinds, which differs where either kind does.
#include <fontconfig/fontconfig.h>

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "fonts/FormsFace.h"
#include "fonts/Glyphs.h"

namespace pf::fonts {

struct FormJudgement {
    enum class Basis { Glyphs, Regional, Script };
    bool differs = false;
    Basis basis = Basis::Script;
    // The face made for the language wanted that stands for its forms: the one compared against
    // (for Glyphs, the caller's own face or the face drawn, where its forms are the language's;
    // for Regional, a collection's, the own face's collection asked first, so that where it tells
    // the own face stands); for Script, the own face where the caller gave one, else none.
    std::optional<FaceFile> reference = std::nullopt;

    friend bool operator==(const FormJudgement&, const FormJudgement&) = default;
};

// "glyphs", "regional", "script": as the JSON writes the basis.
QString BasisName(FormJudgement::Basis basis);

// Judges on the faces a fontconfig configuration lists (nullptr: the process's current one),
// which it reads when first asked; keeps the font files it opened while it lives. One thread's.
class FormJudge {
public:
    explicit FormJudge(FcConfig* config = nullptr);
    ~FormJudge();
    FormJudge(const FormJudge&) = delete;
    FormJudge& operator=(const FormJudge&) = delete;

    // Whether c, drawn in the face drawn (made for drawn.language), takes another form there
    // than in a face made for wanted; own is such a face where the caller has one. glyph is the
    // glyph c was drawn with where a layout chose it (a face's own rules for a language may
    // choose another form than its character map gives). A language that is unknown on either
    // side is judged by script.
    FormJudgement Judge(char32_t c, const FaceFile& drawn, const std::optional<FaceFile>& own, const QString& wanted,
                        std::optional<unsigned> glyph = std::nullopt);

    // Whether two faces draw c with the same outline, each shaped as text of its face's
    // language; false when either has no glyph for it or cannot be read.
    bool SameOutline(char32_t c, const FaceFile& a, const FaceFile& b);

private:
    // The installed collections' faces by their language, found once.
    const std::vector<FaceFile>& Collected();
    std::optional<FormJudgement> ByRegionalFaces(char32_t c, const QString& a, const QString& b,
                                                 const std::optional<FaceFile>& own);
    // c's outline in a face: the glyph given, or the one c is shaped to in the language; nothing
    // when the face has no glyph for c.
    std::optional<Outline> OutlineOf(char32_t c, const FaceFile& f, const QString& language,
                                     std::optional<unsigned> given = std::nullopt);

    FcConfig* config_;
    Glyphs glyphs_;
    std::optional<std::vector<FaceFile>> collected_;
};

// A face as fontconfig lists it: its file and index, the language it was made for, its English
// names.
FaceFile FaceOf(FcPattern* font);

// The face of an installed family and style (as fontconfig names them: the names a layout's raw
// font has) on a configuration (nullptr: the current one); none when no such face is installed.
std::optional<FaceFile> InstalledFace(const std::string& family, const std::string& style, FcConfig* config = nullptr);

// Adds c to the face of faces that is reference, or to a new one for it at the end: the faces
// that stand for a language's forms, each with the characters it stands for.
void StandsFor(QList<FormsFace>& faces, const FaceFile& reference, char32_t c);

}  // namespace pf::fonts
