#pragma once
// What the user's other programs draw a language's text in. They choose fonts with the system's
// rules alone (FONTCONFIG_FILE when set, otherwise fontconfig's default configuration with the
// user's own rules in it), never with the program's, which stand in for the fonts its buttons
// name. For each generic family the choice is the first face, in the system's order for
// FAMILY:lang=LANGUAGE, that has that language's characters of the sample the caller gives
// (Sample.h): ideographs and kana for Japanese, Hangul for Korean, ideographs for the kinds of
// Chinese, Latin letters for the rest. Its language is judged as the faces' of the buttons are
// (FaceLanguage.h).
//
// fontconfig adds the language of the process's locale (FC_LANG, else LC_ALL, LC_CTYPE, LANG),
// read once per process, to every query after the language asked for, and rules that test for
// any language of a query act on it: a language's choices are what programs under the locale
// of the process draw it in. A report of another locale makes them in a process of that locale.
#include <fontconfig/fontconfig.h>

#include <QList>
#include <QStringList>

#include <string>
#include <vector>

#include "fonts/Choice.h"
#include "fonts/Sample.h"

namespace pf::fonts {

// A choice of a face made for another language, where faces made for the language with its
// characters are installed: one a cause search can explain (Cause.h). Where it is in the
// choices, and its face's font file.
struct FlaggedFace {
    qsizetype language = 0, generic = 0;
    QString faceFile;
};

// The choices for each language as fontconfig names it ("ja", "zh-tw", "en") in a configuration
// the caller built and keeps: sans-serif, serif and monospace, in that order, per language; each
// flagged one added to flagged, when given. ChoicesWithCauses (Cause.h) makes them in the
// system's rules, with what put each flagged face first.
QList<QList<DesktopChoice>> DesktopChoices(FcConfig* config, const std::vector<std::string>& languages, const Sample& sample,
                                           QList<FlaggedFace>* flagged = nullptr);

// While one lives, choices are made as under no locale: each query names "und" after the
// language asked for, and fontconfig adds no language of the process's locale to a query that
// names "und". So a language's choice is what a process of that language's own locale makes of
// it, whatever the locale of this process: the font fix judges so, in the window as in the
// command. One thread's: the choices are made on the main thread.
class AsUnderNoLocale {
public:
    AsUnderNoLocale();
    ~AsUnderNoLocale();
    AsUnderNoLocale(const AsUnderNoLocale&) = delete;
    AsUnderNoLocale& operator=(const AsUnderNoLocale&) = delete;
};

// The face (its English family name) the rules of config choose for a language's characters of
// the sample in a generic family, as a choice above has it; empty when no face has them.
std::string ChosenFamily(FcConfig* config, const std::string& language, const std::string& generic, const Sample& sample);

// The choice for one language and generic family in a configuration the caller built and keeps,
// as DesktopChoices makes it.
DesktopChoice ChoiceIn(FcConfig* config, const std::string& language, const std::string& generic, const Sample& sample);

// Of the families made for a choice's language that have its characters of the sample
// (DesktopChoice::installed), the one a rule should put first for it, by these in turn:
//   1. made for the language's own kind of Chinese (Hong Kong's or Traditional for Macau's, a
//      Simplified face for Singapore's) before one made for several kinds alike (WenQuanYi
//      Zen Hei);
//   2. of the choice's generic family, as the rules of config give it (a family they put before
//      that generic family for some language: Noto Serif CJK SC for serif), before one of
//      another;
//   3. made for the language's kind exactly (Hong Kong's for Macau's) before one of a wider kind
//      (Traditional);
//   4. the order of config's rules for the generic family and the language.
// The report flags no choice of a face made for its language. Empty when none of them has the
// characters.
QString FaceForLanguage(FcConfig* config, const DesktopChoice& choice, const Sample& sample);

// Lets go of all fontconfig keeps, in a process that needs no font any more.
void ReleaseSystemRules();

}  // namespace pf::fonts
