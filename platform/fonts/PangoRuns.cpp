// The module that asks Pango how it lays out a text: built apart and loaded by TextRuns.cpp only
// when runs are asked for (docs/performance.md, "Pango out of the window's start-up").
#include "fonts/PangoRuns.h"

#include <pango/pangoft2.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace pf::fonts {
namespace {

template <typename T>
struct Unref {
    void operator()(T* p) const { g_object_unref(p); }
};
template <typename T>
using Object = std::unique_ptr<T, Unref<T>>;
using Description = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;
using Iter = std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)>;

// Font maps that choose faces as a GTK program's do (PangoFT2's: the same fontconfig font map as
// PangoCairo's, without cairo, whose own caches hold fontconfig's patterns to the end of the
// process), on the configuration given rather than the process's current one (which may hold
// the program's own rules): one for each language and family. What a text gets depends on what
// its font map laid out before: Pango looks emoji up in one set of faces whatever the family,
// and an emoji no face has went to the face of the family laid out before; a map of its own for
// each family and language keeps the runs of each text those of a program that draws it alone
// (the tests lay out their texts one after another and compare each with pango-view's). No map
// is cleared: Pango (1.50) sorts faces on a thread of its own, which releases what it sorted for
// a map after the layout that asked has its answer, and clearing the map meanwhile crashes.
class FontMaps {
public:
    explicit FontMaps(FcConfig* config) : config_(config) {}

    ~FontMaps() {
        std::unique_lock lock(mutex_);
        for (auto& [key, map] : maps_) {
            // Data of an object goes last in its finalisation, after Pango's own; a weak
            // reference would be told before.
            g_object_set_data_full(G_OBJECT(map), "pf-finalized", this, Finalized);
            ++alive_;
            lock.unlock();
            g_object_unref(map);  // finalised here, or by Pango's thread once it lets go
            lock.lock();
        }
        finalized_.wait(lock, [&] { return alive_ == 0; });
    }

    PangoFontMap* Get(const std::string& language, const std::string& family) {
        PangoFontMap*& map = maps_[{language, family}];
        if (!map) {
            map = pango_ft2_font_map_new();
            pango_ft2_font_map_set_resolution(PANGO_FT2_FONT_MAP(map), 96, 96);  // as pango-view and GTK's
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config_);
        }
        return map;
    }

    FcConfig* Config() const { return config_; }

private:
    static void Finalized(gpointer self) {
        auto* maps = static_cast<FontMaps*>(self);
        const std::lock_guard lock(maps->mutex_);
        if (--maps->alive_ == 0) maps->finalized_.notify_all();
    }

    FcConfig* config_;
    std::map<std::pair<std::string, std::string>, PangoFontMap*> maps_;
    std::mutex mutex_;
    std::condition_variable finalized_;
    int alive_ = 0;  // maps let go of and not yet finalised
};

// Pango asks some of its questions of fontconfig's current configuration, not its map's: in the
// program's process, which holds the program's own rules, a family's fallback faces (Hangul in
// serif text) followed those rules. The map's configuration is current while a text is laid out,
// and the process's is again after.
class CurrentWhile {
public:
    explicit CurrentWhile(FcConfig* config) : previous_(FcConfigReference(nullptr)) { FcConfigSetCurrent(config); }
    ~CurrentWhile() {
        FcConfigSetCurrent(previous_);
        FcConfigDestroy(previous_);  // the reference taken above; the current one keeps its own
    }
    CurrentWhile(const CurrentWhile&) = delete;
    CurrentWhile& operator=(const CurrentWhile&) = delete;

private:
    FcConfig* previous_;
};

void* Open(FcConfig* config) { return new FontMaps(config); }

void Close(void* maps) { delete static_cast<FontMaps*>(maps); }

QString StringOf(FcPattern* pattern, const char* object) {
    FcChar8* text = nullptr;
    return FcPatternGetString(pattern, object, 0, &text) == FcResultMatch
               ? QString::fromUtf8(reinterpret_cast<const char*>(text))
               : QString();
}

QString ScriptCode(PangoScript script) {
    const guint32 tag = g_unicode_script_to_iso15924(static_cast<GUnicodeScript>(script));
    const char code[] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag)};
    return tag ? QString::fromLatin1(code, 4) : QString();
}

// The characters of a run drawn as one glyph each, with their glyphs: a cluster of one character
// and one glyph (log_clusters are byte offsets into the item's text).
QList<QPair<char32_t, quint32>> SingleGlyphs(const PangoGlyphItem& glyphs, const char* itemText) {
    const PangoGlyphString& g = *glyphs.glyphs;
    const int length = glyphs.item->length;
    QList<QPair<char32_t, quint32>> single;
    for (int i = 0; i < g.num_glyphs; ++i) {
        const int start = g.log_clusters[i];
        int end = length, sharing = 0;
        for (int j = 0; j < g.num_glyphs; ++j) {
            if (g.log_clusters[j] == start) ++sharing;
            if (g.log_clusters[j] > start && g.log_clusters[j] < end) end = g.log_clusters[j];
        }
        const PangoGlyph glyph = g.glyphs[i].glyph;
        if (sharing != 1 || (glyph & PANGO_GLYPH_UNKNOWN_FLAG) || start < 0 || end > length) continue;
        const char* at = itemText + start;
        const gunichar c = g_utf8_get_char(at);
        if (g_utf8_next_char(at) != itemText + end) continue;  // a cluster of several characters
        const QPair<char32_t, quint32> pair{char32_t(c), quint32(glyph)};
        if (!single.contains(pair)) single.append(pair);
    }
    return single;
}

// The run of a layout's line, with its offsets in UTF-16 code units (utf16At[byte]).
PangoRun RunOf(const PangoGlyphItem& glyphs, const std::vector<qsizetype>& utf16At, const char* text) {
    const PangoItem& item = *glyphs.item;
    PangoRun run;
    run.start = utf16At[std::size_t(item.offset)];
    run.length = utf16At[std::size_t(item.offset + item.length)] - run.start;
    run.script = ScriptCode(PangoScript(item.analysis.script));
    if (item.analysis.language) run.language = QString::fromLatin1(pango_language_to_string(item.analysis.language));
    if (item.analysis.font && PANGO_IS_FC_FONT(item.analysis.font)) {
        FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(item.analysis.font));
        run.family = StringOf(pattern, FC_FAMILY);
        run.style = StringOf(pattern, FC_STYLE);
        run.file = StringOf(pattern, FC_FILE);
        FcPatternGetInteger(pattern, FC_INDEX, 0, &run.index);
        run.glyphs = SingleGlyphs(glyphs, text + item.offset);
    }
    // A character no font has is shaped to the unknown glyph, which carries the character.
    for (int i = 0; i < glyphs.glyphs->num_glyphs; ++i) {
        const PangoGlyph glyph = glyphs.glyphs->glyphs[i].glyph;
        if (!(glyph & PANGO_GLYPH_UNKNOWN_FLAG) || glyph == PANGO_GLYPH_INVALID_INPUT) continue;
        const char32_t c = glyph & ~PANGO_GLYPH_UNKNOWN_FLAG;
        if (!run.missing.contains(c)) run.missing.append(c);
    }
    return run;
}

bool Runs(void* maps, const QString& text, const char* language, const char* family, QList<PangoRun>* runs,
          QString* error) {
    try {
        const QByteArray utf8 = text.toUtf8();
        std::vector<qsizetype> utf16At(std::size_t(utf8.size()) + 1, 0);
        for (qsizetype i = 0, units = 0; i < utf8.size(); ++i) {
            const auto byte = static_cast<unsigned char>(utf8[i]);
            if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;  // a lead byte: one or two units
            utf16At[std::size_t(i) + 1] = units;
        }
        PangoFontMap* map = static_cast<FontMaps*>(maps)->Get(language, family);
        const CurrentWhile current(static_cast<FontMaps*>(maps)->Config());
        const Object<PangoContext> context(pango_font_map_create_context(map));
        pango_context_set_language(context.get(), pango_language_from_string(language));
        const Description description(pango_font_description_new(), pango_font_description_free);
        pango_font_description_set_family(description.get(), family);
        pango_font_description_set_size(description.get(), 12 * PANGO_SCALE);
        pango_context_set_font_description(context.get(), description.get());
        const Object<PangoLayout> layout(pango_layout_new(context.get()));
        pango_layout_set_text(layout.get(), utf8.constData(), int(utf8.size()));
        QList<PangoRun> found;
        const Iter iter(pango_layout_get_iter(layout.get()), pango_layout_iter_free);
        do {
            if (const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iter.get()))
                found.append(RunOf(*run, utf16At, utf8.constData()));
        } while (pango_layout_iter_next_run(iter.get()));
        // A line lists its runs left to right; the text's order is the one to report.
        std::stable_sort(found.begin(), found.end(),
                         [](const PangoRun& a, const PangoRun& b) { return a.start < b.start; });
        *runs = std::move(found);
        return true;
    } catch (const std::exception& e) {
        *error = QString::fromLocal8Bit(e.what());
    }
    return false;
}

constexpr PangoRunsModule kModule = {Open, Close, Runs};

}  // namespace
}  // namespace pf::fonts

extern "C" __attribute__((visibility("default"))) const pf::fonts::PangoRunsModule* pf_pango_runs_module() {
    return &pf::fonts::kModule;
}
