#pragma once
// The report's JSON, written and read back side by side. The reader is strict: what it reads is
// a report made in another process, or a file written earlier and given back to compare
// against. Everything read is outside input, so nothing is taken on trust: the size is capped,
// the nesting is capped (Qt's JSON parser refuses documents nested deeper than 1024), the format
// version must be one this program reads (kOldestFormatVersion to Report::kFormatVersion), and
// every field the report is made of must be there with its type. Fields that are only
// renderings of the others ("lines", a note's "text", "missing_characters", "missing_by_script",
// a run's "other_language") are not read, and fields this program does not know are ignored, so
// a later version may add some. A desktop choice's "cause" came later: a report without it
// reads as one with none; so did a locale's "runs" and "uncovered", read as none when absent, the
// forms' fields of runs and choices (other_forms, same_forms, own_faces, a run's or choice's
// face's index and a choice's file), read as empty, and the report's
// "text", the user's own: a report without it is one of the sample, and one with it is read to
// the rules the text was given by (UserText.h).
//
// A failure throws Exception with one line saying what is wrong and where: the parser's error
// and its byte offset, or the field's path, e.g.
//   locales[2].buttons[0].faces[1].glyphs: expected a number
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <string>

#include "report/Report.h"

namespace pf::report {

// The same as one JSON document (read back by ReadReport below). Names and layout are
// documented in the manual page and stay stable; a change of layout changes kFormatVersion. Its
// texts ("lines", a note's "text") are English whatever the user's language, so that reports
// compare across machines.
QJsonObject Json(const Report& report);
// Its parts, as the report's JSON has them.
QJsonObject Json(const ButtonReport& button);
QJsonObject Json(const FaceUse& face);
QJsonObject Json(const LanguageNote& note);
QJsonObject Json(const CodePageUse& codePage);
QJsonObject Json(const CodePageOrigin& origin);
QJsonObject Json(const DesktopChoice& choice);
QJsonObject Json(const ChoiceCause& cause);
QJsonObject Json(const FormsFace& face);
QJsonValue Json(const std::optional<fonts::Mending>& fix);  // null when not judged
QJsonObject Json(const TextRun& run);
QJsonObject Json(const ProgramRuns& runs);
QJsonObject Json(const Uncovered& uncovered);
// A name as the JSON writes it, the report's and the comparison's: null when there is none.
QJsonValue OrNull(const QString& text);

// Characters as the JSON lists them: a string each.
QJsonArray CharacterList(const QList<char32_t>& characters);


// The largest report read. A report of the sample under the eight locales of "all" takes some
// hundreds of kilobytes; the largest the program writes, kMaxReportLocales locales with a text
// of the most characters each in a run of its own (a face apart from its neighbours'), some 45
// MB with the tests' font paths: a reader of this many bytes reads any of them.
inline constexpr qsizetype kMaxReportBytes = 64 * 1024 * 1024;

// The most locales one report may hold: each is reported in a process of its own, all at once.
inline constexpr qsizetype kMaxReportLocales = 32;

// The earliest format version ReadReport reads: a report written by 1.1.0 and kept to compare
// against. Version 1 wrote a code page's origin as Origin() words it in English
// ("LANG=ja_JP.UTF-8", "no locale set", "the program's own choice"), read back as such for it
// alone.
inline constexpr int kOldestFormatVersion = 1;

// Whether name is a locale name: language[_territory][.codeset][@modifier], C or POSIX. A
// report's locales are set as LANG when it is made again, so no other text may be.
bool IsLocaleName(const QString& name);

// A report from its JSON, as Json() wrote it.
// Where a report comes from: a file from outside (--compare's), or a process of the program's
// own, which sends the system's names as the system has them.
enum class ReportSource { File, OwnProcess };

Report ReadReport(const QByteArray& json, ReportSource source = ReportSource::File);

// A locale's runs from their JSON, an array of Json(const ProgramRuns&) as a locale's "runs"
// holds it (what a process of another locale sends back); read as strictly, the path in a
// failure beginning with "runs".
QList<ProgramRuns> ReadProgramRuns(const QByteArray& json, ReportSource source = ReportSource::OwnProcess);

// The bytes of a file by the bytes of its name ("-": standard input), read in chunks and refused once there are more
// than kMaxReportBytes of them (a device that never ends, such as /dev/zero, included). The
// message does not name the file: the caller does.
QByteArray ReadReportFile(const std::string& path);

}  // namespace pf::report
