#pragma once
// Faces read from their font files (FreeType) and shaped as a text stack shapes text (HarfBuzz):
// the glyph a character is drawn with in a language's text, and that glyph's outline, to compare
// forms (Forms.h) or to draw them (the picture). A face is a font file and an index in it, as
// fontconfig lists it: a collection's regional faces share one file.
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pf::fonts {

// A face by its font file and its index in it, with the language it was made for, and its names.
struct FaceFile {
    std::string file;
    int index = 0;
    QString language;  // as FaceLanguage::Kind(); empty when unknown
    QString family = {}, style = {};  // by their English names, where the caller knows them

    friend bool operator==(const FaceFile&, const FaceFile&) = default;
};

// A glyph's outline as the font gives it, in font units, unhinted: two glyphs of one outline are
// one form.
struct Outline {
    int unitsPerEm = 0;
    std::vector<long> x, y;
    std::vector<char> tags;
    std::vector<short> contours;

    friend bool operator==(const Outline&, const Outline&) = default;
};

// The same outline as a painter draws it: each contour a move, then lines and Bézier curves
// (quadratic ones from TrueType outlines, cubic ones from CFF), in ems, y up from the baseline.
struct PathStep {
    enum class Kind { Move, Line, Quad, Cubic };
    Kind kind = Kind::Move;
    std::vector<double> points;  // x, y of each control point, then of the point it ends at

    friend bool operator==(const PathStep&, const PathStep&) = default;
};

// Keeps the font files it opened while it lives; a face that cannot be read has no glyph. One
// thread's.
class Glyphs {
public:
    Glyphs();
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    // The glyph a face's character map gives c; 0 for none.
    unsigned Mapped(const FaceFile& face, char32_t c);
    // The glyph a text stack draws c with in a face, shaped as text of a language (BCP 47, as
    // "ja", "zh-Hant" or Pango's "ja-jp"), whose own forms the face's rules for it (its `locl`
    // substitutions) may choose; 0 for none.
    unsigned Shaped(const FaceFile& face, char32_t c, const QString& language);
    // A glyph's outline; nothing for a glyph the face has not, or one drawn as a bitmap only.
    std::optional<Outline> OutlineOf(const FaceFile& face, unsigned glyph);
    // The same, to draw; empty where OutlineOf() has nothing.
    std::vector<PathStep> PathOf(const FaceFile& face, unsigned glyph);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace pf::fonts
