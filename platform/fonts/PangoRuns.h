#pragma once
// What passes between the text runs (TextRuns.h) and the module that asks Pango for them
// (PangoRuns.cpp, loaded only when runs are asked for, so that no Pango, GLib or GObject library
// is loaded, relocated or initialised when the window starts). Both sides are built together
// from this header, with the same Qt: the module's one C entry hands over a table of functions
// that take and give Qt types. Nothing of the module throws across it.
#include <fontconfig/fontconfig.h>

#include <QList>
#include <QString>

namespace pf::fonts {

// One run of a Pango layout's line as Pango has it, before the program's names are given to it.
struct PangoRun {
    qsizetype start = 0, length = 0;  // in UTF-16 code units of the text
    QString script;                   // the ISO 15924 code of its script ("Hani", "Zyyy")
    QString language;                 // its language as Pango gave it; empty for none
    QString family, style, file;      // of the font that draws it, its first names; empty for none
    QList<char32_t> missing;          // the characters drawn as hex boxes, in order, once each
};

struct PangoRunsModule {
    // The runs of a text laid out as one Pango layout of the family (a generic one or a face's)
    // at 12 points in the language (a Pango language or a locale name, as Pango reads one), on
    // config, in the order of the text; false with *error set when Pango cannot lay it out.
    bool (*runs)(FcConfig* config, const QString& text, const char* language, const char* family,
                 QList<PangoRun>* runs, QString* error);
};

// The module's entry, and its name to look it up by.
using PangoRunsEntry = const PangoRunsModule* (*)();
inline constexpr const char* kPangoRunsEntry = "pf_pango_runs_module";

}  // namespace pf::fonts
