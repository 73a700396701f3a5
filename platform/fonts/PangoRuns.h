#pragma once
// What passes between the text runs (TextRuns.h) and the module that asks Pango for them
// (PangoRuns.cpp, loaded only when runs are asked for, so that no Pango, GLib or GObject library
// is loaded, relocated or initialised when the window starts). Both sides are built together
// from this header, with the same Qt: the module's one C entry hands over a table of functions
// that take and give Qt types. Nothing of the module throws across it.
#include <fontconfig/fontconfig.h>

#include <QList>
#include <QPair>
#include <QString>

namespace pf::fonts {

// One run of a Pango layout's line as Pango has it, before the program's names are given to it.
struct PangoRun {
    qsizetype start = 0, length = 0;  // in UTF-16 code units of the text
    QString script;                   // the ISO 15924 code of its script ("Hani", "Zyyy")
    QString language;                 // its language as Pango gave it; empty for none
    QString family, style, file;      // of the font that draws it, its first names; empty for none
    int index = 0;                    // that face's index in its file
    // Each character the run draws as one glyph of its own, with that glyph as shaped (a face's
    // own rules for the run's language may have chosen another form than its character map's),
    // once each, in the order of the run's glyphs.
    QList<QPair<char32_t, quint32>> glyphs;
    QList<char32_t> missing;          // the characters drawn as hex boxes, in order, once each
};

struct PangoRunsModule {
    // Font maps on config (each keeps a reference to it), to lay out texts with.
    void* (*open)(FcConfig* config);
    // Lets go of them, and returns once Pango has finalised every one (its fontconfig thread
    // holds a map while it still sorts faces for it), so that nothing of them runs after.
    void (*close)(void* maps);
    // The runs of a text laid out as one Pango layout of the family (a generic one or a face's)
    // at 12 points in the language (a Pango language or a locale name, as Pango reads one), in
    // the order of the text; false with *error set when Pango cannot lay it out.
    bool (*runs)(void* maps, const QString& text, const char* language, const char* family,
                 QList<PangoRun>* runs, QString* error);
};

// The module's entry, and its name to look it up by.
using PangoRunsEntry = const PangoRunsModule* (*)();
inline constexpr const char* kPangoRunsEntry = "pf_pango_runs_module";

}  // namespace pf::fonts
