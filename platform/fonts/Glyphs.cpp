/*
 * Turns a character into a glyph number and a glyph into its drawing, with FreeType reading the
 * font and HarfBuzz applying its language rules. A caller gets a number from Mapped or Shaped and
 * hands it to OutlineOf or PathOf. All four share one store of open faces; loading a glyph
 * overwrites its face's slot, so outlines are copied out before returning.
 */
#include "fonts/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>
#include <hb.h>

#include <QByteArray>

namespace pf::fonts {

struct Glyphs::Fonts {
    struct Open {
        FT_Face face = nullptr;  // nullptr: cannot be read
        hb_font_t* shaper = nullptr;
    };
    FT_Library library = nullptr;
    std::map<std::pair<std::string, int>, Open> faces;

    Fonts() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    // The shaper holds its own reference to the face, so both are released; the library goes last
    // because the faces belong to it.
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
            // HarfBuzz takes its scale from the face's size, so one is set before the shaper is
            // made: 1000 points at 72 dpi, or 1000 pixels to the em. Outlines are loaded unscaled
            // and do not depend on it.
            FT_Set_Char_Size(open.face, 0, 1000 * 64, 72, 72);
            open.shaper = hb_ft_font_create_referenced(open.face);
        } else {
            open.face = nullptr;
        }
        // A failed open is stored as well, so the file is not tried again. References into a
        // std::map stay valid as more faces are added.
        return faces[key] = open;
    }
    // The glyph's outline loaded into the face's slot, in font units; nullptr for none.
    const FT_Outline* Load(const FaceFile& f, unsigned glyph) {
        const Open& open = Face(f);
        // Glyph 0 is the one fonts keep for missing characters, so it never counts as a form.
        if (!open.face || glyph == 0 || glyph >= unsigned(open.face->num_glyphs) ||
            FT_Load_Glyph(open.face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            open.face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return nullptr;
        return &open.face->glyph->outline;
    }
};

Glyphs::Glyphs() : fonts_(std::make_unique<Fonts>()) {}
Glyphs::~Glyphs() = default;

unsigned Glyphs::Mapped(const FaceFile& face, char32_t c) {
    const Fonts::Open& open = fonts_->Face(face);
    return open.face ? FT_Get_Char_Index(open.face, FT_ULong(c)) : 0;
}

unsigned Glyphs::Shaped(const FaceFile& face, char32_t c, const QString& language) {
    const Fonts::Open& open = fonts_->Face(face);
    if (!open.face) return 0;
    hb_buffer_t* buffer = hb_buffer_create();
    const uint32_t text = uint32_t(c);
    hb_buffer_add_utf32(buffer, &text, 1, 0, 1);
    hb_buffer_guess_segment_properties(buffer);
    const QByteArray tag = language.toLatin1();
    hb_buffer_set_language(buffer, hb_language_from_string(tag.constData(), int(tag.size())));
    hb_shape(open.shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    // After shaping, codepoint holds a glyph number. A character shaped to several glyphs gives 0,
    // as a missing one does, and Load refuses 0.
    const unsigned glyph = count == 1 ? glyphs[0].codepoint : 0;
    hb_buffer_destroy(buffer);
    return glyph;
}

std::optional<Outline> Glyphs::OutlineOf(const FaceFile& face, unsigned glyph) {
    const FT_Outline* o = fonts_->Load(face, glyph);
    if (!o) return std::nullopt;
    Outline out;
    out.unitsPerEm = fonts_->Face(face).face->units_per_EM;
    for (int i = 0; i < o->n_points; ++i) {
        out.x.push_back(o->points[i].x);
        out.y.push_back(o->points[i].y);
    }
    // Points alone do not fix a shape: the tags tell on-curve points from control points, and each
    // contour entry is the index of its last point.
    out.tags.assign(o->tags, o->tags + o->n_points);
    out.contours.assign(o->contours, o->contours + o->n_contours);
    return out;
}

std::vector<PathStep> Glyphs::PathOf(const FaceFile& face, unsigned glyph) {
    const FT_Outline* o = fonts_->Load(face, glyph);
    if (!o) return {};
    struct Drawing {
        std::vector<PathStep> steps;
        double em;
        void Add(PathStep::Kind kind, std::initializer_list<const FT_Vector*> points) {
            PathStep& step = steps.emplace_back(PathStep{kind, {}});
            // Points become fractions of the em: x 500 in a font of 1000 units gives 0.5.
            for (const FT_Vector* p : points) step.points.insert(step.points.end(), {p->x / em, p->y / em});
        }
    } drawing{{}, double(fonts_->Face(face).face->units_per_EM)};
    FT_Outline_Funcs funcs{};
    // Each callback returns 0 to let FreeType go on; any other value would end the decomposing
    // with an error.
    funcs.move_to = [](const FT_Vector* to, void* d) {
        static_cast<Drawing*>(d)->Add(PathStep::Kind::Move, {to});
        return 0;
    };
    funcs.line_to = [](const FT_Vector* to, void* d) {
        static_cast<Drawing*>(d)->Add(PathStep::Kind::Line, {to});
        return 0;
    };
    funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* d) {
        static_cast<Drawing*>(d)->Add(PathStep::Kind::Quad, {control, to});
        return 0;
    };
    funcs.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* d) {
        static_cast<Drawing*>(d)->Add(PathStep::Kind::Cubic, {first, second, to});
        return 0;
    };
    // FreeType takes the outline as writable, though decomposing writes nothing to it.
    FT_Outline outline = *o;
    if (FT_Outline_Decompose(&outline, &funcs, &drawing) != 0) return {};
    // A member of a local is not moved by itself on return; without std::move the steps would be
    // copied.
    return std::move(drawing.steps);
}

}  // namespace pf::fonts
