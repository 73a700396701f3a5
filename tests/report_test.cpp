// The report as data and its renderings, and the command line that asks for it: no window, no
// fonts. The words of each rendering are pinned here alone (Wording); what the reports hold on
// real fonts is pinned, as data, in font_report_test.cpp.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <fstream>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "report/Report.h"
#include "report/ReportJson.h"
#include "cli/CommandLine.h"
#include "cli/PictureCommand.h"
#include "cli/ReportCommand.h"
#include "l10n/Translations.h"
#include "system/Exception.h"

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace, where QString lives; inside the unnamed namespace below it would not be found.
// Without it a failed comparison would print a QString as a container, one UTF-16 unit after
// another, instead of readable text in quotes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using namespace pf::qt;
using namespace pf::cli;
using namespace pf::report;
using pf::CodePageOrigin;
using Kind = CodePageOrigin::Kind;
using pf::l10n::Catalogue;
using pf::fonts::Mending;

// Turns a space-separated list into one QString per character, the form in which faces, notes and
// missing characters are held. "한 글" gives two items. A character beyond the BMP such as U+13000
// stays one item of two UTF-16 units, because the split is at spaces and not at units. Doubled or
// outer spaces leave no empty items, and a space itself can't be listed this way.
QStringList Chars(const char* utf8) { return QString::fromUtf8(utf8).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// A button of every kind of line: a stand-in, faces with and without characters outside ASCII,
// missing characters, notes of each script, and a narrow caption.
ButtonReport EveryLine() {
    ButtonReport b;
    b.name = "TntButton1";
    b.className = "TTntButton";
    // U+13000 is written as an escape, since few editors have a glyph for it. It is the character
    // listed as missing below, so the caption and the missing list tell of the same text.
    b.caption = QString::fromUtf8("TTntButton - 한글 English 漢字 あずまんが\U00013000  (Tahoma)");
    b.font = "Tahoma";
    b.standIn = "DejaVu Sans";
    // Each face is family, style, language, source of the language, glyphs, glyphs that are ASCII,
    // and the characters outside ASCII. The three faces bring out three wordings: 33 of 33 is "33
    // glyphs, all ASCII"; 9 with 0 ASCII lists the characters alone; 2 with 1 ASCII is "2 glyphs:
    // 漢 and 1 ASCII". An empty language leaves out the parenthesis after the style, and is null in
    // the JSON.
    b.faces = {{"DejaVu Sans", "Book", "", "", 33, 33, {}},
               {"WenQuanYi Zen Hei", "Regular", "zh", "lists", 9, 0, Chars("한 글 漢 字 あ ず ま ん が")},
               {"Noto Sans CJK JP", "Regular", "ja", "code_pages", 2, 1, Chars("漢")}};
    // One missing character gives the singular "has 1 character", and, when characters are named,
    // a second line with its script and its name.
    b.missing = Chars("\U00013000");
    // A note is the script, its characters, the language of the face and the language wanted.
    // Hangul and kana are said to be in a face "not a Korean one" or "not a Japanese one";
    // ideographs get the longer sentence about the locale and forms that may differ. The note with
    // 漢 alone is there for the singular: "is drawn" and "its form", against "are drawn" and "their
    // forms".
    b.notes = {{"Hangul", Chars("한 글"), "zh", "ko"},
               {"ideographs", Chars("漢 字"), "zh", "ja"},
               {"ideographs", Chars("漢"), "zh-Hans", "zh-Hant"},
               {"kana", Chars("あ ず ま ん が"), "zh", "ja"}};
    // The code page, where it came from and how many characters of the caption it could not hold.
    // A button without this optional part has no code page line, and null in the JSON.
    b.narrow = CodePageUse{932, {Kind::Variable, "LANG", "ja_JP.UTF-8"}, 1};
    return b;
}

// Two locales that most tests below start from. The first has two buttons, two choices, two groups
// of runs and two uncovered entries; the second, with no locale set, has one button and nothing
// else. The damage cases and the version 1 sample address its parts by position, such as
// locales[0].desktop[1], so reordering or removing a part here changes what those paths reach. The
// user's text is left unset.
Report Sample() {
    Report report;
    // In order: program, its version, Qt, fontconfig, FreeType, window system, scale. The text's
    // head and the top-level keys of the JSON are pinned to these very strings.
    report.environment = {"captiontest", "1.0.0", "6.4.2", "2.14.1", "2.12.1", "X11", 1.5};
    // The same button under another name and class. The caption still begins with "TTntButton",
    // and that is what the text shows after "Button1:", so the heading is made of the name and the
    // caption, not the class.
    ButtonReport standard = EveryLine();
    standard.name = "Button1";
    standard.className = "TButton";
    ButtonReport plain;
    plain.name = "TntButton2";
    plain.className = "TTntButton";
    plain.caption = "TTntButton - x  (Arial)";
    plain.font = "Arial";
    // Installed, with no faces, notes or code page, so this button renders as the single line
    // "Arial is installed". It shows that empty parts bring no lines of their own.
    plain.installed = true;
    // In order: language, generic family, family, style, the face's language, its source, whether
    // the face is made for another language, and the installed faces made for the language asked
    // for. The flag is what allows this choice a cause; the reader refuses one on a choice without
    // the flag.
    DesktopChoice chinese{"ja", "sans-serif", "WenQuanYi Zen Hei", "Regular", "zh", "lists", true, {"IPAGothic", "IPAPGothic"}};
    // Characters drawn in the other language's forms. They are held as code points, unlike the
    // strings of a button's faces, so one item is one character even beyond the BMP.
    chinese.otherForms = {U'漢', U'字'};
    // Faces that would draw those characters in the language's own forms: family, style, file,
    // index in the file, characters. The reader holds these to the list above: each character must
    // be among the other forms, and in no more than one of the faces.
    chinese.ownFaces = {{"IPAGothic", "Regular", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", 0, {U'漢', U'字'}}};
    chinese.file = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
    // The chosen face's file and the package that owns it, then the rules files that put it first.
    // A rules file is its path, its package and whether it is the user's. Two files give "together
    // put", and the reader takes no more than two. As the second is the user's, the closing line
    // says to change it there instead of offering --fix-fonts.
    chinese.cause = ChoiceCause{"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "fonts-wqy-zenhei",
                                {{"/etc/fonts/conf.d/64-wqy-zenhei.conf", "fonts-wqy-zenhei", false},
                                 {"/home/u/.config/fontconfig/fonts.conf", "", true}}};
    // An empty family stands for no face at all. The text then says "no installed face has its
    // characters", and family, style and the face's language are null in the JSON.
    const DesktopChoice none{"ja", "monospace", "", "", "", "", false, {}};
    // The second locale has an empty name and an origin of no locale set, which the text shows as
    // "locale: not set". With neither choices nor runs it has no "other programs" heading either.
    report.locales = {{"ja_JP.UTF-8", {Kind::Variable, "LANG", "ja_JP.UTF-8"}, "ja", 932, {standard, plain}, {chinese, none}},
                      {"", {Kind::NoneSet, {}, {}}, "en", 1252, {plain}, {}}};
    // Other programs' runs: kana in a Chinese face, Latin letters the locale gives a CJK face,
    // characters no face has (which Pango gives the first face, drawing boxes); and the same
    // text under no locale.
    const QString zen = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
    // A run's start counts UTF-16 units from the start of the text, and each run must begin where
    // the one before ends: "あず " is 3 units, so "English " starts at 3, and its 8 units put "ไทย"
    // at 11. The Thai run names DejaVu Sans but misses all its characters, and is told as "in no
    // face". The second group leaves out the optional runs under no locale.
    report.locales[0].runs = {
        {"sans-serif",
         {{"あず ", 0, "Hiragana", "ja-jp", "WenQuanYi Zen Hei", "Regular", zen, "zh", "lists", {}, {U'あ', U'ず'}, {}, 0,
           {{"Noto Sans CJK JP", "Regular", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, {U'あ'}}}},
          {"English ", 3, "Latin", "en", "WenQuanYi Zen Hei", "Regular", zen, "zh", "lists", {}},
          {"ไทย", 11, "Thai", "th", "DejaVu Sans", "Book", "/usr/share/fonts/dejavu/DejaVuSans.ttf", "", "", {0x0E44, 0x0E17, 0x0E22}}},
         QList<TextRun>{{"あず ", 0, "Hiragana", "c", "WenQuanYi Zen Hei", "Regular", zen, "zh", "lists", {}},
                        {"English ", 3, "Latin", "c", "DejaVu Sans", "Book", "/usr/share/fonts/dejavu/DejaVuSans.ttf", "", "", {}},
                        {"ไทย", 11, "Thai", "c", "DejaVu Sans", "Book", "/usr/share/fonts/dejavu/DejaVuSans.ttf", "", "", {0x0E44, 0x0E17, 0x0E22}}}},
        {"monospace", {{"あず English ไทย", 0, "Hiragana", "ja-jp", "", "", "", "", "", {0x3042}}}}};
    // What no installed face covers, with one package and with several.
    report.locales[0].uncovered = {{"th", {}, {"fonts-thai-tlwg"}}, {{}, "Hangul", {"fonts-nanum", "fonts-noto-cjk"}}};
    return report;
}

// Made anew from Sample() at each call, so a test may change what it gets without touching
// another's. QJsonObject keeps its keys sorted, so the bytes don't depend on the order in which
// fields are written.
QByteArray SampleJson() { return QJsonDocument(Json(Sample())).toJson(); }

// A report in which every field of every part holds something other than what the part holds
// when default-constructed: optionals set, lists not empty, flags raised, counts above 0. (The
// first run of a list must begin at 0; the second does not.) Its values need not make sense
// together, only be read back.
Report Full() {
    // Two font files, so that the face a run is in and the face offered in its place have
    // different paths. Swapping the two on reading would then be seen.
    const QString zen = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
    const QString noto = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    ButtonReport button;
    button.name = "Button1";
    button.className = "TButton";
    button.caption = QString::fromUtf8("TButton - 漢字 あず  (Tahoma)");
    button.font = "Tahoma";
    button.installed = true;
    button.standIn = "DejaVu Sans";
    // Glyphs and ASCII glyphs differ, 9 and 5, so that reading one count into the other can't pass
    // for a correct reading.
    button.faces = {{"Noto Sans CJK JP", "Regular", "ja", "names", 9, 5, Chars("漢 字")}};
    button.missing = Chars("ず");
    button.notes = {{"ideographs", Chars("漢"), "zh", "ja"}};
    // LC_CTYPE here, where the locale's own origin below is LANG: the two origins have the same
    // shape in the JSON and only their content tells them apart.
    button.narrow = CodePageUse{932, {Kind::Variable, "LC_CTYPE", "ja_JP.UTF-8"}, 2};
    button.formCaption = QString::fromUtf8("漢字 あず");  // not in the JSON

    // The flag for another language's face is raised for more than being different from its
    // default: the reader takes a cause or a --fix-fonts verdict only on a choice that has it.
    DesktopChoice choice{"ja", "serif", "WenQuanYi Zen Hei", "Sharp", "zh", "code_pages", true, {"Noto Serif CJK JP"}};
    // Other forms and same forms share no character, as the reader refuses one that is in both.
    choice.otherForms = {U'漢'};
    choice.sameForms = {U'あ'};
    // The own face stands for 漢, which is among the other forms, as it must be. Its index 3 is
    // neither 0 nor the choice's own index 2 set below, so a mix-up between them would show.
    choice.ownFaces = {{"Noto Serif CJK JP", "Bold", "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 3, {U'漢'}}};
    choice.file = zen;
    choice.index = 2;
    choice.formsByScript = true;
    // After the files come the number of rules files searched, 7, and whether the search stopped
    // early. A rules file with a package and the user's flag both set is no likely find, but it
    // moves both fields off their defaults in one item.
    choice.cause = ChoiceCause{zen, "fonts-wqy-zenhei", {{"/home/u/.config/fontconfig/fonts.conf", "captiontest", true}}, 7, true};
    // The verdict, the family a rule would prefer and the files it speaks of. All three are set,
    // so that none of them can be dropped unseen. The run below gets another verdict, which keeps
    // the two apart.
    choice.mending = Mending{Mending::Verdict::UsersRule, "Noto Serif CJK JP", {"/home/u/.config/fontconfig/fonts.conf"}};

    // The opening run has to start at 0 and leaves several lists empty. The walk over the JSON
    // joins what all runs hold, so the kana run after it makes up for those defaults.
    const TextRun kanji{"漢字 ", 0, "Han", "ja-jp", "Noto Sans CJK JP", "Regular", noto, "ja", "lists", {}};
    // Starts at 3, the length of "漢字 " in UTF-16 units. After the missing characters come the
    // other forms, the same forms, the index in the file, the own faces and the flag for a
    // judgement by script alone. あ and ず are split between the two lists of forms, and the own
    // face is for あ, the one in other forms.
    TextRun kana{"あず", 3, "Hiragana", "ja-jp", "WenQuanYi Zen Hei", "Regular", zen, "zh", "coverage", {U'ず'},
                 {U'あ'}, {U'ず'}, 2, {{"Noto Sans CJK JP", "Regular", noto, 1, {U'あ'}}}, true};
    // This run may carry a verdict, since it is Japanese text in a Chinese face. The reader
    // refuses one on a run that is not flagged so.
    kana.mending = Mending{Mending::Verdict::Outranked, "Noto Sans CJK JP", {"/etc/fonts/conf.d/99-late.conf"}};
    // Two fields are changed in the copy, so that the runs under no locale differ from those under
    // the locale. Were both lists the same, a reader that filled one from the other would go
    // unnoticed.
    TextRun kanjiWithout = kanji;
    kanjiWithout.language = "c";
    kanjiWithout.family = "Noto Sans CJK SC";
    // The runs under no locale are optional, and the explicit list type marks them as present.
    // Left out, they would be null in the JSON and the walk would never enter them.
    const ProgramRuns runs{"monospace", {kanji, kana}, QList<TextRun>{kanjiWithout, kana}};

    Report report;
    report.environment = {"captiontest", "1.1.0", "6.4.2", "2.14.1", "2.12.1", "X11", 1.5};
    // The user's own text, also optional: a report without it writes no "text" key at all, so the
    // key exists only because of this line.
    report.text = QString::fromUtf8("漢字 あず");
    // Of the uncovered entries one has a language and the other a script, because the reader
    // refuses an entry with both or neither. Together they take each key of that part off its
    // default.
    report.locales = {{"ja_JP.UTF-8", {Kind::Variable, "LANG", "ja_JP.UTF-8"}, "ja", 932, {button}, {choice}, {runs},
                       {{"th", {}, {"fonts-thai-tlwg"}}, {{}, "Hangul", {"fonts-nanum", "fonts-noto-cjk"}}}}};
    return report;
}

// What each part of the report's JSON writes when default-constructed, by where the JSON has the
// part ("[]": an item of a list).
QMap<QString, QJsonObject> DefaultParts() {
    // A locale's defaults, and below them a rules file's, are taken from the JSON of a whole that
    // holds just one of them, at index 0.
    Report oneLocale;
    oneLocale.locales = {LocaleReport{}};
    ChoiceCause oneFile;
    oneFile.files = {RulesFile{}};
    // A type that sits in several places is listed once for each, because Walk looks a part up by
    // where it is. The optional parts are listed as if present: a default choice writes null for
    // its cause, and there would be no keys to compare with. The verdict goes through an optional
    // for the same reason, which makes toObject() give its keys. A part added to the report needs
    // a line here, or Walk names it as having no default.
    return {{"", Json(Report{})},
            {"locales[]", Json(oneLocale)["locales"][0].toObject()},
            {"locales[].buttons[]", Json(ButtonReport{})},
            {"locales[].buttons[].faces[]", Json(FaceUse{})},
            {"locales[].buttons[].language_notes[]", Json(LanguageNote{})},
            {"locales[].buttons[].code_page", Json(CodePageUse{})},
            {"locales[].buttons[].code_page.origin", Json(CodePageOrigin{})},
            {"locales[].origin", Json(CodePageOrigin{})},
            {"locales[].desktop[]", Json(DesktopChoice{})},
            {"locales[].desktop[].own_faces[]", Json(FormsFace{})},
            {"locales[].desktop[].cause", Json(ChoiceCause{})},
            {"locales[].desktop[].cause.files[]", Json(oneFile)["files"][0].toObject()},
            {"locales[].desktop[].fix", Json(std::optional(Mending{})).toObject()},
            {"locales[].runs[]", Json(ProgramRuns{})},
            {"locales[].runs[].runs[]", Json(TextRun{})},
            {"locales[].runs[].runs[].own_faces[]", Json(FormsFace{})},
            {"locales[].runs[].runs[].fix", Json(std::optional(Mending{})).toObject()},
            {"locales[].runs[].without_locale[]", Json(TextRun{})},
            {"locales[].runs[].without_locale[].own_faces[]", Json(FormsFace{})},
            {"locales[].runs[].without_locale[].fix", Json(std::optional(Mending{})).toObject()},
            {"locales[].uncovered[]", Json(Uncovered{})}};
}

// What the JSON writes that only renders the fields (ReportJson.h), and the layout's version: not
// fields of the report.
const QStringList kNotFields = {"format_version",
                                "missing_characters",
                                "summary",
                                "locales[].buttons[].lines",
                                "locales[].buttons[].missing_by_script",
                                "locales[].buttons[].language_notes[].text",
                                "locales[].desktop[].lines",
                                "locales[].runs[].lines",
                                "locales[].runs[].runs[].other_language",
                                "locales[].runs[].without_locale[].other_language"};

// A path of the JSON ("locales[0].buttons[2].lines[1]") as where it is ("locales[].buttons[].lines[]").
QString Pattern(const QString& path) {
    // Static, so that the expression is compiled once and not for each path. QString::replace
    // changes the string it is called on, hence the copy of the argument below.
    static const QRegularExpression index("\\[\\d+\\]");
    return QString(path).replace(index, "[]");
}

// Whether what is at a pattern is, or is part of, one of kNotFields.
bool NotAField(const QString& pattern) {
    // The '.' and '[' after the name keep the match to whole keys: "summary.missing" and
    // "locales[].buttons[].lines[]" are parts of a listed name, while a key that merely begins
    // with the same letters, such as "summary_of", would still count as a field.
    return std::any_of(kNotFields.begin(), kNotFields.end(), [&](const QString& n) {
        return pattern == n || pattern.startsWith(n + '.') || pattern.startsWith(n + '[');
    });
}

// Walks a report's JSON: for each key of each part, by where it is ("locales[].buttons[].font"),
// whether some value of it differs from what a default-constructed part writes there.
void Walk(const QJsonValue& value, const QString& at, const QMap<QString, QJsonObject>& defaults,
          QMap<QString, bool>& differs) {
    // Items share one path ending in "[]", whatever their index, so what they hold is joined under
    // the same keys. An empty list visits nothing; that it is empty was noticed by the object
    // around it, which compares the list as a whole.
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) Walk(item, at + "[]", defaults, differs);
        return;
    }
    // Strings, numbers, flags and null stop here. The object that holds them has compared them
    // already.
    if (!value.isObject()) return;
    const auto part = defaults.find(at);
    // An object at a path DefaultParts() doesn't know is recorded as not differing. It then turns
    // up in the list of AtTheirDefaults() under this odd name, and the test that expects that list
    // to be empty fails with the path in its message.
    if (part == defaults.end()) {
        differs[at + " (a part with no default to compare with)"] = false;
        return;
    }
    // Goes over the keys twice: first those a default part writes, to catch one this object lacks,
    // then those the object has, to compare each with its default.
    const QJsonObject object = value.toObject();
    // A key that is absent can't be compared below, so it is marked here as holding nothing of its
    // own. A field that stops being written for some values is listed by this, and not passed
    // over.
    for (const QString& key : part->keys())
        if (!object.contains(key)) differs[at.isEmpty() ? key : at + '.' + key] = false;
    // The root has the empty path, so its keys stand without a leading dot: "text", but
    // "locales[].text".
    for (auto field = object.begin(); field != object.end(); ++field) {
        const QString key = at.isEmpty() ? field.key() : at + '.' + field.key();
        // Skipping also keeps the walk from going into the part, so a rendering such as "summary"
        // needs no entry among the defaults.
        if (NotAField(key)) continue;
        // One item that differs is enough, whatever the others hold. The start of the runs in
        // Full() shows it: 0 in the first run is the default, 3 in the second is not, and the key
        // counts as differing. For a key no default part writes, such as "text", the default is
        // undefined, and a written value differs from that.
        differs[key] = differs.value(key) || field.value() != part->value(field.key());
        Walk(field.value(), key, defaults, differs);
    }
}

// The keys of a report's JSON that hold, wherever they are, what a default-constructed part
// writes: a field the reader left out would come back unnoticed there.
QStringList AtTheirDefaults(const QJsonObject& json) {
    // A QMap, so the keys come back in sorted order and a failure lists them the same way at each
    // run. An empty result means that each key found held, at least in one place, something else
    // than its default.
    QMap<QString, bool> differs;
    Walk(json, QString(), DefaultParts(), differs);
    QStringList same;
    for (auto key = differs.begin(); key != differs.end(); ++key)
        if (!key.value()) same << key.key();
    return same;
}

// Where two JSON documents differ: each path, with the value on each side (absent: undefined).
void Diff(const QJsonValue& a, const QJsonValue& b, const QString& at, QStringList& out) {
    // Compares over the keys of both sides. A key only one side has gives undefined on the other,
    // falls through to the last branch and is written as "undefined -> value" or the reverse.
    // Going down to the smallest unequal values keeps a failure to a few paths, where comparing
    // the whole documents would print both.
    if (a.isObject() && b.isObject()) {
        QStringList keys = a.toObject().keys() + b.toObject().keys();
        keys.removeDuplicates();
        for (const QString& key : keys)
            Diff(a.toObject().value(key), b.toObject().value(key), at.isEmpty() ? key : at + '.' + key, out);
    } else if (a.isArray() && b.isArray() && a.toArray().size() == b.toArray().size()) {
        // Lists are compared item by item only when they have the same length. With another length
        // the whole lists are shown, as item numbers would no longer speak of the same things.
        for (qsizetype i = 0; i < a.toArray().size(); ++i) Diff(a[i], b[i], QStringLiteral("%1[%2]").arg(at).arg(i), out);
    } else if (a != b) {
        // QJsonDocument holds only an object or an array at its top, so a single value is put in
        // an array and the two brackets are cut off again: ["a"] becomes "a" with its quotes.
        // Undefined has no JSON text and is named in words.
        const auto shown = [](const QJsonValue& v) {
            return v.isUndefined() ? QStringLiteral("undefined")
                                   : QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
        };
        out << at + ": " + shown(a) + " -> " + shown(b);
    }
}
QStringList Diff(const QJsonObject& a, const QJsonObject& b) {
    // Starts the walk at the root with an empty path and hands back what it collects. An empty
    // list means the documents are equal.
    QStringList out;
    Diff(a, b, QString(), out);
    return out;
}

// The report made in another process reaches this one as JSON: nothing may be lost on the way.
// Every field written holds something other than its default, so a field written and not read
// (or read into another) comes back as another report, and as other JSON.
TEST(ReportJson, EveryFieldWrittenIsReadBack) {
    // The checks build on each other. First the report must have no field at its default, since a
    // reader that ignored such a field would give the same value back by luck. Only then does an
    // equal result after writing and reading prove that the field was read.
    const Report full = Full();
    const QJsonObject json = Json(full);
    EXPECT_EQ(AtTheirDefaults(json), QStringList());
    // A check of the walk itself: Sample() leaves the number of files searched at 0, so the walk
    // must name that key. If it named nothing whatever it was given, the line above would pass
    // without meaning anything.
    EXPECT_TRUE(AtTheirDefaults(Json(Sample())).contains("locales[].desktop[].cause.searched"));  // as the sample leaves it

    const Report back = ReadReport(QJsonDocument(json).toJson());
    // Compared as JSON first, because Diff names the path and both values where something got
    // lost.
    EXPECT_EQ(Diff(json, Json(back)), QStringList());
    Report expected = full;
    // The form's caption is not written to the JSON and so comes back empty. It is cleared in what
    // is expected, and everything else has to match.
    expected.locales[0].buttons[0].formCaption.clear();
    // Comparing the reports themselves sees what the JSON can't: a field that is never written
    // would be absent from both documents above, but would differ here.
    EXPECT_TRUE(back == expected);

    // A locale's runs alone, as a process of another locale sends them back.
    QJsonArray runs;
    // ReadProgramRuns() takes a bare array of groups and not a whole report, so the array is put
    // together by hand from the JSON of each group.
    for (const ProgramRuns& r : full.locales[0].runs) runs.append(Json(r));
    EXPECT_EQ(ReadProgramRuns(QJsonDocument(runs).toJson()), full.locales[0].runs);
}

// The sample, read back, renders as it was made.
TEST(Report, TheTextRendersEveryPart) {
    // The report as made and as read back must be equal and must give the same text, so nothing
    // the text needs is left behind in the process that made the report.
    const Report report = Sample();
    const Report back = ReadReport(SampleJson());
    EXPECT_EQ(back, report);
    EXPECT_TRUE(Sample().Missing());
    EXPECT_EQ(Text(back), Text(report));

    // Clears the missing characters of the buttons alone. The runs of the first locale still list
    // ไ, ท and ย, yet Missing() and the JSON's flag turn false: only the buttons' characters count
    // for them.
    Report complete = report;
    for (LocaleReport& l : complete.locales)
        for (ButtonReport& b : l.buttons) b.missing.clear();
    EXPECT_FALSE(complete.Missing());
    EXPECT_FALSE(Json(complete)["missing_characters"].toBool());
}

// The words of each rendering, in English and in Japanese, of reports made by hand: the one place
// the tests pin the report's sentences. Every other test checks what a report holds.
const Catalogue& Japanese() { return Catalogue::Of("ja"); }

// Lines are compared as one string, so a failure shows the whole text and a line too many or too
// few is seen as well as a changed word.
QString Joined(const QStringList& lines) { return lines.join('\n'); }

// Each case is rendered in both languages from one report. The cases after the full button take
// what it can't show: a font that is installed, none at all, and code pages that come from no
// variable.
TEST(Wording, ButtonLines) {
    ButtonReport installed;
    installed.font = "Tahoma";
    installed.installed = true;
    // A single glyph, for the singular: "1 glyph, all ASCII", against "33 glyphs, all ASCII"
    // above. In Japanese the counter stays the same.
    installed.faces = {{"Tahoma", "Regular", "", "", 1, 1, {}}};
    ButtonReport nothing;  // no font at all on the machine
    nothing.font = "Arial";
    // The two origins that have no variable and no value. They are worded "from no locale set" and
    // "from the program's own choice". The counts 9 and 0 also pin that the plural is used for 0
    // and that the code page line is there even when nothing was lost.
    ButtonReport origins = nothing;  // a code page of no locale, and the program's own
    origins.narrow = CodePageUse{1252, {Kind::NoneSet, {}, {}}, 9};
    ButtonReport program = nothing;
    program.narrow = CodePageUse{949, {Kind::Program, {}, {}}, 0};
    // The naming is a column because it changes what is said of missing characters. By name,
    // U+13000 gets a line with its script and "EGYPTIAN HIEROGLYPH A001"; by code point that line
    // is left out, while "no installed font has 1 character" with the code point stays. The other
    // lines are the same in the two cases.
    const struct {
        const char* what;
        ButtonReport report;
        Naming naming;
        const char* english;
        const char* japanese;
    } cases[] = {
        {"every kind of line", EveryLine(), Naming::ByName,
         "Tahoma is not installed; DejaVu Sans stands in for it\n"
         "DejaVu Sans Book: 33 glyphs, all ASCII\n"
         "WenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\n"
         "Noto Sans CJK JP Regular (Japanese): 2 glyphs: 漢 and 1 ASCII\n"
         "no installed font has 1 character: 𓀀 (U+13000)\n"
         "Egyptian_Hieroglyphs script: U+13000 EGYPTIAN HIEROGLYPH A001\n"
         "한 글 are drawn in a Chinese face, not a Korean one\n"
         "漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese "
         "ones\n"
         "漢 is drawn in a Simplified Chinese face under a Traditional Chinese locale; its form may not be "
         "the Traditional Chinese one\n"
         "あ ず ま ん が are drawn in a Chinese face, not a Japanese one\n"
         "code page 932, from LANG=ja_JP.UTF-8; 1 character it could not hold",
         "Tahoma はインストールされていません。代わりに DejaVu Sans を使います\n"
         "DejaVu Sans Book: グリフ 33 個、すべて ASCII\n"
         "WenQuanYi Zen Hei Regular（中国語）: グリフ 9 個: 한 글 漢 字 あ ず ま ん が\n"
         "Noto Sans CJK JP Regular（日本語）: グリフ 2 個: 漢、ASCII 1 個\n"
         "インストール済みのどのフォントにもない文字 1 個: 𓀀（U+13000）\n"
         "Egyptian_Hieroglyphs スクリプトの文字: U+13000 EGYPTIAN HIEROGLYPH A001\n"
         "한 글 は韓国語用ではなく中国語用の書体で描画されています\n"
         "日本語ロケールですが、漢 字 は中国語用の書体で描画されています。字形が日本語のものと異なる場合があります\n"
         "繁体字中国語ロケールですが、漢 は簡体字中国語用の書体で描画されています。字形が繁体字中国語のものと異なる場合があります\n"
         "あ ず ま ん が は日本語用ではなく中国語用の書体で描画されています\n"
         "コードページ 932（LANG=ja_JP.UTF-8）、表せなかった文字 1 個"},
        {"every kind of line, characters by code point only", EveryLine(), Naming::ByCodePoint,
         "Tahoma is not installed; DejaVu Sans stands in for it\n"
         "DejaVu Sans Book: 33 glyphs, all ASCII\n"
         "WenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\n"
         "Noto Sans CJK JP Regular (Japanese): 2 glyphs: 漢 and 1 ASCII\n"
         "no installed font has 1 character: 𓀀 (U+13000)\n"
         "한 글 are drawn in a Chinese face, not a Korean one\n"
         "漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese "
         "ones\n"
         "漢 is drawn in a Simplified Chinese face under a Traditional Chinese locale; its form may not be "
         "the Traditional Chinese one\n"
         "あ ず ま ん が are drawn in a Chinese face, not a Japanese one\n"
         "code page 932, from LANG=ja_JP.UTF-8; 1 character it could not hold",
         "Tahoma はインストールされていません。代わりに DejaVu Sans を使います\n"
         "DejaVu Sans Book: グリフ 33 個、すべて ASCII\n"
         "WenQuanYi Zen Hei Regular（中国語）: グリフ 9 個: 한 글 漢 字 あ ず ま ん が\n"
         "Noto Sans CJK JP Regular（日本語）: グリフ 2 個: 漢、ASCII 1 個\n"
         "インストール済みのどのフォントにもない文字 1 個: 𓀀（U+13000）\n"
         "한 글 は韓国語用ではなく中国語用の書体で描画されています\n"
         "日本語ロケールですが、漢 字 は中国語用の書体で描画されています。字形が日本語のものと異なる場合があります\n"
         "繁体字中国語ロケールですが、漢 は簡体字中国語用の書体で描画されています。字形が繁体字中国語のものと異なる場合があります\n"
         "あ ず ま ん が は日本語用ではなく中国語用の書体で描画されています\n"
         "コードページ 932（LANG=ja_JP.UTF-8）、表せなかった文字 1 個"},
        {"an installed font", installed, Naming::ByName,
         "Tahoma is installed\n"
         "Tahoma Regular: 1 glyph, all ASCII",
         "Tahoma はインストールされています\n"
         "Tahoma Regular: グリフ 1 個、すべて ASCII"},
        {"no font at all", nothing, Naming::ByName,
         "Arial is not installed, and no installed font stands in for it",
         "Arial はインストールされておらず、代わりになるフォントもインストールされていません"},
        {"a code page of no locale", origins, Naming::ByName,
         "Arial is not installed, and no installed font stands in for it\n"
         "code page 1252, from no locale set; 9 characters it could not hold",
         "Arial はインストールされておらず、代わりになるフォントもインストールされていません\n"
         "コードページ 1252（ロケール未設定）、表せなかった文字 9 個"},
        {"the program's own code page", program, Naming::ByName,
         "Arial is not installed, and no installed font stands in for it\n"
         "code page 949, from the program's own choice; 0 characters it could not hold",
         "Arial はインストールされておらず、代わりになるフォントもインストールされていません\n"
         "コードページ 949（プログラムによる指定）、表せなかった文字 0 個"},
    };
    // The trace puts the name of the case before a failure, which would otherwise show only two
    // long strings from the same line of code.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Joined(Lines(c.report, Catalogue::English(), c.naming)), c.english);
        EXPECT_EQ(Joined(Lines(c.report, Japanese(), c.naming)), c.japanese);
    }
}

// Pins the order of a choice's lines: the face, then the sentence on another language's face, the
// forms, how they were judged, and last the cause with what can be done about it. A choice without
// the flag for another language has the first line alone.
TEST(Wording, ChoiceLines) {
    // Korean asked for, Chinese given, with a Korean face installed. Most cases are this choice
    // with another cause, so their first three lines are the same and only what the cause adds
    // differs.
    DesktopChoice chinese{"ko", "sans-serif", "WenQuanYi Zen Hei", "Regular", "zh", "lists", true, {"Noto Sans CJK KR"}};
    chinese.otherForms = {U'漢', U'字'};
    // Copies the choice and sets the cause on the copy. The choice is captured by reference, so it
    // has to be complete, with its other forms, before the cases below are built.
    const auto caused = [&](ChoiceCause cause) {
        DesktopChoice choice = chinese;
        choice.cause = std::move(cause);
        return choice;
    };
    // The braces fill the fields in order: an empty list of installed faces, no cause, then the
    // other forms. With no installed face the sentence ends in "no installed face is made for
    // Traditional Chinese".
    DesktopChoice guessed{"zh-tw", "serif", "AR PL UMing CN", "Light", "zh-Hans", "lists", true, {}, std::nullopt, {U'漢', U'字'}};
    // Adds a closing line that says the forms were told apart by script, as there were no two
    // faces of one font to compare. The case before it has the same fields without this flag and
    // lacks that line.
    guessed.formsByScript = true;
    // The number of rules files chooses the wording: one "puts" the face first, two "together put"
    // it first, three are listed after "these files together". With none, the count and the last
    // flag decide: 3 and false says the rules do not single the face out, 60 and true says the
    // search stopped at its bound. One file of the user's among them is enough for the closing
    // line to speak of "your own rule" in place of the command to run.
    const struct {
        const char* what;
        DesktopChoice choice;
        const char* english;
        const char* japanese;
    } cases[] = {
        {"no face at all", {"ko", "serif", "", "", "", "", false, {}},
         "Korean serif: no installed face has its characters",
         "韓国語の serif: 韓国語の文字を含む書体はインストールされていません"},
        {"a face made for the language", {"ja", "serif", "Noto Serif CJK JP", "Regular", "ja", "lists", false, {}},
         "Japanese serif: Noto Serif CJK JP Regular (Japanese)",
         "日本語の serif: Noto Serif CJK JP Regular（日本語）"},
        {"a face of unknown language", {"en", "sans-serif", "DejaVu Sans", "Book", "", "", false, {}},
         "English sans-serif: DejaVu Sans Book",
         "英語の sans-serif: DejaVu Sans Book"},
        {"a language of the locale data only", {"de", "serif", "DejaVu Serif", "Book", "", "", false, {}},
         "German serif: DejaVu Serif Book",
         "ドイツ語の serif: DejaVu Serif Book"},
        {"another language's, none installed for it",
         {"zh-tw", "serif", "AR PL UMing CN", "Light", "zh-Hans", "lists", true, {}, std::nullopt, {U'漢', U'字'}},
         "Traditional Chinese serif: AR PL UMing CN Light (Simplified Chinese)\n"
         "Traditional Chinese serif text in other programs is drawn in AR PL UMing CN, a Simplified Chinese face; no installed face is made for Traditional Chinese\n"
         "forms: 漢 字 in Simplified Chinese forms",
         "繁体字中国語の serif: AR PL UMing CN Light（簡体字中国語）\n"
         "ほかのプログラムでは、繁体字中国語の serif のテキストは簡体字中国語用の書体 AR PL UMing CN で描画されます。繁体字中国語用の書体はインストールされていません\n"
         "字形: 漢 字 は簡体字中国語の字形"},
        {"another language's, judged by script", guessed,
         "Traditional Chinese serif: AR PL UMing CN Light (Simplified Chinese)\n"
         "Traditional Chinese serif text in other programs is drawn in AR PL UMing CN, a Simplified Chinese face; no installed face is made for Traditional Chinese\n"
         "forms: 漢 字 in Simplified Chinese forms\n"
         "judged by script: no installed font has faces of both languages to compare; ideographs are taken to differ, kana, Hangul and bopomofo not",
         "繁体字中国語の serif: AR PL UMing CN Light（簡体字中国語）\n"
         "ほかのプログラムでは、繁体字中国語の serif のテキストは簡体字中国語用の書体 AR PL UMing CN で描画されます。繁体字中国語用の書体はインストールされていません\n"
         "字形: 漢 字 は簡体字中国語の字形\n"
         "文字種による判定: 両方の言語の書体を持つフォントがインストールされておらず比較できないため、漢字は字形が異なるとみなし、仮名・ハングル・注音字母は同じとみなします"},
        {"another language's, its cause not worked out", chinese,
         "Korean sans-serif: WenQuanYi Zen Hei Regular (Chinese)\n"
         "Korean sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; installed Korean faces: Noto Sans CJK KR\n"
         "forms: 漢 字 in Chinese forms",
         "韓国語の sans-serif: WenQuanYi Zen Hei Regular（中国語）\n"
         "ほかのプログラムでは、韓国語の sans-serif のテキストは中国語用の書体 WenQuanYi Zen Hei で描画されます。インストール済みの韓国語用の書体: Noto Sans CJK KR\n"
         "字形: 漢 字 は中国語の字形"},
        {"a pair of packages' files",
         caused({"/usr/share/fonts/wqy-zenhei.ttc", "fonts-wqy-zenhei",
                 {{"/etc/fonts/conf.d/64-wqy-zenhei.conf", "fonts-wqy-zenhei", false},
                  {"/etc/fonts/conf.d/65-nonlatin.conf", "fontconfig-config", false}}}),

         "Korean sans-serif: WenQuanYi Zen Hei Regular (Chinese)\n"
         "Korean sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; installed Korean faces: Noto Sans CJK KR\n"
         "forms: 漢 字 in Chinese forms\n"
         "WenQuanYi Zen Hei comes from the package fonts-wqy-zenhei\n"
         "/etc/fonts/conf.d/64-wqy-zenhei.conf (package fonts-wqy-zenhei) and /etc/fonts/conf.d/65-nonlatin.conf (package fontconfig-config) together put WenQuanYi Zen Hei first\n"
         "to give Korean text its own faces in other programs, run: captiontest --fix-fonts",
         "韓国語の sans-serif: WenQuanYi Zen Hei Regular（中国語）\n"
         "ほかのプログラムでは、韓国語の sans-serif のテキストは中国語用の書体 WenQuanYi Zen Hei で描画されます。インストール済みの韓国語用の書体: Noto Sans CJK KR\n"
         "字形: 漢 字 は中国語の字形\n"
         "WenQuanYi Zen Hei はパッケージ fonts-wqy-zenhei で提供されています\n"
         "/etc/fonts/conf.d/64-wqy-zenhei.conf（パッケージ fonts-wqy-zenhei）と /etc/fonts/conf.d/65-nonlatin.conf（パッケージ fontconfig-config） の組み合わせで WenQuanYi Zen Hei が優先されています\n"
         "ほかのプログラムで韓国語のテキストを韓国語用の書体で描画するには、次を実行してください: captiontest --fix-fonts"},
        {"the user's own rule and a file of no package",
         caused({"/home/u/.fonts/wqy.ttc", "", {{"/etc/fonts/local.conf", "", false}, {"/home/u/.fonts.conf", "", true}}}),

         "Korean sans-serif: WenQuanYi Zen Hei Regular (Chinese)\n"
         "Korean sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; installed Korean faces: Noto Sans CJK KR\n"
         "forms: 漢 字 in Chinese forms\n"
         "WenQuanYi Zen Hei is in /home/u/.fonts/wqy.ttc, a file no package owns\n"
         "/etc/fonts/local.conf (no package) and /home/u/.fonts.conf (your own rule) together put WenQuanYi Zen Hei first\n"
         "that is your own rule: change or remove it there; captiontest --fix-fonts leaves it as it is",
         "韓国語の sans-serif: WenQuanYi Zen Hei Regular（中国語）\n"
         "ほかのプログラムでは、韓国語の sans-serif のテキストは中国語用の書体 WenQuanYi Zen Hei で描画されます。インストール済みの韓国語用の書体: Noto Sans CJK KR\n"
         "字形: 漢 字 は中国語の字形\n"
         "WenQuanYi Zen Hei は、どのパッケージにも含まれないファイル /home/u/.fonts/wqy.ttc にあります\n"
         "/etc/fonts/local.conf（どのパッケージにも含まれない）と /home/u/.fonts.conf（ユーザー独自の設定） の組み合わせで WenQuanYi Zen Hei が優先されています\n"
         "これはユーザー独自の設定です。変更や削除はそのファイルで行ってください。captiontest --fix-fonts はこの設定を変更しません"},
        {"one file", caused({"/f.ttc", "fonts-wqy-zenhei", {{"/etc/fonts/conf.d/64-wqy-zenhei.conf", "fonts-wqy-zenhei", false}}}),

         "Korean sans-serif: WenQuanYi Zen Hei Regular (Chinese)\n"
         "Korean sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; installed Korean faces: Noto Sans CJK KR\n"
         "forms: 漢 字 in Chinese forms\n"
         "WenQuanYi Zen Hei comes from the package fonts-wqy-zenhei\n"
         "/etc/fonts/conf.d/64-wqy-zenhei.conf (package fonts-wqy-zenhei) puts WenQuanYi Zen Hei first\n"
         "to give Korean text its own faces in other programs, run: captiontest --fix-fonts",
         "韓国語の sans-serif: WenQuanYi Zen Hei Regular（中国語）\n"
         "ほかのプログラムでは、韓国語の sans-serif のテキストは中国語用の書体 WenQuanYi Zen Hei で描画されます。インストール済みの韓国語用の書体: Noto Sans CJK KR\n"
         "字形: 漢 字 は中国語の字形\n"
         "WenQuanYi Zen Hei はパッケージ fonts-wqy-zenhei で提供されています\n"
         "/etc/fonts/conf.d/64-wqy-zenhei.conf（パッケージ fonts-wqy-zenhei）が WenQuanYi Zen Hei を優先させています\n"
         "ほかのプログラムで韓国語のテキストを韓国語用の書体で描画するには、次を実行してください: captiontest --fix-fonts"},
        {"the user's rule and the system's files", caused({"/f.ttc", "fonts-wqy-zenhei",
                 {{"/home/u/.fonts.conf", "", true}, {"/etc/fonts/conf.d/64-wqy-zenhei.conf", "fonts-wqy-zenhei", false},
                  {"/etc/fonts/conf.d/65-nonlatin.conf", "fontconfig-config", false}}}),

         "Korean sans-serif: WenQuanYi Zen Hei Regular (Chinese)\n"
         "Korean sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; installed Korean faces: Noto Sans CJK KR\n"
         "forms: 漢 字 in Chinese forms\n"
         "WenQuanYi Zen Hei comes from the package fonts-wqy-zenhei\n"
         "these files together put WenQuanYi Zen Hei first: /home/u/.fonts.conf (your own rule); /etc/fonts/conf.d/64-wqy-zenhei.conf (package fonts-wqy-zenhei); /etc/fonts/conf.d/65-nonlatin.conf (package fontconfig-config)\n"
         "that is your own rule: change or remove it there; captiontest --fix-fonts leaves it as it is",
         "韓国語の sans-serif: WenQuanYi Zen Hei Regular（中国語）\n"
         "ほかのプログラムでは、韓国語の sans-serif のテキストは中国語用の書体 WenQuanYi Zen Hei で描画されます。インストール済みの韓国語用の書体: Noto Sans CJK KR\n"
         "字形: 漢 字 は中国語の字形\n"
         "WenQuanYi Zen Hei はパッケージ fonts-wqy-zenhei で提供されています\n"
         "次のファイルの組み合わせで WenQuanYi Zen Hei が優先されています: /home/u/.fonts.conf（ユーザー独自の設定）; /etc/fonts/conf.d/64-wqy-zenhei.conf（パッケージ fonts-wqy-zenhei）; /etc/fonts/conf.d/65-nonlatin.conf（パッケージ fontconfig-config）\n"
         "これはユーザー独自の設定です。変更や削除はそのファイルで行ってください。captiontest --fix-fonts はこの設定を変更しません"},
        {"no file singled out", caused({"/f.ttc", "fonts-wqy-zenhei", {}, 3, false}),
         "Korean sans-serif: WenQuanYi Zen Hei Regular (Chinese)\n"
         "Korean sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; installed Korean faces: Noto Sans CJK KR\n"
         "forms: 漢 字 in Chinese forms\n"
         "WenQuanYi Zen Hei comes from the package fonts-wqy-zenhei\n"
         "of the 3 rules files that name WenQuanYi Zen Hei or a face made for the language, none alone or with one other puts WenQuanYi Zen Hei first: the rules do not single it out\n"
         "to give Korean text its own faces in other programs, run: captiontest --fix-fonts",
         "韓国語の sans-serif: WenQuanYi Zen Hei Regular（中国語）\n"
         "ほかのプログラムでは、韓国語の sans-serif のテキストは中国語用の書体 WenQuanYi Zen Hei で描画されます。インストール済みの韓国語用の書体: Noto Sans CJK KR\n"
         "字形: 漢 字 は中国語の字形\n"
         "WenQuanYi Zen Hei はパッケージ fonts-wqy-zenhei で提供されています\n"
         "WenQuanYi Zen Hei またはこの言語用の書体を挙げている 3 個の設定ファイルのどれも、単独でもほかの 1 つと組み合わせても WenQuanYi Zen Hei を優先させてはいません: 設定がこの書体を特に選んでいるわけではありません\n"
         "ほかのプログラムで韓国語のテキストを韓国語用の書体で描画するには、次を実行してください: captiontest --fix-fonts"},
        {"the search stopped at its bound", caused({"/f.ttc", "fonts-wqy-zenhei", {}, 60, true}),
         "Korean sans-serif: WenQuanYi Zen Hei Regular (Chinese)\n"
         "Korean sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; installed Korean faces: Noto Sans CJK KR\n"
         "forms: 漢 字 in Chinese forms\n"
         "WenQuanYi Zen Hei comes from the package fonts-wqy-zenhei\n"
         "no rules file found that puts WenQuanYi Zen Hei first: the search of the 60 files whose rules name it or a face made for the language stopped at its bound before it tried each pair\n"
         "to give Korean text its own faces in other programs, run: captiontest --fix-fonts",
         "韓国語の sans-serif: WenQuanYi Zen Hei Regular（中国語）\n"
         "ほかのプログラムでは、韓国語の sans-serif のテキストは中国語用の書体 WenQuanYi Zen Hei で描画されます。インストール済みの韓国語用の書体: Noto Sans CJK KR\n"
         "字形: 漢 字 は中国語の字形\n"
         "WenQuanYi Zen Hei はパッケージ fonts-wqy-zenhei で提供されています\n"
         "WenQuanYi Zen Hei を優先させる設定ファイルは見つかりませんでした: この書体またはこの言語用の書体を挙げている 60 個のファイルの検索は、すべての組み合わせを試す前に上限で打ち切りました\n"
         "ほかのプログラムで韓国語のテキストを韓国語用の書体で描画するには、次を実行してください: captiontest --fix-fonts"},
    };
    // The words are checked in both languages first; what follows checks how the lines are put
    // together and needs no words.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Joined(Lines(c.choice, Catalogue::English())), c.english);
        EXPECT_EQ(Joined(Lines(c.choice, Japanese())), c.japanese);
        // The lines on the cause close them; none when it was not worked out.
        const QStringList lines = Lines(c.choice), cause = CauseLines(c.choice);
        // The two have to agree in both directions: no cause worked out, no lines on it, and a
        // cause, even one without files, has some.
        EXPECT_EQ(cause.isEmpty(), !c.choice.cause);
        // Takes as many lines from the end as the cause has. With none, mid() starts at the size
        // of the list and gives an empty list, which equals the empty cause.
        EXPECT_EQ(lines.mid(lines.size() - cause.size()), cause);
    }
}

// What the fix does for a flagged choice or run closes its lines, whatever it is, a cause
// worked out or not; for runs, once for the runs of a language in a generic family.
TEST(Wording, WhatTheFixDoes) {
    using Verdict = Mending::Verdict;
    // Flagged as another language's face and with a character in other forms, which is what a
    // verdict is given for.
    DesktopChoice chinese{"ja", "sans-serif", "WenQuanYi Zen Hei", "Regular", "zh", "lists", true, {"Noto Sans CJK JP"}};
    chinese.otherForms = {U'漢'};
    // A verdict with the family and the files it needs; what is left out stays empty. Only English
    // is pinned here. The family with an escape byte is expected as the text "\x1b[31m", so the
    // lines come with control characters already made printable.
    const struct {
        const char* what;
        Mending fix;
        const char* english;
    } cases[] = {
        {"mended", {Verdict::Mends, "Noto Sans CJK JP"},
         "to give Japanese text its own faces in other programs, run: captiontest --fix-fonts"},
        {"the user's rule", {Verdict::UsersRule, {}, {"/home/u/a.conf", "/home/u/b.conf"}},
         "your own rule in /home/u/a.conf, /home/u/b.conf puts WenQuanYi Zen Hei first: change or remove it there; "
         "captiontest --fix-fonts leaves it as it is"},
        {"no face of the language", {Verdict::NoOwnFace},
         "captiontest --fix-fonts cannot mend it: no installed face is made for Japanese; the package fonts-noto-cjk brings some"},
        {"outranked", {Verdict::Outranked, "Noto Sans CJK JP"},
         "captiontest --fix-fonts cannot mend it: other rules outrank a rule of yours preferring Noto Sans CJK JP; to mend it, "
         "change the rules that put WenQuanYi Zen Hei first"},
        {"a name no rule holds", {Verdict::Unwritable, "Evil\x1b[31m"},
         "captiontest --fix-fonts cannot mend it: the name of Evil\\x1b[31m holds control characters, which no font rule can "
         "hold; another face made for Japanese would do (the package fonts-noto-cjk brings some)"},
        {"not read", {Verdict::Unread},
         "captiontest --fix-fonts cannot mend it: other programs would not read its rule; captiontest --fix-fonts --dry-run says why"},
        {"not flagged for the sample", {Verdict::NotFlagged},
         "captiontest --fix-fonts leaves it, as it judges only its own sample, which is drawn in Japanese forms there; a rule "
         "of your own preferring a Japanese face would mend it"},
        {"no plan", {Verdict::CannotRun}, "captiontest --fix-fonts cannot run here; captiontest --fix-fonts --dry-run says why"},
    };
    // Each verdict is tried on a choice without a cause and then on one with a cause. The sentence
    // on the verdict must be the last line both times.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesktopChoice choice = chinese;
        choice.mending = c.fix;
        EXPECT_EQ(Lines(choice, Catalogue::English()).last().toStdString(), c.english) << "without a cause";
        // This cause has one file of a package and none of the user's, and alone it would end with
        // the command to run. With a verdict set, the verdict's sentence takes that place, so a
        // choice that can't be mended is not followed by advice to run the command.
        choice.cause = ChoiceCause{"/f.ttc", "fonts-wqy-zenhei", {{"/etc/fonts/conf.d/64-wqy-zenhei.conf", "fonts-wqy-zenhei", false}}};
        EXPECT_EQ(Lines(choice, Catalogue::English()).last().toStdString(), c.english) << "after its cause";
    }
    // Two runs of Japanese text the fix mends, one of Korean it cannot: a line for each language.
    TextRun japanese{"直骨", 0, "Han", "ja-jp", "WenQuanYi Zen Hei", "Regular", "/wqy.ttc", "zh", "lists", {}, {U'直'}};
    // Set before the copies below are made, so that the second Japanese run carries the same
    // verdict without a line of its own.
    japanese.mending = Mending{Verdict::Mends, "Noto Sans CJK JP"};
    // The second Japanese run begins at 2, after the two characters of "直骨", and the Korean one at
    // 3: the runs have to follow each other without a gap.
    TextRun more = japanese, korean = japanese;
    more.text = "骨";
    more.start = 2;
    korean.text = "漢";
    korean.start = 3;
    // The language is what sets this run apart from the two before. The face is still the Chinese
    // one, so it is flagged too, but for Korean.
    korean.language = "ko";
    korean.mending = Mending{Verdict::NoOwnFace};
    const QStringList lines = Lines(ProgramRuns{"serif", {japanese, more, korean}}, Catalogue::English());
    // Two runs carry the verdict that they can be mended, and the command is named once: the line
    // is given for the language in this generic family, not for each run.
    EXPECT_EQ(lines.filter("run: captiontest --fix-fonts").size(), 1) << lines.join('\n').toStdString();
    // The Korean run has another verdict and keeps its own line, after that of the Japanese runs,
    // in the order in which the runs come.
    EXPECT_EQ(lines.last().toStdString(),
              "captiontest --fix-fonts cannot mend it: no installed face is made for Korean; the package fonts-noto-cjk brings some");
}

// Covers the lines on a group of runs: the faces run by run, the missing characters, text in
// another language's forms, and what the locale's language changes. Each case leaves something
// out, which shows that its line goes with it.
TEST(Wording, RunsLines) {
    // Held in a variable, because the cases below are copies of the two groups with one part taken
    // away.
    const QList<ProgramRuns> runs = Sample().locales[0].runs;
    // With other forms empty and the same characters in same forms, the sentence on Japanese text
    // in a Chinese face is gone. The face is still named for the run, and the comparison with no
    // locale is kept.
    ProgramRuns same = runs[0];  // kana of the same forms in the Chinese face: nothing said of them
    same.runs[0].otherForms.clear();
    same.runs[0].sameForms = {U'あ', U'ず'};
    // With no second list there is no line on what the locale's language changes. In the case
    // before it that line names "English" alone: "あず" is in the same face in both lists, and the
    // Thai run is in no face in either.
    ProgramRuns plain = runs[0];  // the same runs under no locale: nothing to tell them against
    plain.withoutLocale.reset();
    // Two characters in each list of forms, so one sentence has to tell of both: "直 骨 in Chinese
    // forms; 画 写 the same".
    ProgramRuns some{"serif", {{"直骨画写", 0, "Han", "ja-jp", "WenQuanYi Zen Hei", "Regular", "/wqy.ttc", "zh", "lists", {},
                                {U'直', U'骨'}, {U'画', U'写'}}}};
    // The trailing flag is the judgement by script alone. It adds the same closing line that a
    // choice gets, once, after the sentence on the run.
    ProgramRuns guessed{"serif", {{"漢字", 0, "Han", "ja-jp", "WenQuanYi Zen Hei", "Regular", "/wqy.ttc", "zh", "lists", {},
                                   {U'漢', U'字'}, {}, 0, {}, true}}};
    // The quoted text has no trailing space: the run "あず " is shown as “あず”. A run whose
    // characters are all missing is said to be in no face, and so is one without a family, as in
    // monospace, where the one missing character listed is the one counted.
    const struct {
        const char* what;
        ProgramRuns runs;
        const char* english;
        const char* japanese;
    } cases[] = {
        {"another language's face of the same forms, characters no face has, the locale's face", same,
         "the text in sans-serif, run by run: “あず” in WenQuanYi Zen Hei Regular (Chinese); “English” in "
         "WenQuanYi Zen Hei Regular (Chinese); “ไทย” in no face\n"
         "no installed font has 3 characters: ไ ท ย (U+0E44 U+0E17 U+0E22)\n"
         "the locale's language changes the face of “English”: WenQuanYi Zen Hei Regular here, DejaVu "
         "Sans Book with no locale",
         "sans-serif で描画したテキストの書体（ランごと）: 「あず」は WenQuanYi Zen Hei Regular（中国語）、「English」は WenQuanYi Zen "
         "Hei Regular（中国語）、「ไทย」は 書体なし\n"
         "インストール済みのどのフォントにもない文字 3 個: ไ ท ย（U+0E44 U+0E17 U+0E22）\n"
         "ロケールの言語によって「English」の書体が変わります: このロケールでは WenQuanYi Zen Hei Regular、ロケール未設定では DejaVu Sans Book"},
        {"in no face at all", runs[1],
         "the text in monospace, run by run: “あず English ไทย” in no face\n"
         "no installed font has 1 character: あ (U+3042)",
         "monospace で描画したテキストの書体（ランごと）: 「あず English ไทย」は 書体なし\n"
         "インストール済みのどのフォントにもない文字 1 個: あ（U+3042）"},
        {"under no locale, in another language's forms", plain,
         "the text in sans-serif, run by run: “あず” in WenQuanYi Zen Hei Regular (Chinese); “English” in "
         "WenQuanYi Zen Hei Regular (Chinese); “ไทย” in no face\n"
         "no installed font has 3 characters: ไ ท ย (U+0E44 U+0E17 U+0E22)\n"
         "“あず” is Japanese text drawn in WenQuanYi Zen Hei, a Chinese face: あ ず in Chinese forms",
         "sans-serif で描画したテキストの書体（ランごと）: 「あず」は WenQuanYi Zen Hei Regular（中国語）、「English」は WenQuanYi Zen "
         "Hei Regular（中国語）、「ไทย」は 書体なし\n"
         "インストール済みのどのフォントにもない文字 3 個: ไ ท ย（U+0E44 U+0E17 U+0E22）\n"
         "「あず」は日本語のテキストですが、中国語用の書体 WenQuanYi Zen Hei で描画されます: あ ず は中国語の字形"},
        {"some in another language's forms, some the same", some,
         "the text in serif, run by run: “直骨画写” in WenQuanYi Zen Hei Regular (Chinese)\n"
         "“直骨画写” is Japanese text drawn in WenQuanYi Zen Hei, a Chinese face: 直 骨 in Chinese forms; 画 写 the same",
         "serif で描画したテキストの書体（ランごと）: 「直骨画写」は WenQuanYi Zen Hei Regular（中国語）\n"
         "「直骨画写」は日本語のテキストですが、中国語用の書体 WenQuanYi Zen Hei で描画されます: 直 骨 は中国語の字形、画 写 は同じ字形"},
        {"in another language's forms by script alone", guessed,
         "the text in serif, run by run: “漢字” in WenQuanYi Zen Hei Regular (Chinese)\n"
         "“漢字” is Japanese text drawn in WenQuanYi Zen Hei, a Chinese face: 漢 字 in Chinese forms\n"
         "judged by script: no installed font has faces of both languages to compare; ideographs are taken to differ, kana, Hangul and bopomofo not",
         "serif で描画したテキストの書体（ランごと）: 「漢字」は WenQuanYi Zen Hei Regular（中国語）\n"
         "「漢字」は日本語のテキストですが、中国語用の書体 WenQuanYi Zen Hei で描画されます: 漢 字 は中国語の字形\n"
         "文字種による判定: 両方の言語の書体を持つフォントがインストールされておらず比較できないため、漢字は字形が異なるとみなし、仮名・ハングル・注音字母は同じとみなします"},
    };
    // The same groups are rendered through both catalogues, and the quotes change with the
    // language too: “ ” in English, 「 」 in Japanese.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Joined(Lines(c.runs, Catalogue::English())), c.english);
        EXPECT_EQ(Joined(Lines(c.runs, Japanese())), c.japanese);
    }
}

// Pins how the parts are put together: the head, a blank line before each locale, four spaces
// before the lines of a button or a choice, the uncovered entries without any, and a newline at
// the end. The lines themselves are those of the tests above.
TEST(Wording, WholeText) {
    // Setting the text adds one line to the head, "your own, in place of the sample". The buttons'
    // captions stay as they are, since they are data of the report and are not derived from this
    // field.
    Report own = Sample();
    own.text = QString::fromUtf8("直骨画写");
    // The value "none" is translated where other names of window systems are not: it is "なし" in
    // Japanese, while "X11" stays.
    own.environment.windowSystem = "none";
    const struct {
        const char* what;
        Report report;
        const char* english;
        const char* japanese;
    } cases[] = {
        {"the sample under a locale and none", Sample(),
         "captiontest 1.0.0\n"
         "Qt 6.4.2, fontconfig 2.14.1, FreeType 2.12.1\n"
         "window system: X11, scale 1.5\n"
         "\n"
         "locale: ja_JP.UTF-8; code page 932, from LANG=ja_JP.UTF-8; fonts for language ja\n"
         "Button1: TTntButton - 한글 English 漢字 あずまんが𓀀  (Tahoma)\n"
         "    Tahoma is not installed; DejaVu Sans stands in for it\n"
         "    DejaVu Sans Book: 33 glyphs, all ASCII\n"
         "    WenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\n"
         "    Noto Sans CJK JP Regular (Japanese): 2 glyphs: 漢 and 1 ASCII\n"
         "    no installed font has 1 character: 𓀀 (U+13000)\n"
         "    Egyptian_Hieroglyphs script: U+13000 EGYPTIAN HIEROGLYPH A001\n"
         "    한 글 are drawn in a Chinese face, not a Korean one\n"
         "    漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese ones\n"
         "    漢 is drawn in a Simplified Chinese face under a Traditional Chinese locale; its form may not be the Traditional Chinese one\n"
         "    あ ず ま ん が are drawn in a Chinese face, not a Japanese one\n"
         "    code page 932, from LANG=ja_JP.UTF-8; 1 character it could not hold\n"
         "TntButton2: TTntButton - x  (Arial)\n"
         "    Arial is installed\n"
         "other programs (the system's font rules alone):\n"
         "    Japanese sans-serif: WenQuanYi Zen Hei Regular (Chinese)\n"
         "    Japanese sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; installed Japanese faces: IPAGothic, IPAPGothic\n"
         "    forms: 漢 字 in Chinese forms\n"
         "    WenQuanYi Zen Hei comes from the package fonts-wqy-zenhei\n"
         "    /etc/fonts/conf.d/64-wqy-zenhei.conf (package fonts-wqy-zenhei) and /home/u/.config/fontconfig/fonts.conf (your own rule) together put WenQuanYi Zen Hei first\n"
         "    that is your own rule: change or remove it there; captiontest --fix-fonts leaves it as it is\n"
         "    Japanese monospace: no installed face has its characters\n"
         "    the text in sans-serif, run by run: “あず” in WenQuanYi Zen Hei Regular (Chinese); “English” in WenQuanYi Zen Hei Regular (Chinese); “ไทย” in no face\n"
         "    no installed font has 3 characters: ไ ท ย (U+0E44 U+0E17 U+0E22)\n"
         "    “あず” is Japanese text drawn in WenQuanYi Zen Hei, a Chinese face: あ ず in Chinese forms\n"
         "    the locale's language changes the face of “English”: WenQuanYi Zen Hei Regular here, DejaVu Sans Book with no locale\n"
         "    the text in monospace, run by run: “あず English ไทย” in no face\n"
         "    no installed font has 1 character: あ (U+3042)\n"
         "Thai: no installed face; fonts-thai-tlwg would cover it\n"
         "Hangul script: no installed face; any of fonts-nanum, fonts-noto-cjk would cover it\n"
         "\n"
         "locale: not set; code page 1252, from no locale set; fonts for language en\n"
         "TntButton2: TTntButton - x  (Arial)\n"
         "    Arial is installed\n"
         "",
         "captiontest 1.0.0\n"
         "Qt 6.4.2, fontconfig 2.14.1, FreeType 2.12.1\n"
         "ウィンドウシステム: X11、拡大率 1.5\n"
         "\n"
         "ロケール: ja_JP.UTF-8、コードページ 932（LANG=ja_JP.UTF-8）、フォント選択の言語 ja\n"
         "Button1: TTntButton - 한글 English 漢字 あずまんが𓀀  (Tahoma)\n"
         "    Tahoma はインストールされていません。代わりに DejaVu Sans を使います\n"
         "    DejaVu Sans Book: グリフ 33 個、すべて ASCII\n"
         "    WenQuanYi Zen Hei Regular（中国語）: グリフ 9 個: 한 글 漢 字 あ ず ま ん が\n"
         "    Noto Sans CJK JP Regular（日本語）: グリフ 2 個: 漢、ASCII 1 個\n"
         "    インストール済みのどのフォントにもない文字 1 個: 𓀀（U+13000）\n"
         "    Egyptian_Hieroglyphs スクリプトの文字: U+13000 EGYPTIAN HIEROGLYPH A001\n"
         "    한 글 は韓国語用ではなく中国語用の書体で描画されています\n"
         "    日本語ロケールですが、漢 字 は中国語用の書体で描画されています。字形が日本語のものと異なる場合があります\n"
         "    繁体字中国語ロケールですが、漢 は簡体字中国語用の書体で描画されています。字形が繁体字中国語のものと異なる場合があります\n"
         "    あ ず ま ん が は日本語用ではなく中国語用の書体で描画されています\n"
         "    コードページ 932（LANG=ja_JP.UTF-8）、表せなかった文字 1 個\n"
         "TntButton2: TTntButton - x  (Arial)\n"
         "    Arial はインストールされています\n"
         "ほかのプログラム（システムのフォント設定のみで選んだ書体）:\n"
         "    日本語の sans-serif: WenQuanYi Zen Hei Regular（中国語）\n"
         "    ほかのプログラムでは、日本語の sans-serif のテキストは中国語用の書体 WenQuanYi Zen Hei で描画されます。インストール済みの日本語用の書体: IPAGothic、IPAPGothic\n"
         "    字形: 漢 字 は中国語の字形\n"
         "    WenQuanYi Zen Hei はパッケージ fonts-wqy-zenhei で提供されています\n"
         "    /etc/fonts/conf.d/64-wqy-zenhei.conf（パッケージ fonts-wqy-zenhei）と /home/u/.config/fontconfig/fonts.conf（ユーザー独自の設定） の組み合わせで WenQuanYi Zen Hei が優先されています\n"
         "    これはユーザー独自の設定です。変更や削除はそのファイルで行ってください。captiontest --fix-fonts はこの設定を変更しません\n"
         "    日本語の monospace: 日本語の文字を含む書体はインストールされていません\n"
         "    sans-serif で描画したテキストの書体（ランごと）: 「あず」は WenQuanYi Zen Hei Regular（中国語）、「English」は WenQuanYi Zen Hei Regular（中国語）、「ไทย」は 書体なし\n"
         "    インストール済みのどのフォントにもない文字 3 個: ไ ท ย（U+0E44 U+0E17 U+0E22）\n"
         "    「あず」は日本語のテキストですが、中国語用の書体 WenQuanYi Zen Hei で描画されます: あ ず は中国語の字形\n"
         "    ロケールの言語によって「English」の書体が変わります: このロケールでは WenQuanYi Zen Hei Regular、ロケール未設定では DejaVu Sans Book\n"
         "    monospace で描画したテキストの書体（ランごと）: 「あず English ไทย」は 書体なし\n"
         "    インストール済みのどのフォントにもない文字 1 個: あ（U+3042）\n"
         "タイ語: インストールされた書体がありません。対応するパッケージ: fonts-thai-tlwg\n"
         "Hangul スクリプト: インストールされた書体がありません。対応するパッケージ: fonts-nanum、fonts-noto-cjk\n"
         "\n"
         "ロケール: 未設定、コードページ 1252（ロケール未設定）、フォント選択の言語 en\n"
         "TntButton2: TTntButton - x  (Arial)\n"
         "    Arial はインストールされています\n"
         ""},
        {"the user's own text, with no display", own,
         "captiontest 1.0.0\n"
         "Qt 6.4.2, fontconfig 2.14.1, FreeType 2.12.1\n"
         "window system: none, scale 1.5\n"
         "text: your own, in place of the sample: 直骨画写\n"
         "\n"
         "locale: ja_JP.UTF-8; code page 932, from LANG=ja_JP.UTF-8; fonts for language ja\n"
         "Button1: TTntButton - 한글 English 漢字 あずまんが𓀀  (Tahoma)\n"
         "    Tahoma is not installed; DejaVu Sans stands in for it\n"
         "    DejaVu Sans Book: 33 glyphs, all ASCII\n"
         "    WenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\n"
         "    Noto Sans CJK JP Regular (Japanese): 2 glyphs: 漢 and 1 ASCII\n"
         "    no installed font has 1 character: 𓀀 (U+13000)\n"
         "    Egyptian_Hieroglyphs script: U+13000 EGYPTIAN HIEROGLYPH A001\n"
         "    한 글 are drawn in a Chinese face, not a Korean one\n"
         "    漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese ones\n"
         "    漢 is drawn in a Simplified Chinese face under a Traditional Chinese locale; its form may not be the Traditional Chinese one\n"
         "    あ ず ま ん が are drawn in a Chinese face, not a Japanese one\n"
         "    code page 932, from LANG=ja_JP.UTF-8; 1 character it could not hold\n"
         "TntButton2: TTntButton - x  (Arial)\n"
         "    Arial is installed\n"
         "other programs (the system's font rules alone):\n"
         "    Japanese sans-serif: WenQuanYi Zen Hei Regular (Chinese)\n"
         "    Japanese sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; installed Japanese faces: IPAGothic, IPAPGothic\n"
         "    forms: 漢 字 in Chinese forms\n"
         "    WenQuanYi Zen Hei comes from the package fonts-wqy-zenhei\n"
         "    /etc/fonts/conf.d/64-wqy-zenhei.conf (package fonts-wqy-zenhei) and /home/u/.config/fontconfig/fonts.conf (your own rule) together put WenQuanYi Zen Hei first\n"
         "    that is your own rule: change or remove it there; captiontest --fix-fonts leaves it as it is\n"
         "    Japanese monospace: no installed face has its characters\n"
         "    the text in sans-serif, run by run: “あず” in WenQuanYi Zen Hei Regular (Chinese); “English” in WenQuanYi Zen Hei Regular (Chinese); “ไทย” in no face\n"
         "    no installed font has 3 characters: ไ ท ย (U+0E44 U+0E17 U+0E22)\n"
         "    “あず” is Japanese text drawn in WenQuanYi Zen Hei, a Chinese face: あ ず in Chinese forms\n"
         "    the locale's language changes the face of “English”: WenQuanYi Zen Hei Regular here, DejaVu Sans Book with no locale\n"
         "    the text in monospace, run by run: “あず English ไทย” in no face\n"
         "    no installed font has 1 character: あ (U+3042)\n"
         "Thai: no installed face; fonts-thai-tlwg would cover it\n"
         "Hangul script: no installed face; any of fonts-nanum, fonts-noto-cjk would cover it\n"
         "\n"
         "locale: not set; code page 1252, from no locale set; fonts for language en\n"
         "TntButton2: TTntButton - x  (Arial)\n"
         "    Arial is installed\n"
         "",
         "captiontest 1.0.0\n"
         "Qt 6.4.2, fontconfig 2.14.1, FreeType 2.12.1\n"
         "ウィンドウシステム: なし、拡大率 1.5\n"
         "テキスト: サンプルの代わりに指定されたもの: 直骨画写\n"
         "\n"
         "ロケール: ja_JP.UTF-8、コードページ 932（LANG=ja_JP.UTF-8）、フォント選択の言語 ja\n"
         "Button1: TTntButton - 한글 English 漢字 あずまんが𓀀  (Tahoma)\n"
         "    Tahoma はインストールされていません。代わりに DejaVu Sans を使います\n"
         "    DejaVu Sans Book: グリフ 33 個、すべて ASCII\n"
         "    WenQuanYi Zen Hei Regular（中国語）: グリフ 9 個: 한 글 漢 字 あ ず ま ん が\n"
         "    Noto Sans CJK JP Regular（日本語）: グリフ 2 個: 漢、ASCII 1 個\n"
         "    インストール済みのどのフォントにもない文字 1 個: 𓀀（U+13000）\n"
         "    Egyptian_Hieroglyphs スクリプトの文字: U+13000 EGYPTIAN HIEROGLYPH A001\n"
         "    한 글 は韓国語用ではなく中国語用の書体で描画されています\n"
         "    日本語ロケールですが、漢 字 は中国語用の書体で描画されています。字形が日本語のものと異なる場合があります\n"
         "    繁体字中国語ロケールですが、漢 は簡体字中国語用の書体で描画されています。字形が繁体字中国語のものと異なる場合があります\n"
         "    あ ず ま ん が は日本語用ではなく中国語用の書体で描画されています\n"
         "    コードページ 932（LANG=ja_JP.UTF-8）、表せなかった文字 1 個\n"
         "TntButton2: TTntButton - x  (Arial)\n"
         "    Arial はインストールされています\n"
         "ほかのプログラム（システムのフォント設定のみで選んだ書体）:\n"
         "    日本語の sans-serif: WenQuanYi Zen Hei Regular（中国語）\n"
         "    ほかのプログラムでは、日本語の sans-serif のテキストは中国語用の書体 WenQuanYi Zen Hei で描画されます。インストール済みの日本語用の書体: IPAGothic、IPAPGothic\n"
         "    字形: 漢 字 は中国語の字形\n"
         "    WenQuanYi Zen Hei はパッケージ fonts-wqy-zenhei で提供されています\n"
         "    /etc/fonts/conf.d/64-wqy-zenhei.conf（パッケージ fonts-wqy-zenhei）と /home/u/.config/fontconfig/fonts.conf（ユーザー独自の設定） の組み合わせで WenQuanYi Zen Hei が優先されています\n"
         "    これはユーザー独自の設定です。変更や削除はそのファイルで行ってください。captiontest --fix-fonts はこの設定を変更しません\n"
         "    日本語の monospace: 日本語の文字を含む書体はインストールされていません\n"
         "    sans-serif で描画したテキストの書体（ランごと）: 「あず」は WenQuanYi Zen Hei Regular（中国語）、「English」は WenQuanYi Zen Hei Regular（中国語）、「ไทย」は 書体なし\n"
         "    インストール済みのどのフォントにもない文字 3 個: ไ ท ย（U+0E44 U+0E17 U+0E22）\n"
         "    「あず」は日本語のテキストですが、中国語用の書体 WenQuanYi Zen Hei で描画されます: あ ず は中国語の字形\n"
         "    ロケールの言語によって「English」の書体が変わります: このロケールでは WenQuanYi Zen Hei Regular、ロケール未設定では DejaVu Sans Book\n"
         "    monospace で描画したテキストの書体（ランごと）: 「あず English ไทย」は 書体なし\n"
         "    インストール済みのどのフォントにもない文字 1 個: あ（U+3042）\n"
         "タイ語: インストールされた書体がありません。対応するパッケージ: fonts-thai-tlwg\n"
         "Hangul スクリプト: インストールされた書体がありません。対応するパッケージ: fonts-nanum、fonts-noto-cjk\n"
         "\n"
         "ロケール: 未設定、コードページ 1252（ロケール未設定）、フォント選択の言語 en\n"
         "TntButton2: TTntButton - x  (Arial)\n"
         "    Arial はインストールされています\n"
         ""},
    };
    // No naming is passed, so this also pins what Text() does by itself: missing characters are
    // named, as the line on the hieroglyph shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Text(c.report, Catalogue::English()), c.english);
        EXPECT_EQ(Text(c.report, Japanese()), c.japanese);
    }
}

// The JSON's layout, part by part, as the manual page documents it; its words ("lines", a note's
// "text") are English in every language.
TEST(Wording, Json) {
    // The parts are compared as indented text, not as JSON objects, so that a failure can be read
    // and the types show: null against an empty string, 1 against "1".
    const Report sample = Sample();
    // A copy of the sample's choice with a verdict added; the sample itself has none, so elsewhere
    // its "fix" is null.
    DesktopChoice judged = sample.locales[0].desktop[0];  // as the fix judges it: the user's rule
    // The family is left empty and is written as null. The cause already names a file of the
    // user's, so the last line is "that is your own rule", while a cause without such a file gets
    // the longer sentence that lists the files of the verdict.
    judged.mending = Mending{Mending::Verdict::UsersRule, {}, {"/home/u/.config/fontconfig/fonts.conf"}};
    // Indented output has four spaces a level and sorted keys, and breaks the line inside an empty
    // list. The expected strings have to follow that, down to the newline at the end.
    const auto indented = [](const QJsonObject& json) {
        return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    };
    // Each part shows its optional fields both ways over the cases: a code page as an object and
    // as null, a cause with files and none, a run with own faces and without. The list of missing
    // characters by script is the exception: with nothing missing its key is left out, as the
    // installed button shows.
    const struct {
        const char* what;
        QJsonObject json;
        const char* expected;
    } cases[] = {
        {"a button of every kind of line", Json(EveryLine()),
         "{\n"
         "    \"caption\": \"TTntButton - 한글 English 漢字 あずまんが𓀀  (Tahoma)\",\n"
         "    \"class\": \"TTntButton\",\n"
         "    \"code_page\": {\n"
         "        \"code_page\": 932,\n"
         "        \"origin\": {\n"
         "            \"kind\": \"variable\",\n"
         "            \"value\": \"ja_JP.UTF-8\",\n"
         "            \"variable\": \"LANG\"\n"
         "        },\n"
         "        \"unheld\": 1\n"
         "    },\n"
         "    \"faces\": [\n"
         "        {\n"
         "            \"ascii_glyphs\": 33,\n"
         "            \"characters\": [\n"
         "            ],\n"
         "            \"family\": \"DejaVu Sans\",\n"
         "            \"glyphs\": 33,\n"
         "            \"language\": null,\n"
         "            \"language_source\": null,\n"
         "            \"style\": \"Book\"\n"
         "        },\n"
         "        {\n"
         "            \"ascii_glyphs\": 0,\n"
         "            \"characters\": [\n"
         "                \"한\",\n"
         "                \"글\",\n"
         "                \"漢\",\n"
         "                \"字\",\n"
         "                \"あ\",\n"
         "                \"ず\",\n"
         "                \"ま\",\n"
         "                \"ん\",\n"
         "                \"が\"\n"
         "            ],\n"
         "            \"family\": \"WenQuanYi Zen Hei\",\n"
         "            \"glyphs\": 9,\n"
         "            \"language\": \"zh\",\n"
         "            \"language_source\": \"lists\",\n"
         "            \"style\": \"Regular\"\n"
         "        },\n"
         "        {\n"
         "            \"ascii_glyphs\": 1,\n"
         "            \"characters\": [\n"
         "                \"漢\"\n"
         "            ],\n"
         "            \"family\": \"Noto Sans CJK JP\",\n"
         "            \"glyphs\": 2,\n"
         "            \"language\": \"ja\",\n"
         "            \"language_source\": \"code_pages\",\n"
         "            \"style\": \"Regular\"\n"
         "        }\n"
         "    ],\n"
         "    \"font\": \"Tahoma\",\n"
         "    \"installed\": false,\n"
         "    \"language_notes\": [\n"
         "        {\n"
         "            \"characters\": [\n"
         "                \"한\",\n"
         "                \"글\"\n"
         "            ],\n"
         "            \"face_language\": \"zh\",\n"
         "            \"script\": \"Hangul\",\n"
         "            \"text\": \"한 글 are drawn in a Chinese face, not a Korean one\",\n"
         "            \"wanted_language\": \"ko\"\n"
         "        },\n"
         "        {\n"
         "            \"characters\": [\n"
         "                \"漢\",\n"
         "                \"字\"\n"
         "            ],\n"
         "            \"face_language\": \"zh\",\n"
         "            \"script\": \"ideographs\",\n"
         "            \"text\": \"漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese ones\",\n"
         "            \"wanted_language\": \"ja\"\n"
         "        },\n"
         "        {\n"
         "            \"characters\": [\n"
         "                \"漢\"\n"
         "            ],\n"
         "            \"face_language\": \"zh-Hans\",\n"
         "            \"script\": \"ideographs\",\n"
         "            \"text\": \"漢 is drawn in a Simplified Chinese face under a Traditional Chinese locale; its form may not be the Traditional Chinese one\",\n"
         "            \"wanted_language\": \"zh-Hant\"\n"
         "        },\n"
         "        {\n"
         "            \"characters\": [\n"
         "                \"あ\",\n"
         "                \"ず\",\n"
         "                \"ま\",\n"
         "                \"ん\",\n"
         "                \"が\"\n"
         "            ],\n"
         "            \"face_language\": \"zh\",\n"
         "            \"script\": \"kana\",\n"
         "            \"text\": \"あ ず ま ん が are drawn in a Chinese face, not a Japanese one\",\n"
         "            \"wanted_language\": \"ja\"\n"
         "        }\n"
         "    ],\n"
         "    \"lines\": [\n"
         "        \"Tahoma is not installed; DejaVu Sans stands in for it\",\n"
         "        \"DejaVu Sans Book: 33 glyphs, all ASCII\",\n"
         "        \"WenQuanYi Zen Hei Regular (Chinese): 9 glyphs: 한 글 漢 字 あ ず ま ん が\",\n"
         "        \"Noto Sans CJK JP Regular (Japanese): 2 glyphs: 漢 and 1 ASCII\",\n"
         "        \"no installed font has 1 character: 𓀀 (U+13000)\",\n"
         "        \"Egyptian_Hieroglyphs script: U+13000 EGYPTIAN HIEROGLYPH A001\",\n"
         "        \"한 글 are drawn in a Chinese face, not a Korean one\",\n"
         "        \"漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the Japanese ones\",\n"
         "        \"漢 is drawn in a Simplified Chinese face under a Traditional Chinese locale; its form may not be the Traditional Chinese one\",\n"
         "        \"あ ず ま ん が are drawn in a Chinese face, not a Japanese one\",\n"
         "        \"code page 932, from LANG=ja_JP.UTF-8; 1 character it could not hold\"\n"
         "    ],\n"
         "    \"missing\": [\n"
         "        \"𓀀\"\n"
         "    ],\n"
         "    \"missing_by_script\": [\n"
         "        {\n"
         "            \"characters\": [\n"
         "                {\n"
         "                    \"code_point\": \"U+13000\",\n"
         "                    \"name\": \"EGYPTIAN HIEROGLYPH A001\"\n"
         "                }\n"
         "            ],\n"
         "            \"script\": \"Egyptian_Hieroglyphs\"\n"
         "        }\n"
         "    ],\n"
         "    \"name\": \"TntButton1\",\n"
         "    \"stand_in\": \"DejaVu Sans\"\n"
         "}\n"},
        {"a button of an installed font", Json(sample.locales[0].buttons[1]),
         "{\n"
         "    \"caption\": \"TTntButton - x  (Arial)\",\n"
         "    \"class\": \"TTntButton\",\n"
         "    \"code_page\": null,\n"
         "    \"faces\": [\n"
         "    ],\n"
         "    \"font\": \"Arial\",\n"
         "    \"installed\": true,\n"
         "    \"language_notes\": [\n"
         "    ],\n"
         "    \"lines\": [\n"
         "        \"Arial is installed\"\n"
         "    ],\n"
         "    \"missing\": [\n"
         "    ],\n"
         "    \"name\": \"TntButton2\",\n"
         "    \"stand_in\": null\n"
         "}\n"},
        {"a choice with its cause, judged by the fix", Json(judged),
         "{\n"
         "    \"cause\": {\n"
         "        \"face_file\": \"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc\",\n"
         "        \"face_package\": \"fonts-wqy-zenhei\",\n"
         "        \"files\": [\n"
         "            {\n"
         "                \"file\": \"/etc/fonts/conf.d/64-wqy-zenhei.conf\",\n"
         "                \"package\": \"fonts-wqy-zenhei\",\n"
         "                \"user\": false\n"
         "            },\n"
         "            {\n"
         "                \"file\": \"/home/u/.config/fontconfig/fonts.conf\",\n"
         "                \"package\": null,\n"
         "                \"user\": true\n"
         "            }\n"
         "        ],\n"
         "        \"searched\": 0,\n"
         "        \"stopped\": false\n"
         "    },\n"
         "    \"face_language\": \"zh\",\n"
         "    \"family\": \"WenQuanYi Zen Hei\",\n"
         "    \"file\": \"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc\",\n"
         "    \"fix\": {\n"
         "        \"family\": null,\n"
         "        \"files\": [\n"
         "            \"/home/u/.config/fontconfig/fonts.conf\"\n"
         "        ],\n"
         "        \"verdict\": \"your_rule\"\n"
         "    },\n"
         "    \"forms_by_script\": false,\n"
         "    \"generic\": \"sans-serif\",\n"
         "    \"index\": 0,\n"
         "    \"installed\": [\n"
         "        \"IPAGothic\",\n"
         "        \"IPAPGothic\"\n"
         "    ],\n"
         "    \"language\": \"ja\",\n"
         "    \"language_source\": \"lists\",\n"
         "    \"lines\": [\n"
         "        \"Japanese sans-serif: WenQuanYi Zen Hei Regular (Chinese)\",\n"
         "        \"Japanese sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; installed Japanese faces: IPAGothic, IPAPGothic\",\n"
         "        \"forms: 漢 字 in Chinese forms\",\n"
         "        \"WenQuanYi Zen Hei comes from the package fonts-wqy-zenhei\",\n"
         "        \"/etc/fonts/conf.d/64-wqy-zenhei.conf (package fonts-wqy-zenhei) and /home/u/.config/fontconfig/fonts.conf (your own rule) together put WenQuanYi Zen Hei first\",\n"
         "        \"that is your own rule: change or remove it there; captiontest --fix-fonts leaves it as it is\"\n"
         "    ],\n"
         "    \"other_forms\": [\n"
         "        \"漢\",\n"
         "        \"字\"\n"
         "    ],\n"
         "    \"other_language\": true,\n"
         "    \"own_faces\": [\n"
         "        {\n"
         "            \"characters\": [\n"
         "                \"漢\",\n"
         "                \"字\"\n"
         "            ],\n"
         "            \"family\": \"IPAGothic\",\n"
         "            \"file\": \"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf\",\n"
         "            \"index\": 0,\n"
         "            \"style\": \"Regular\"\n"
         "        }\n"
         "    ],\n"
         "    \"same_forms\": [\n"
         "    ],\n"
         "    \"style\": \"Regular\"\n"
         "}\n"},
        {"a choice of no face", Json(sample.locales[0].desktop[1]),
         "{\n"
         "    \"cause\": null,\n"
         "    \"face_language\": null,\n"
         "    \"family\": null,\n"
         "    \"file\": null,\n"
         "    \"fix\": null,\n"
         "    \"forms_by_script\": false,\n"
         "    \"generic\": \"monospace\",\n"
         "    \"index\": 0,\n"
         "    \"installed\": [\n"
         "    ],\n"
         "    \"language\": \"ja\",\n"
         "    \"language_source\": null,\n"
         "    \"lines\": [\n"
         "        \"Japanese monospace: no installed face has its characters\"\n"
         "    ],\n"
         "    \"other_forms\": [\n"
         "    ],\n"
         "    \"other_language\": false,\n"
         "    \"own_faces\": [\n"
         "    ],\n"
         "    \"same_forms\": [\n"
         "    ],\n"
         "    \"style\": null\n"
         "}\n"},
        {"runs with and without a locale", Json(sample.locales[0].runs[0]),
         "{\n"
         "    \"generic\": \"sans-serif\",\n"
         "    \"lines\": [\n"
         "        \"the text in sans-serif, run by run: “あず” in WenQuanYi Zen Hei Regular (Chinese); “English” in WenQuanYi Zen Hei Regular (Chinese); “ไทย” in no face\",\n"
         "        \"no installed font has 3 characters: ไ ท ย (U+0E44 U+0E17 U+0E22)\",\n"
         "        \"“あず” is Japanese text drawn in WenQuanYi Zen Hei, a Chinese face: あ ず in Chinese forms\",\n"
         "        \"the locale's language changes the face of “English”: WenQuanYi Zen Hei Regular here, DejaVu Sans Book with no locale\"\n"
         "    ],\n"
         "    \"runs\": [\n"
         "        {\n"
         "            \"face_language\": \"zh\",\n"
         "            \"family\": \"WenQuanYi Zen Hei\",\n"
         "            \"file\": \"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc\",\n"
         "            \"fix\": null,\n"
         "            \"forms_by_script\": false,\n"
         "            \"index\": 0,\n"
         "            \"language\": \"ja-jp\",\n"
         "            \"language_source\": \"lists\",\n"
         "            \"missing\": [\n"
         "            ],\n"
         "            \"other_forms\": [\n"
         "                \"あ\",\n"
         "                \"ず\"\n"
         "            ],\n"
         "            \"other_language\": true,\n"
         "            \"own_faces\": [\n"
         "                {\n"
         "                    \"characters\": [\n"
         "                        \"あ\"\n"
         "                    ],\n"
         "                    \"family\": \"Noto Sans CJK JP\",\n"
         "                    \"file\": \"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc\",\n"
         "                    \"index\": 0,\n"
         "                    \"style\": \"Regular\"\n"
         "                }\n"
         "            ],\n"
         "            \"same_forms\": [\n"
         "            ],\n"
         "            \"script\": \"Hiragana\",\n"
         "            \"start\": 0,\n"
         "            \"style\": \"Regular\",\n"
         "            \"text\": \"あず \"\n"
         "        },\n"
         "        {\n"
         "            \"face_language\": \"zh\",\n"
         "            \"family\": \"WenQuanYi Zen Hei\",\n"
         "            \"file\": \"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc\",\n"
         "            \"fix\": null,\n"
         "            \"forms_by_script\": false,\n"
         "            \"index\": 0,\n"
         "            \"language\": \"en\",\n"
         "            \"language_source\": \"lists\",\n"
         "            \"missing\": [\n"
         "            ],\n"
         "            \"other_forms\": [\n"
         "            ],\n"
         "            \"other_language\": false,\n"
         "            \"own_faces\": [\n"
         "            ],\n"
         "            \"same_forms\": [\n"
         "            ],\n"
         "            \"script\": \"Latin\",\n"
         "            \"start\": 3,\n"
         "            \"style\": \"Regular\",\n"
         "            \"text\": \"English \"\n"
         "        },\n"
         "        {\n"
         "            \"face_language\": null,\n"
         "            \"family\": \"DejaVu Sans\",\n"
         "            \"file\": \"/usr/share/fonts/dejavu/DejaVuSans.ttf\",\n"
         "            \"fix\": null,\n"
         "            \"forms_by_script\": false,\n"
         "            \"index\": 0,\n"
         "            \"language\": \"th\",\n"
         "            \"language_source\": null,\n"
         "            \"missing\": [\n"
         "                \"ไ\",\n"
         "                \"ท\",\n"
         "                \"ย\"\n"
         "            ],\n"
         "            \"other_forms\": [\n"
         "            ],\n"
         "            \"other_language\": false,\n"
         "            \"own_faces\": [\n"
         "            ],\n"
         "            \"same_forms\": [\n"
         "            ],\n"
         "            \"script\": \"Thai\",\n"
         "            \"start\": 11,\n"
         "            \"style\": \"Book\",\n"
         "            \"text\": \"ไทย\"\n"
         "        }\n"
         "    ],\n"
         "    \"without_locale\": [\n"
         "        {\n"
         "            \"face_language\": \"zh\",\n"
         "            \"family\": \"WenQuanYi Zen Hei\",\n"
         "            \"file\": \"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc\",\n"
         "            \"fix\": null,\n"
         "            \"forms_by_script\": false,\n"
         "            \"index\": 0,\n"
         "            \"language\": \"c\",\n"
         "            \"language_source\": \"lists\",\n"
         "            \"missing\": [\n"
         "            ],\n"
         "            \"other_forms\": [\n"
         "            ],\n"
         "            \"other_language\": false,\n"
         "            \"own_faces\": [\n"
         "            ],\n"
         "            \"same_forms\": [\n"
         "            ],\n"
         "            \"script\": \"Hiragana\",\n"
         "            \"start\": 0,\n"
         "            \"style\": \"Regular\",\n"
         "            \"text\": \"あず \"\n"
         "        },\n"
         "        {\n"
         "            \"face_language\": null,\n"
         "            \"family\": \"DejaVu Sans\",\n"
         "            \"file\": \"/usr/share/fonts/dejavu/DejaVuSans.ttf\",\n"
         "            \"fix\": null,\n"
         "            \"forms_by_script\": false,\n"
         "            \"index\": 0,\n"
         "            \"language\": \"c\",\n"
         "            \"language_source\": null,\n"
         "            \"missing\": [\n"
         "            ],\n"
         "            \"other_forms\": [\n"
         "            ],\n"
         "            \"other_language\": false,\n"
         "            \"own_faces\": [\n"
         "            ],\n"
         "            \"same_forms\": [\n"
         "            ],\n"
         "            \"script\": \"Latin\",\n"
         "            \"start\": 3,\n"
         "            \"style\": \"Book\",\n"
         "            \"text\": \"English \"\n"
         "        },\n"
         "        {\n"
         "            \"face_language\": null,\n"
         "            \"family\": \"DejaVu Sans\",\n"
         "            \"file\": \"/usr/share/fonts/dejavu/DejaVuSans.ttf\",\n"
         "            \"fix\": null,\n"
         "            \"forms_by_script\": false,\n"
         "            \"index\": 0,\n"
         "            \"language\": \"c\",\n"
         "            \"language_source\": null,\n"
         "            \"missing\": [\n"
         "                \"ไ\",\n"
         "                \"ท\",\n"
         "                \"ย\"\n"
         "            ],\n"
         "            \"other_forms\": [\n"
         "            ],\n"
         "            \"other_language\": false,\n"
         "            \"own_faces\": [\n"
         "            ],\n"
         "            \"same_forms\": [\n"
         "            ],\n"
         "            \"script\": \"Thai\",\n"
         "            \"start\": 11,\n"
         "            \"style\": \"Book\",\n"
         "            \"text\": \"ไทย\"\n"
         "        }\n"
         "    ]\n"
         "}\n"},
        {"a language no installed face covers", Json(sample.locales[0].uncovered[0]),
         "{\n"
         "    \"language\": \"th\",\n"
         "    \"packages\": [\n"
         "        \"fonts-thai-tlwg\"\n"
         "    ],\n"
         "    \"script\": null\n"
         "}\n"},
        {"a script no installed face covers", Json(sample.locales[0].uncovered[1]),
         "{\n"
         "    \"language\": null,\n"
         "    \"packages\": [\n"
         "        \"fonts-nanum\",\n"
         "        \"fonts-noto-cjk\"\n"
         "    ],\n"
         "    \"script\": \"Hangul\"\n"
         "}\n"},
    };
    // Every expected text is written by hand and not taken from a file, so a change of the layout
    // has to be made here as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(indented(c.json), c.expected);
    }
    // The rest of the report, with its locales taken out because their parts are pinned by the
    // cases above.
    QJsonObject whole = Json(sample);  // its head: the locales are the parts above
    whole.remove("locales");
    // The summary gathers characters over the whole report, each once, in the order they are met:
    // 漢 and 字 from the choice, then あ and ず from the runs. Its missing list has only the button's
    // U+13000 and not the Thai characters of the runs, the same rule Missing() follows. The sample
    // has no text of the user's, so there is no "text" key.
    EXPECT_EQ(indented(whole),
         "{\n"
         "    \"fontconfig\": \"2.14.1\",\n"
         "    \"format_version\": 2,\n"
         "    \"freetype\": \"2.12.1\",\n"
         "    \"missing_characters\": true,\n"
         "    \"program\": \"captiontest\",\n"
         "    \"qt\": \"6.4.2\",\n"
         "    \"scale\": 1.5,\n"
         "    \"summary\": {\n"
         "        \"exit_status\": 1,\n"
         "        \"missing\": [\n"
         "            \"𓀀\"\n"
         "        ],\n"
         "        \"other_forms\": [\n"
         "            \"漢\",\n"
         "            \"字\",\n"
         "            \"あ\",\n"
         "            \"ず\"\n"
         "        ]\n"
         "    },\n"
         "    \"version\": \"1.0.0\",\n"
         "    \"window_system\": \"X11\"\n"
         "}\n");
}

// Where two sets of runs of one text draw it in other faces: by character, whatever the runs'
// bounds, whitespace left out; and which runs are in a face of another language than theirs.
TEST(Report, RunsComparedByCharacterAndByLanguage) {
    // Builds a run from the few things the comparisons look at: the text, where it starts, its
    // family, its script, its language and the face's language. The defaults make Japanese
    // ideographs in a Chinese face, so a case names only what it changes. The style is the same
    // throughout and the file is empty.
    const auto run = [](const char* text, qsizetype start, const char* family, const char* script = "Han",
                        const char* language = "ja-jp", const char* faceLanguage = "zh") {
        return TextRun{QString::fromUtf8(text), start, script, language, family, "Regular", "", faceLanguage, "lists", {}};
    };
    // The run with characters no face has, which Pango draws as boxes in the run's face.
    const auto boxes = [](TextRun r, QList<char32_t> missing) {
        // The run comes by value, so the caller's is left as it was. It keeps its family: only the
        // list of missing characters says that these are drawn as boxes.
        r.missing = missing;
        return r;
    };
    // A shift is the text, its start, then family and style before and after. A change that goes
    // on over a space is one shift, "漢字 あず" at 0, though two runs draw it. A missing character
    // counts as being in no face, with family and style empty, so 漢 missing on both sides is no
    // change, and in that case only 字 at 1 is listed. Starts count UTF-16 units.
    const struct {
        const char* what;
        QList<TextRun> from, to;
        QList<FaceShift> shifts;
    } cases[] = {
        {"the same faces in other bounds", {run("漢字 あず", 0, "A")}, {run("漢字 ", 0, "A"), run("あず", 3, "A")}, {}},
        {"one run of two moved", {run("漢字 ", 0, "A"), run("あず", 3, "A")}, {run("漢字 ", 0, "A"), run("あず", 3, "B")},
         {{"あず", 3, "A", "Regular", "B", "Regular"}}},
        {"a stretch over a space, across runs", {run("漢字 あず", 0, "A")}, {run("漢字 ", 0, "B"), run("あず", 3, "B")},
         {{"漢字 あず", 0, "A", "Regular", "B", "Regular"}}},
        {"a space alone in another face", {run("漢字", 0, "A"), run(" ", 2, "A")}, {run("漢字", 0, "A"), run(" ", 2, "B")}, {}},
        {"to no face", {run("漢字", 0, "A")}, {run("漢字", 0, "")}, {{"漢字", 0, "A", "Regular", "", "Regular"}}},
        {"boxes, then a face that has them", {boxes(run("漢字 あず", 0, "A"), {U'漢', U'字'})}, {run("漢字 あず", 0, "B")},
         {{"漢字", 0, "", "", "B", "Regular"}, {"あず", 3, "A", "Regular", "B", "Regular"}}},
        {"boxes in one face and in another", {boxes(run("漢字", 0, "A"), {U'漢'})}, {boxes(run("漢字", 0, "B"), {U'漢'})},
         {{"字", 1, "A", "Regular", "B", "Regular"}}},
        {"a character beyond the BMP", {boxes(run("😀x", 0, "A"), {U'😀'})}, {run("😀x", 0, "A")}, {{"😀", 0, "", "", "A", "Regular"}}},
    };
    // The whole list is compared, so an extra shift fails as well as one that is absent or cut at
    // another place.
    for (const auto& c : cases) EXPECT_EQ(Shifts(c.from, c.to), c.shifts) << c.what;

    // The arguments after the family are the script, the language of the text and the language of
    // the face. Two things are needed for a yes: a script whose forms depend on the language, and
    // two languages that are both known and differ. A "zh" face serves zh-cn text, as it is not
    // held to one kind of Chinese.
    EXPECT_TRUE(pf::fonts::MadeForOtherLanguage(run("漢字", 0, "A")));                                      // Japanese in Chinese
    EXPECT_TRUE(pf::fonts::MadeForOtherLanguage(run("한글", 0, "A", "Hangul", "ko", "ja")));                 // Korean in Japanese
    EXPECT_FALSE(pf::fonts::MadeForOtherLanguage(run("漢字", 0, "A", "Han", "zh-cn", "zh")));                // a face for each Chinese
    EXPECT_FALSE(pf::fonts::MadeForOtherLanguage(run("漢字", 0, "A", "Han", "zh-tw", "zh-Hant")));
    EXPECT_FALSE(pf::fonts::MadeForOtherLanguage(run("漢字", 0, "A", "Han", "xx", "zh")));                   // Pango could not tell
    EXPECT_FALSE(pf::fonts::MadeForOtherLanguage(run("漢字", 0, "A", "Han", "c", "zh")));                    // the C locale's
    EXPECT_FALSE(pf::fonts::MadeForOtherLanguage(run("English", 0, "A", "Latin", "en", "ja")));              // Latin letters have no forms to get wrong
    EXPECT_FALSE(pf::fonts::MadeForOtherLanguage(run("漢字", 0, "A", "Han", "ja-jp", "")));                  // a face of unknown language
}

// The sample's JSON with the value at a path ("locales[0].buttons[1].faces") replaced, or
// removed when the value is undefined.
QJsonValue Replaced(const QJsonValue& at, const QStringList& steps, const QJsonValue& value) {
    // The path is used up: the new value takes the place of whatever was there, and the levels
    // above rebuild themselves around it on the way back.
    if (steps.isEmpty()) return value;
    // JSON values are copies, not references into the document. Each level therefore takes its own
    // container out, changes one entry and returns the whole; writing to a nested value alone
    // would change nothing.
    const QString& step = steps.front();
    if (step.startsWith('[')) {
        QJsonArray array = at.toArray();
        // The number between the brackets: "[12]" is 4 long, and mid(1, 2) is "12". The item has
        // to exist, as a list is changed at that index and not made longer.
        const int i = step.mid(1, step.size() - 2).toInt();
        array[i] = Replaced(array[i], steps.mid(1), value);
        return array;
    }
    QJsonObject object = at.toObject();
    // Removing is done one level early, while the object that holds the key is still at hand. One
    // step further down there would be only the value, and no way to drop the key. This works for
    // keys only, not for items of a list.
    if (steps.size() == 1 && value.isUndefined()) {
        object.remove(step);
    } else {
        // A key the object doesn't have is added by writing to it, which lets tests put in fields
        // the report doesn't know, such as "comment" or a face's "weight".
        object[step] = Replaced(object[step], steps.mid(1), value);
    }
    return object;
}

// Gives a changed copy and leaves the document it is given alone, so calls can be chained, one for
// each change.
QJsonObject Changed(const QJsonObject& document, const QString& path, const QJsonValue& value) {
    // A step is either a name, up to the next '.' or '[', or an index with its brackets.
    // "locales[0].buttons[1].faces" gives locales, [0], buttons, [1], faces. The dots match
    // neither form and fall away.
    static const QRegularExpression step("[^.\\[]+|\\[\\d+\\]");
    QStringList steps;
    for (const QRegularExpressionMatch& m : step.globalMatch(path)) steps << m.captured();
    return Replaced(document, steps, value).toObject();
}

// One change to an otherwise good report, so the reader gets as far as the changed place and the
// message must be about that.
QByteArray SampleWith(const QString& path, const QJsonValue& value) {
    return QJsonDocument(Changed(Json(Sample()), path, value)).toJson();
}

// The sample as format version 1 wrote it: its code pages' origins in words.
QJsonObject SampleVersion1() {
    // The version and the three origins the sample has: one for each locale, and the one of the
    // only button with a code page. Were one left as an object, the version 1 reader would stop at
    // it with "expected a string".
    QJsonObject json = Changed(Json(Sample()), "format_version", 1);
    json = Changed(json, "locales[0].origin", "LANG=ja_JP.UTF-8");
    json = Changed(json, "locales[0].buttons[0].code_page.origin", "LANG=ja_JP.UTF-8");
    return Changed(json, "locales[1].origin", "no locale set");
}

// The same single change, applied to the version 1 form. The origins are read in words for that
// version alone, so their damage can't be tried on the current one.
QByteArray SampleVersion1With(const QString& path, const QJsonValue& value) {
    return QJsonDocument(Changed(SampleVersion1(), path, value)).toJson();
}

// Balanced brackets, so the depth is the only thing wrong with it. Cut short, the text could be
// refused for being unfinished instead.
QByteArray Nested(int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); }

// Copies the sample's second locale n times, the small one with a single button. Any number of
// like locales is fine for this purpose: the case that uses it is about the count alone.
QByteArray ManyLocales(int n) {
    QJsonArray locales;
    for (int i = 0; i < n; ++i) locales.append(Json(Sample())["locales"][1]);
    return SampleWith("locales", locales);
}

// The name of a case, the bytes to read and the complete message expected, path and reason in one
// line.
struct Damage {
    const char* what;
    QByteArray json;
    std::string message;
};

// Files that are not a report, each with the one line that says why.
std::vector<Damage> Damages() {
    // Held once, for the cases that need the raw bytes: one adds to the end of them, another puts
    // a field in after the opening brace.
    const QByteArray sample = SampleJson();
    // An undefined value is what tells SampleWith() to remove a key. It differs from a null value,
    // which stays in the document and has cases of its own.
    const QJsonValue none(QJsonValue::Undefined);
    // The range the messages give for a count: the largest 32-bit int, 2147483647.
    const std::string maxInt = "from 0 to 2147483647";
    // An own face for 漢 and 字, used twice in one list to give a character in two faces. The
    // message names the second face, [1], and U+6F22, the first character that is repeated.
    const QJsonValue ownFace = Json(Sample())["locales"][0]["desktop"][0]["own_faces"][0];
    // Shared by the version 1 cases whose origin is a string in none of the three accepted forms.
    // A number or an object there is refused earlier, for its type.
    const std::string kOriginExpected =
        "expected a locale variable and its value (such as LANG=ja_JP.UTF-8), \"no locale set\" or \"the program's own choice\"";
    // Each case breaks one rule, and the message has to name the innermost path. A start of 4
    // gives "4, not 3", as the run before it ends at 3. Offsets in the user's text count UTF-8
    // bytes: "é" takes two, so the U+0085 after it is at 2, and of 257 letters the first too many
    // is at 256. The lone surrogate goes in as an escape in raw JSON, ahead of the sample without
    // its opening brace.
    return {
        {"empty", "", "empty, not a report"},
        {"blank", " \n\t", "empty, not a report"},
        {"not JSON", "captiontest 1.1.0\n", "not JSON: illegal value at byte 1"},
        {"cut in a string", "{\"program\": \"captiontest", "not JSON: unterminated string at byte 25"},
        {"cut after a value", "{\"format_version\": 1", "not JSON: invalid termination by number at byte 20"},
        {"cut after a list", "{\"locales\": []", "not JSON: unterminated object at byte 14"},
        {"more after the document", sample + "{}",
         "not JSON: garbage at the end of the document at byte " + std::to_string(sample.size())},
        {"not UTF-8", "{\"program\": \"\xff\"}", "not JSON: invalid UTF8 string at byte 13"},
        {"nested too deep", Nested(100000), "not JSON: too deeply nested document at byte 1025"},
        {"an array", "[{\"format_version\": 1}]", "not a report: the JSON is not an object"},
        {"another program's JSON", "{\"name\": \"x\", \"version\": \"1.0\"}", "not a report: it has no format_version"},
        {"a later format", SampleWith("format_version", 3), "format_version 3 is not one this program reads (it reads 1 to 2)"},
        {"format 0", SampleWith("format_version", 0), "format_version 0 is not one this program reads (it reads 1 to 2)"},
        {"a format as text", SampleWith("format_version", "1"), "format_version: expected a number"},
        {"a fractional format", SampleWith("format_version", 1.5), "format_version: expected a whole number " + maxInt},
        {"no program", SampleWith("program", none), "program: missing"},
        {"scale 0", SampleWith("scale", 0), "scale: expected a number above 0"},
        {"no locales", SampleWith("locales", none), "locales: missing"},
        {"locales not a list", SampleWith("locales", QJsonObject()), "locales: expected an array"},
        {"locales empty", SampleWith("locales", QJsonArray()), "locales: no locale"},
        {"too many locales", ManyLocales(33), "locales: 33 locales, more than the 32 a report may hold"},
        {"a locale not an object", SampleWith("locales[1]", "en_US"), "locales[1]: expected an object"},
        {"a locale name of a number", SampleWith("locales[0].locale", 1), "locales[0].locale: expected a string or null"},
        {"a locale name that is none", SampleWith("locales[1].locale", "../../etc/passwd"),
         "locales[1].locale: not a locale name (such as ja_JP.UTF-8 or C)"},
        {"a code page out of range", SampleWith("locales[0].code_page", 65536),
         "locales[0].code_page: expected a whole number from 0 to 65535"},
        {"no buttons", SampleWith("locales[1].buttons", none), "locales[1].buttons: missing"},
        {"uncovered of a language and a script", SampleWith("locales[0].uncovered[0].script", "Thai"),
         "locales[0].uncovered[0]: expected a language or a script, not both nor neither"},
        {"uncovered of neither", SampleWith("locales[0].uncovered[1].script", QJsonValue()),
         "locales[0].uncovered[1]: expected a language or a script, not both nor neither"},
        {"uncovered by no package", SampleWith("locales[0].uncovered[0].packages", QJsonArray()),
         "locales[0].uncovered[0].packages: no package"},
        {"a package of a number", SampleWith("locales[0].uncovered[1].packages[1]", 1),
         "locales[0].uncovered[1].packages[1]: expected a string"},
        {"installed as text", SampleWith("locales[0].buttons[1].installed", "yes"),
         "locales[0].buttons[1].installed: expected true or false"},
        {"a stand-in of a number", SampleWith("locales[0].buttons[0].stand_in", 3),
         "locales[0].buttons[0].stand_in: expected a string or null"},
        {"glyphs as text", SampleWith("locales[0].buttons[0].faces[1].glyphs", "9"),
         "locales[0].buttons[0].faces[1].glyphs: expected a number"},
        {"glyphs below 0", SampleWith("locales[0].buttons[0].faces[1].glyphs", -1),
         "locales[0].buttons[0].faces[1].glyphs: expected a whole number " + maxInt},
        {"glyphs beyond int", SampleWith("locales[0].buttons[0].faces[1].glyphs", 1e12),
         "locales[0].buttons[0].faces[1].glyphs: expected a whole number " + maxInt},
        {"a character of a number", SampleWith("locales[0].buttons[0].faces[2].characters[0]", 28450),
         "locales[0].buttons[0].faces[2].characters[0]: expected a string"},
        {"a face's language missing", SampleWith("locales[0].buttons[0].faces[0].language", none),
         "locales[0].buttons[0].faces[0].language: missing"},
        {"a note without its script", SampleWith("locales[0].buttons[0].language_notes[3].script", none),
         "locales[0].buttons[0].language_notes[3].script: missing"},
        {"a code page of a number", SampleWith("locales[0].buttons[0].code_page", 932),
         "locales[0].buttons[0].code_page: expected an object"},
        {"a code page without unheld", SampleWith("locales[0].buttons[0].code_page.unheld", none),
         "locales[0].buttons[0].code_page.unheld: missing"},
        {"an origin in words", SampleWith("locales[1].origin", "no locale set"), "locales[1].origin: expected an object"},
        {"a face's name of two lines", SampleWith("locales[0].buttons[0].faces[0].family", "DejaVu\nlocale zz:"),
         "locales[0].buttons[0].faces[0].family: a control character, U+000A"},
        {"an escape in a rules file's path", SampleWith("locales[0].desktop[0].cause.files[0].file", "/etc/\x1b[2Jx.conf"),
         "locales[0].desktop[0].cause.files[0].file: a control character, U+001B"},
        {"a fix's verdict it does not know",
         SampleWith("locales[0].desktop[0].fix", QJsonObject{{"verdict", "mend"}, {"family", QJsonValue()}, {"files", QJsonArray{}}}),
         "locales[0].desktop[0].fix.verdict: expected one of mends, your_rule, no_face, outranked, unwritable, unread, "
         "not_flagged, cannot_run"},
        {"a fix of a choice not flagged",
         SampleWith("locales[0].desktop[1].fix", QJsonObject{{"verdict", "mends"}, {"family", "X"}, {"files", QJsonArray{}}}),
         "locales[0].desktop[1].fix: what the fix does for what is not flagged"},
        {"a fix of a run not flagged",
         SampleWith("locales[0].runs[0].without_locale[1].fix", QJsonObject{{"verdict", "mends"}, {"family", "X"}, {"files", QJsonArray{}}}),
         "locales[0].runs[0].without_locale[1].fix: what the fix does for what is not flagged"},
        {"a lone surrogate among a face's characters", SampleWith("locales[0].buttons[0].faces[1].characters[0]", QString(QChar(0xD800))),
         "locales[0].buttons[0].faces[1].characters[0]: a lone surrogate"},
        {"a run's other forms of a character not its", SampleWith("locales[0].runs[0].runs[0].other_forms[0]", "Z"),
         "locales[0].runs[0].runs[0]: U+005A is not a character of the run"},
        {"a character of other forms and of the same", SampleWith("locales[0].runs[0].runs[0].same_forms", QJsonArray{"あ"}),
         "locales[0].runs[0].runs[0]: U+3042 in both other_forms and same_forms"},
        {"a choice's space among its forms", SampleWith("locales[0].desktop[0].same_forms", QJsonArray{" "}),
         "locales[0].desktop[0]: U+0020, a space, among the forms"},
        {"a face for a character of the same forms", SampleWith("locales[0].runs[0].runs[0].own_faces[0].characters[0]", "English"),
         "locales[0].runs[0].runs[0].own_faces[0].characters[0]: expected one character"},
        {"a face for a character not in other forms", SampleWith("locales[0].desktop[0].own_faces[0].characters[1]", "あ"),
         "locales[0].desktop[0].own_faces[0].characters: U+3042 is not among other_forms"},
        {"a character in two faces", SampleWith("locales[0].desktop[0].own_faces", QJsonArray{ownFace, ownFace}),
         "locales[0].desktop[0].own_faces[1].characters: U+6F22 in a face before this one"},
        {"a face for no character", SampleWith("locales[0].runs[0].runs[0].own_faces[0].characters", QJsonArray()),
         "locales[0].runs[0].runs[0].own_faces[0].characters: a face that stands for no character"},
        {"a face without its file", SampleWith("locales[0].desktop[0].own_faces[0].file", none),
         "locales[0].desktop[0].own_faces[0].file: missing"},
        {"a face's index below 0", SampleWith("locales[0].runs[0].runs[0].own_faces[0].index", -1),
         "locales[0].runs[0].runs[0].own_faces[0].index: expected a whole number " + maxInt},
        {"a choice's index as text", SampleWith("locales[0].desktop[0].index", "0"), "locales[0].desktop[0].index: expected a number"},
        {"an origin without its kind", SampleWith("locales[0].origin.kind", none), "locales[0].origin.kind: missing"},
        {"an origin of no kind the report has", SampleWith("locales[1].origin.kind", "unset"),
         "locales[1].origin.kind: expected \"variable\", \"none\" or \"program\""},
        {"an origin of another variable", SampleWith("locales[0].buttons[0].code_page.origin.variable", "PATH"),
         "locales[0].buttons[0].code_page.origin.variable: expected LC_ALL, LC_CTYPE or LANG"},
        {"an origin of a variable without its value", SampleWith("locales[0].origin.value", ""),
         "locales[0].origin.value: expected the variable's value, not an empty string"},
        {"an origin of a variable whose value is null", SampleWith("locales[0].origin.value", QJsonValue()),
         "locales[0].origin.value: expected a string"},
        {"an origin of no locale that names a variable", SampleWith("locales[1].origin.variable", "LANG"),
         "locales[1].origin.variable: expected null"},
        {"an origin of no locale without its value", SampleWith("locales[1].origin.value", none),
         "locales[1].origin.value: missing"},
        // format version 1, whose origins are words
        {"a version 1 origin of no kind the report has", SampleVersion1With("locales[1].origin", "no locale"),
         "locales[1].origin: " + kOriginExpected},
        {"a version 1 origin of another variable", SampleVersion1With("locales[0].buttons[0].code_page.origin", "PATH=/bin"),
         "locales[0].buttons[0].code_page.origin: " + kOriginExpected},
        {"a version 1 origin of a variable without its value", SampleVersion1With("locales[0].origin", "LANG="),
         "locales[0].origin: " + kOriginExpected},
        {"a version 1 origin of a number", SampleVersion1With("locales[0].origin", 932), "locales[0].origin: expected a string"},
        {"a version 1 origin as data", SampleVersion1With("locales[1].origin", Json(CodePageOrigin{})),
         "locales[1].origin: expected a string"},
        {"no desktop", SampleWith("locales[1].desktop", none), "locales[1].desktop: missing"},
        {"other_language as a number", SampleWith("locales[0].desktop[0].other_language", 1),
         "locales[0].desktop[0].other_language: expected true or false"},
        {"a cause of a number", SampleWith("locales[0].desktop[0].cause", 1), "locales[0].desktop[0].cause: expected an object"},
        {"a cause without its face's file", SampleWith("locales[0].desktop[0].cause.face_file", none),
         "locales[0].desktop[0].cause.face_file: missing"},
        {"a cause's files not a list", SampleWith("locales[0].desktop[0].cause.files", "64-wqy-zenhei.conf"),
         "locales[0].desktop[0].cause.files: expected an array"},
        {"a cause of three files",
         SampleWith("locales[0].desktop[0].cause.files", QJsonArray{QJsonObject{}, QJsonObject{}, QJsonObject{}}),
         "locales[0].desktop[0].cause.files: 3 files, more than the 2 a cause has"},
        {"a rules file's user as text", SampleWith("locales[0].desktop[0].cause.files[1].user", "yes"),
         "locales[0].desktop[0].cause.files[1].user: expected true or false"},
        {"a cause of a face of the language", SampleWith("locales[0].desktop[1].cause", Json(Sample()).value("locales")[0]["desktop"][0]["cause"]),
         "locales[0].desktop[1].cause: a cause of a face made for the language asked for"},
        {"runs of an object", SampleWith("locales[0].runs", QJsonObject{}), "locales[0].runs: expected an array"},
        {"a run without its start", SampleWith("locales[0].runs[0].runs[1].start", none),
         "locales[0].runs[0].runs[1].start: missing"},
        {"a run that does not follow the one before", SampleWith("locales[0].runs[0].runs[1].start", 4),
         "locales[0].runs[0].runs[1].start: 4, not 3, where the run before it ends"},
        {"a run of no characters", SampleWith("locales[0].runs[0].runs[0].text", ""),
         "locales[0].runs[0].runs[0].text: a run of no characters"},
        {"a missing character of two", SampleWith("locales[0].runs[0].runs[2].missing[0]", "ไท"),
         "locales[0].runs[0].runs[2].missing[0]: expected one character"},
        {"runs without a locale of a string", SampleWith("locales[0].runs[0].without_locale", "C"),
         "locales[0].runs[0].without_locale: expected an array"},
        {"larger than the cap", QByteArray(kMaxReportBytes + 1, ' '), "larger than 64 MiB, which no report is"},
        // the user's text, to the rules it was given by, in English
        {"a text of a number", SampleWith("text", 7), "text: expected a string"},
        {"an empty text", SampleWith("text", ""), "text: the text is empty"},
        {"a text of two lines", SampleWith("text", "ab\ncd"),
         "text: the text must be one line without control characters: U+000A at byte offset 2"},
        {"a text with U+0085", SampleWith("text", QString::fromUtf8("\u00e9\u0085")),
         "text: the text must be one line without control characters: U+0085 at byte offset 2"},
        {"a text over the bound", SampleWith("text", QString(257, QLatin1Char('x'))),
         "text: the text is longer than 256 characters: the next one begins at byte offset 256"},
        {"a text with a lone surrogate", "{\"text\": \"a\\ud800b\", " + sample.mid(1),
         "text: not Unicode text: it holds a lone surrogate"},
    };
}

// What reaches a terminal: controls and the bidi controls that reorder what follows escaped; the
// characters texts need (joiners, marks, variation selectors, CJK) as they are.
TEST(Report, PrintableEscapesWhatWouldSteerATerminal) {
    const struct {
        std::u16string text, shown;
    } cases[] = {
        {u"Nanum\x1b[31mEvil\x07Gothic", u"Nanum\\x1b[31mEvil\\x07Gothic"},
        {std::u16string(u"a\0b", 3), u"a\\x00b"},
        {u"tab\there\rCR\x7f\x9b", u"tab\\x09here\\x0dCR\\x7f\\x9b"},
        {u"\u202eabc\u2066d\u2069\u2028", u"\\u202eabc\\u2066d\\u2069\\u2028"},
        {u"two\nlines", u"two\nlines"},
        {u"\U0001F468\u200D\U0001F469 \u200E\u2603\uFE0F \u6F22\u5B57", u"\U0001F468\u200D\U0001F469 \u200E\u2603\uFE0F \u6F22\u5B57"},
    };
    // Converted back to UTF-16 before comparing, so both sides are of the type the table holds and
    // are compared unit by unit.
    for (const auto& c : cases)
        EXPECT_EQ(pf::report::Printable(QString::fromStdU16String(c.text)).toStdU16String(), c.shown);
}

// Reads each damaged file as one from outside, which is what ReadReport() does when no source is
// given, and compares the whole message.
TEST(ReportJson, RefusesWhatIsNotAReportInOneLineNamingWhereAndWhy) {
    for (const Damage& d : Damages()) {
        SCOPED_TRACE(d.what);
        try {
            ReadReport(d.json);
            // Reached only when the reader took the file. Without this line a case that is no
            // longer refused would pass, as nothing else checks that something was thrown.
            ADD_FAILURE() << "read";
        } catch (const Exception& e) {
            // The complete message, so a change in a path or in a reason is seen for each case
            // here.
            EXPECT_EQ(e.what(), d.message);
        }
    }
}

// Fields a later version may add are ignored; the renderings are not read but made again.
// A process of the program's own says the names the system gave it as they are: a font file
// named with an escape sequence does not stop the report, whose text escapes it; a report file
// holding one is refused.
TEST(ReportJson, AProcessOfItsOwnSaysTheSystemsNamesAsTheyAre) {
    // A path with a terminal escape in it, as a file system allows. It goes into the first run's
    // file, a field where no other rule stands in the way.
    const QString evil = QStringLiteral("/home/u/.fonts/\x1b[41mwqy.ttc");
    const QByteArray json = SampleWith("locales[0].runs[0].runs[0].file", evil);
    // The source is the only difference between this call and the one below: the same bytes are
    // taken from a process of the program's own, unchanged, and refused otherwise.
    EXPECT_EQ(ReadReport(json, ReportSource::OwnProcess).locales[0].runs[0].runs[0].file, evil);
    // Stays empty when nothing is thrown, and then the comparison below fails; no separate check
    // for a missing exception is needed.
    std::string refused;
    try {
        ReadReport(json);
    } catch (const Exception& e) {
        refused = e.what();
    }
    EXPECT_EQ(refused, "locales[0].runs[0].runs[0].file: a control character, U+001B");
    // The same for runs sent alone, with a newline in a family this time. ReadProgramRuns() is
    // called without a source and must take the name as it is.
    const QByteArray runs = QJsonDocument(Json(Sample())["locales"][0]["runs"].toArray()).toJson();
    QJsonArray changed = QJsonDocument::fromJson(runs).array();
    // Each level is a copy, so after the change in the innermost object every container is written
    // back into the one around it, from the inside out. With one of these lines left out, the old
    // name would be read and the test would fail.
    QJsonObject group = changed[0].toObject();
    QJsonArray list = group["runs"].toArray();
    QJsonObject first = list[0].toObject();
    first["family"] = QStringLiteral("Evil\nZen Hei");
    list[0] = first;
    group["runs"] = list;
    changed[0] = group;
    // value(0) gives a default item for an empty list, where an index would be out of range. If
    // nothing were read, the family would be empty and the comparison would fail in the ordinary
    // way.
    EXPECT_EQ(ReadProgramRuns(QJsonDocument(changed).toJson()).value(0).runs.value(0).family, QStringLiteral("Evil\nZen Hei"));
}

TEST(ReportJson, IgnoresUnknownFieldsAndRenderings) {
    // Five changes at once: two keys the report doesn't know, a list of lines removed, and two
    // renderings of a wrong type. The result must still equal the sample, so the renderings are
    // not even checked for their type.
    QJsonObject json = Changed(Json(Sample()), "comment", "made by hand");
    json = Changed(json, "locales[0].buttons[0].faces[0].weight", 400);
    json = Changed(json, "locales[0].buttons[0].lines", QJsonValue(QJsonValue::Undefined));
    json = Changed(json, "locales[0].buttons[0].language_notes[0].text", 0);
    json = Changed(json, "missing_characters", "who knows");
    EXPECT_EQ(ReadReport(QJsonDocument(json).toJson()), Sample());

    // A report made before causes were reported has none; null says none was worked out.
    Report without = Sample();
    // The two ways of having no cause, the key absent and the key null, have to be read as the
    // same report.
    without.locales[0].desktop[0].cause.reset();
    EXPECT_EQ(ReadReport(SampleWith("locales[0].desktop[0].cause", QJsonValue(QJsonValue::Undefined))), without);
    EXPECT_EQ(ReadReport(SampleWith("locales[0].desktop[0].cause", QJsonValue())), without);

    // A report made before runs were reported has none.
    Report noRuns = Sample();
    // Absent runs read as an empty list. This is allowed for runs alone: a locale without buttons
    // or without choices is refused as "missing".
    noRuns.locales[0].runs.clear();
    EXPECT_EQ(ReadReport(SampleWith("locales[0].runs", QJsonValue(QJsonValue::Undefined))), noRuns);
}

// A report of the user's text says so in its JSON and its text and reads back with it; one of the
// sample (a report made before texts could be given, too) has no text field and none comes back.
TEST(ReportJson, TheUsersTextComesBackAsItWent) {
    // The key is left out, not written as null, when the sample was used, and reading such a
    // report leaves the optional unset.
    EXPECT_FALSE(Json(Sample()).contains("text"));
    EXPECT_FALSE(ReadReport(SampleJson()).text.has_value());
    // Texts that a careless step on the way would change: Arabic and Hebrew, which run from right
    // to left; a letter with two combining marks, which normalisation would join into one
    // character; emoji held together by joiners beyond the BMP; and ideographs.
    for (const char* utf8 : {"\u0645\u0631\u062D\u0628\u0627 \u05E9\u05DC\u05D5\u05DD", "Vie\u0323\u0302t",
                             "\U0001F468\u200D\U0001F469\u200D\U0001F467", "\u76F4\u9AA8\u753B\u5199"}) {
        Report report = Sample();
        report.text = QString::fromUtf8(utf8);
        const QJsonObject json = Json(report);
        // Checked on the JSON itself before reading back, since a change on writing that was
        // undone on reading would not show in the round trip.
        EXPECT_EQ(json.value("text").toString(), QString::fromUtf8(utf8));
        EXPECT_EQ(ReadReport(QJsonDocument(json).toJson()), report) << utf8;
        // The newlines on both sides make sure that the text stands on a line of its own and that
        // nothing follows it there.
        EXPECT_TRUE(Text(report).contains("\ntext: your own, in place of the sample: " + QString::fromUtf8(utf8) + "\n"));
    }
}

// What no font has, by script with ICU's names, beside the characters; only where some are.
TEST(ReportJson, NamesTheMissingCharactersByScript) {
    ButtonReport button;
    // The Thai characters are apart, with an ideograph between them, to show that grouping goes by
    // script and not by neighbours.
    button.missing = QString::fromUtf8("\u0E44 \u76F4 \u0E17 \U0001F600").split(' ');
    const QJsonArray groups = Json(button).value("missing_by_script").toArray();
    // Groups come in the order in which their scripts are first met, here Thai, Han, Common, and
    // characters keep their order within a group. The second Thai one joins the first group
    // instead of opening another. The emoji is in the script called Common.
    const QJsonArray expected{
        QJsonObject{{"script", "Thai"},
                    {"characters", QJsonArray{QJsonObject{{"code_point", "U+0E44"}, {"name", "THAI CHARACTER SARA AI MAIMALAI"}},
                                              QJsonObject{{"code_point", "U+0E17"}, {"name", "THAI CHARACTER THO THAHAN"}}}}},
        QJsonObject{{"script", "Han"},
                    {"characters", QJsonArray{QJsonObject{{"code_point", "U+76F4"}, {"name", "CJK UNIFIED IDEOGRAPH-76F4"}}}}},
        QJsonObject{{"script", "Common"},
                    {"characters", QJsonArray{QJsonObject{{"code_point", "U+1F600"}, {"name", "GRINNING FACE"}}}}}};
    EXPECT_EQ(groups, expected);
    // The same names in the text: one line for a script, its characters separated by commas.
    EXPECT_TRUE(Lines(button).contains("Thai script: U+0E44 THAI CHARACTER SARA AI MAIMALAI, U+0E17 THAI CHARACTER THO THAHAN"));
    // With nothing missing the key is absent and not an empty list.
    EXPECT_FALSE(Json(ButtonReport{}).contains("missing_by_script"));
}

// Where a code page came from, of each kind, as data; and as format version 1 had it, in the
// words the report says it in English, read back for that version alone.
TEST(ReportJson, ACodePagesOriginOfEachKindComesBackAsItWent) {
    // For each kind the origin, its JSON and its words in version 1. Kinds without a variable
    // write null for the variable and its value, where the words alone say which it is. "x=y" as a
    // value makes sure that the words are cut at the first '=': LC_ALL and "x=y", not "LC_ALL=x"
    // and "y".
    const struct {
        CodePageOrigin origin;
        QJsonObject json;
        const char* words;
    } cases[] = {
        {{Kind::Variable, "LC_CTYPE", "ko_KR.UTF-8"}, {{"kind", "variable"}, {"variable", "LC_CTYPE"}, {"value", "ko_KR.UTF-8"}},
         "LC_CTYPE=ko_KR.UTF-8"},
        {{Kind::Variable, "LC_ALL", "x=y"}, {{"kind", "variable"}, {"variable", "LC_ALL"}, {"value", "x=y"}},
         "LC_ALL=x=y"},  // in words, the first '=' ends the name
        // a value that begins with a byte-order mark keeps it: nothing may strip what it holds
        {{Kind::Variable, "LANG", "\xef\xbb\xbfja_JP.UTF-8"},
         {{"kind", "variable"}, {"variable", "LANG"}, {"value", QChar(0xfeff) + QStringLiteral("ja_JP.UTF-8")}},
         "LANG=\xef\xbb\xbfja_JP.UTF-8"},
        {{Kind::NoneSet, {}, {}}, {{"kind", "none"}, {"variable", QJsonValue()}, {"value", QJsonValue()}}, "no locale set"},
        {{Kind::Program, {}, {}}, {{"kind", "program"}, {"variable", QJsonValue()}, {"value", QJsonValue()}},
         "the program's own choice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        Report report = Sample();
        // The origin is put in the two places a report has one, the locale and a button's code
        // page, as each is written and read on its own. The button is the one whose code page is
        // set; the others have none to follow.
        report.locales[1].origin = c.origin;
        report.locales[0].buttons[0].narrow->origin = c.origin;
        const QJsonObject json = Json(report);
        EXPECT_EQ(json["locales"][1]["origin"].toObject(), c.json);
        EXPECT_EQ(json["locales"][0]["buttons"][0]["code_page"]["origin"].toObject(), c.json);
        // Reads the current form back. The version 1 form below must give this same report, so
        // both forms carry the same information.
        EXPECT_EQ(ReadReport(QJsonDocument(json).toJson()), report);

        // Starts from the version 1 sample, whose third origin, that of the first locale, already
        // stands in words. Only then are all its origins of the form that version asks for.
        QJsonObject words = Changed(SampleVersion1(), "locales[1].origin", c.words);
        words = Changed(words, "locales[0].buttons[0].code_page.origin", c.words);
        EXPECT_EQ(ReadReport(QJsonDocument(words).toJson()), report);
    }
}

// A report written by 1.1.0 (format version 1) and kept to compare against reads as it was
// written: written again, it is the same document but for the version and the origins, now data.
TEST(ReportJson, AReportOf1_1_0ReadsWithNothingLost) {
    // The bytes are kept, because they are needed twice: parsed as plain JSON to know what the
    // file says, and read as a report.
    const QByteArray bytes = ReadReportFile(REPORT_FORMAT1);
    const QJsonObject before = QJsonDocument::fromJson(bytes).object();
    // Stops the test if the file is not of version 1. Written anew in the current version it would
    // pass most of what follows without testing the old reader.
    ASSERT_EQ(before["format_version"].toInt(), 1);
    const Report report = ReadReport(bytes);
    const CodePageOrigin lang{Kind::Variable, "LANG", "ja_JP.UTF-8"};
    // A fatal check, as the lines after it use index 0, which would be out of range in an empty
    // list.
    ASSERT_EQ(report.locales.size(), 1);
    EXPECT_EQ(report.locales[0].origin, lang);
    // value(0) gives a default button when there are none. Its code page is unset, so this check
    // fails in place of a read beyond the list, and stops before the line below uses the code
    // page.
    ASSERT_TRUE(report.locales[0].buttons.value(0).narrow.has_value());
    EXPECT_EQ(report.locales[0].buttons[0].narrow->origin, lang);

    const QJsonObject after = Json(report);
    // Reading keeps no memory of the old version: what is written again is of version 2. The
    // difference in that number is among the keys left out of the comparison below.
    EXPECT_EQ(after["format_version"].toInt(), 2);
    // As Diff shows an object: compact, with its keys sorted.
    const QString object = R"({"kind":"variable","value":"ja_JP.UTF-8","variable":"LANG"})";
    // What differs of the fields it has: the renderings are made again by this version, and a
    // field that version did not write comes at its default.
    QStringList fields;
    // A line of Diff is "path: before -> after", and no path has a colon in it, so the part up to
    // the first colon is the path. Lines whose old value is undefined are fields the file didn't
    // have. The other direction is kept: a field the file had and the new document lacks would
    // show up here and fail.
    for (const QString& d : Diff(before, after))
        if (!NotAField(Pattern(d.section(':', 0, 0))) && !d.contains(": undefined -> ")) fields << d;
    // The two origins are all that may differ, in the order in which Diff visits sorted keys:
    // buttons before origin.
    EXPECT_EQ(fields, QStringList({"locales[0].buttons[0].code_page.origin: \"LANG=ja_JP.UTF-8\" -> " + object,
                                   "locales[0].origin: \"LANG=ja_JP.UTF-8\" -> " + object}));
}

TEST(ReportJson, ReadsFilesAndStandardInputUpToTheCap) {
    // The six X are replaced by a unique name, so runs side by side don't share files. The
    // directory and what is in it are removed when the object goes out of scope, at the end of the
    // test.
    const QTemporaryDir made(QDir::tempPath() + "/report_test_XXXXXX");
    ASSERT_TRUE(made.isValid());
    const QString dir = made.path();
    QFile file(dir + "/before.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SampleJson());
    // Closed before it is read, since QFile buffers what it writes and the end of the report could
    // still be in memory.
    file.close();
    // The path is turned into the bytes the file system uses, as ReadReportFile() takes a
    // std::string and not a QString.
    EXPECT_EQ(ReadReport(ReadReportFile(QFile::encodeName(file.fileName()).toStdString())), Sample());

    // Gives the message of the exception, or "read" when there was none, so each case below is one
    // comparison and a file that is read by mistake shows as such.
    const auto message = [](const QString& path) {
        try {
            ReadReportFile(QFile::encodeName(path).toStdString());
        } catch (const Exception& e) {
            return std::string(e.what());
        }
        return std::string("read");
    };
    // The reason after "cannot open:" is the system's own text for the error, in English as no
    // other locale is in force.
    EXPECT_EQ(message(dir + "/none.json"), "cannot open: No such file or directory");
    EXPECT_EQ(message(dir), "cannot open: Is a directory");
    // An endless file with no size to ask for beforehand: the cap has to be kept while reading, or
    // this call would not come back.
    EXPECT_EQ(message("/dev/zero"), "larger than 64 MiB, which no report is");  // never ends
    // A file that is empty is read as no bytes and is not an error here. That it is no report is
    // for ReadReport() to say, with "empty, not a report".
    EXPECT_EQ(ReadReportFile("/dev/null"), QByteArray());
}

// One command line without the program's name, and what must come of it. The fields that have
// defaults at the end are the rarer ones, so most rows leave them out. The light theme is the
// default because that is what the picture's options hold when no theme is given.
struct CommandCase {
    std::vector<const char*> arguments;
    std::string action;  // the action asked for, or window, help, version, usage
    bool json;
    std::vector<std::string> locales;
    const char* error;  // for a usage error
    std::optional<std::string> compare = std::nullopt;
    std::string picture = "";
    std::vector<pf::cli::Theme> themes = {pf::cli::Theme::Light};
};

// What "all" stands for, in this order. Tests compare whole lists, so the order counts as well as
// the names.
const std::vector<std::string> kAll = {"en_US.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", "zh_CN.UTF-8",
                                       "zh_SG.UTF-8", "zh_TW.UTF-8", "zh_HK.UTF-8", "zh_MO.UTF-8"};

// Rows are grouped by the rule they show. An option may be cut short as long as one option fits:
// "--rep" is the report, while "--te" fits two and "--t=x" three, and the message names them.
// Where an option goes with no action given, the message names those that take it. The json and
// locales of a usage error are not compared, so they carry no meaning in such rows.
const CommandCase kCommands[] = {
    // the window's launchers pass what they pass; none of it makes a difference
    {{}, "window", false, {}, ""},
    {{"--foo", "-platform", "offscreen", "file.txt"}, "window", false, {}, ""},
    // but the start of an option is the option, and one given a value it does not take is wrong
    {{"--rep"}, "report", false, {}, ""},
    {{"--rep", "--loc=ja_JP"}, "report", false, {"ja_JP"}, ""},
    {{"--report=1"}, "usage", false, {}, "option '--report' takes no value"},
    {{"--report", "--json=yes"}, "usage", false, {}, "option '--json' takes no value"},
    {{"--report", "--te"}, "usage", false, {}, "option '--te' is ambiguous: --text or --text-file"},
    {{"--report", "--t=x"}, "usage", false, {}, "option '--t=x' is ambiguous: --text, --text-file or --theme"},
    {{"--report", "--texty"}, "usage", false, {}, "unknown option '--texty'"},
    {{"--report"}, "report", false, {}, ""},
    {{"--report", "--json", "--locale", "ja_JP.UTF-8", "--locale=ko_KR"}, "report", true,
     {"ja_JP.UTF-8", "ko_KR"}, ""},
    {{"--locale", "all", "--report"}, "report", false, kAll, ""},
    {{"--report", "--locale", "ALL"}, "report", false, kAll, ""},  // not the language of ISO 639-3's code all
    {{"--report", "--locale", "C"}, "report", false, {"C"}, ""},
    {{"--report", "--locale", "sr_RS@latin"}, "report", false, {"sr_RS@latin"}, ""},
    {{"--help"}, "help", false, {}, ""},
    {{"--report", "--version"}, "version", false, {}, ""},
    {{"--report", "--jsno"}, "usage", false, {}, "unknown option '--jsno'"},
    {{"--report", "-x"}, "usage", false, {}, "unknown option '-x'"},
    {{"--report", "extra"}, "usage", false, {}, "unexpected argument 'extra'"},
    {{"--report", "--locale"}, "usage", false, {}, "option '--locale' needs a value"},
    {{"--report", "--locale", "ja JP"}, "usage", false, {},
     "'ja JP' is not a locale name (such as ja_JP.UTF-8, or all)"},
    {{"--report", "--locale", "../../etc/passwd"}, "usage", false, {},
     "'../../etc/passwd' is not a locale name (such as ja_JP.UTF-8, or all)"},
    {{"--report", "--locale="}, "usage", false, {}, "'' is not a locale name (such as ja_JP.UTF-8, or all)"},
    // A language no one knows is a typo, told by the language its territory speaks where it has one.
    {{"--report", "--locale", "jp_JP.UTF-8"}, "usage", false, {},
     "'jp_JP.UTF-8' is a locale of no language fontconfig or ISO 639 knows (did you mean ja_JP.UTF-8?)"},
    {{"--picture", "p.png", "--locale=cn_TW"}, "usage", false, {},
     "'cn_TW' is a locale of no language fontconfig or ISO 639 knows (did you mean zh_TW?)"},
    {{"--report", "--locale", "xq"}, "usage", false, {}, "'xq' is a locale of no language fontconfig or ISO 639 knows"},
    {{"--report", "--locale", "qq_ZZ"}, "usage", false, {}, "'qq_ZZ' is a locale of no language fontconfig or ISO 639 knows"},
    {{"--report", "--locale", "kr_KR", "--locale", "ber_MA", "--locale", "POSIX"}, "report", false, {"kr_KR", "ber_MA", "POSIX"}, ""},
    {{"--report", "--compare", "before.json"}, "report", false, {}, "", "before.json"},
    {{"--compare=-", "--json", "--report"}, "report", true, {}, "", "-"},
    {{"--report", "--compare"}, "usage", false, {}, "option '--compare' needs a value"},
    {{"--report", "--compare="}, "usage", false, {}, "option '--compare' needs a file name"},
    {{"--compare", "before.json"}, "usage", false, {}, "--compare goes with --report"},
    {{"--report", "--compare", "before.json", "--locale", "all"}, "usage", false, {},
     "--locale does not go with --compare, which reports under the file's locales"},
    // each locale once, where it first comes
    {{"--report", "--locale", "ko_KR.UTF-8", "--locale", "all", "--locale", "ja_JP.UTF-8", "--locale", "all"}, "report", false,
     {"ko_KR.UTF-8", "en_US.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", "zh_SG.UTF-8", "zh_TW.UTF-8", "zh_HK.UTF-8", "zh_MO.UTF-8"}, ""},
    {{"--json"}, "usage", true, {}, "--json goes with --report"},
    // an option alone names each action that takes it
    {{"--locale", "ja_JP"}, "usage", false, {"ja_JP"}, "--locale goes with --report or --picture"},
    {{"--picture", "out.png", "--locale", "all", "--theme", "both"}, "picture", false, kAll, "",
     std::nullopt, "out.png", {pf::cli::Theme::Light, pf::cli::Theme::Dark}},
    {{"--theme=dark", "--picture=-"}, "picture", false, {}, "", std::nullopt, "-", {pf::cli::Theme::Dark}},
    {{"--picture", "out.png", "--theme", "Dark"}, "usage", false, {}, "'Dark' is not a theme (light, dark or both)"},
    {{"--picture", "out.png", "--compare", "before.json"}, "usage", false, {}, "--compare does not go with --picture"},
    // a job's options with another's action: the job listed last speaks for its own
    {{"--fix-fonts", "--json"}, "usage", true, {}, "--fix-fonts does not go with --json"},
    {{"--undo-fix-fonts", "--dry-run"}, "usage", false, {}, "--undo-fix-fonts does not go with --dry-run"},
    {{"--picture", "out.png", "--dry-run"}, "usage", false, {}, "--dry-run goes with --fix-fonts"},
    // two actions
    {{"--report", "--fix-fonts"}, "usage", false, {}, "--fix-fonts does not go with --report"},
    {{"--fix-fonts", "--undo-fix-fonts"}, "usage", false, {}, "--fix-fonts does not go with --undo-fix-fonts"},
    {{"--report", "--picture", "-"}, "usage", false, {}, "--report does not go with --picture"},
    {{"--report", "--theme", "dark"}, "usage", false, {}, "--theme goes with --picture"},
    // the user's text, one way
    {{"--report", "--text", "x", "--text-file", "t.txt"}, "usage", false, {},
     "--text and --text-file do not go together: give the text one way"},
    {{"--picture", "-", "--text-file=-", "--text=x"}, "usage", false, {},
     "--text and --text-file do not go together: give the text one way"},
    {{"--report", "--compare", "before.json", "--text", "x"}, "usage", false, {},
     "--text does not go with --compare, which reports with the file's text"},
    {{"--report", "--compare", "before.json", "--text-file", "t.txt"}, "usage", false, {},
     "--text-file does not go with --compare, which reports with the file's text"},
    {{"--report", "--text-file="}, "usage", false, {}, "option '--text-file' needs a file name"},
    {{"--text", "x"}, "usage", false, {}, "--text goes with --report or --picture"},
    {{"--text-file=t.txt", "--json"}, "usage", true, {}, "--text-file goes with --report or --picture"},
    {{"--report", "--text", "x"}, "report", false, {}, ""},
    {{"--picture", "-", "--text", "x"}, "picture", false, {}, "", std::nullopt, "-"},
};

// Builds what main() would get and parses it. The strings own the bytes and the pointers go into
// them, so no string may be added once the first pointer is taken: growing the vector would move
// them.
CommandLine Parsed(std::vector<const char*> arguments, const std::vector<const Job*>& jobs = Jobs()) {
    std::vector<std::string> strings = {"captiontest"};
    strings.insert(strings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    // argv ends in a null pointer, as the C standard has it for main(). It is not counted in the
    // number passed below, which is that of the strings.
    argv.push_back(nullptr);
    return CommandLine::Parse(int(strings.size()), argv.data(), jobs);
}

// The kind as a word for comparing with the table. For a job it is the name of its option without
// the dashes, such as "report" or "fix-fonts". The action is looked at in that case only, as the
// other kinds may have none.
std::string Asked(const CommandLine& command) {
    switch (command.kind) {
        case CommandLine::Kind::Window: return "window";
        case CommandLine::Kind::Help: return "help";
        case CommandLine::Kind::Version: return "version";
        case CommandLine::Kind::UsageError: return "usage";
        case CommandLine::Kind::Job: return command.action->option.name;
    }
    // Each kind returns above; this is for the function's end, which the language would otherwise
    // let be reached without a value.
    return "";
}

TEST(CommandLine, ReadsTheReportsOptionsAndNothingElse) {
    for (const CommandCase& c : kCommands) {
        // The arguments joined with spaces name the case in a failure, as the rows have no names.
        // An empty command line shows as an empty trace.
        std::string shown;
        for (const char* s : c.arguments) shown += std::string(s) + ' ';
        SCOPED_TRACE(shown);
        const CommandLine command = Parsed(c.arguments);
        EXPECT_EQ(Asked(command), c.action);
        // Compared for every row, so a command line that is accepted must also leave the error
        // empty.
        EXPECT_EQ(command.error, c.error);
        // After a usage error the options are of no use, and what they hold is not pinned. For all
        // other rows both sets are read from the same given options, whatever the action: a window
        // or a report must have an empty picture and the light theme.
        if (c.action != "usage") {
            const ReportOptions report = ReportOptions::Of(command.given);
            const PictureOptions picture = PictureOptions::Of(command.given);
            EXPECT_EQ(report.json, c.json);
            EXPECT_EQ(report.locales, c.locales);
            EXPECT_EQ(report.compare, c.compare);
            EXPECT_EQ(picture.picture, c.picture);
            EXPECT_EQ(picture.themes, c.themes);
        }
    }
}

// Every locale the C library can make is one the report takes, whatever its language's code
// (ISO 639-1, -2 or -3): only a language no one knows is refused as a typo.
// A report is made in a process for each locale, all at once: no more than the most a report
// may hold, counted once each.
TEST(CommandLine, RefusesMoreLocalesThanAReportHolds) {
    // 24 and the 8 of "all" are 32, the most there may be; 25 and 8 are 33, one too many. The two
    // counts stand on either side of the bound.
    for (const int n : {24, 25}) {  // and the eight of all
        std::vector<std::string> names;
        // The part after the dot makes each name another locale, so none of them is dropped as a
        // repetition. All names are made before the loop below takes pointers to their characters,
        // which a growing vector would leave dangling.
        for (int i = 0; i < n; ++i) names.push_back("--locale=ja_JP.c" + std::to_string(i));
        std::vector<const char*> arguments = {"--report", "--locale", "all"};  // all its own
        for (const std::string& name : names) arguments.push_back(name.c_str());
        // "all" for the second time adds nothing: its eight are there from the start of the line.
        // Were they counted twice, 24 would be refused.
        arguments.insert(arguments.end(), {"--locale", "all"});
        SCOPED_TRACE(n);
        EXPECT_EQ(Parsed(arguments).error, n + 8 > 32 ? "more than 32 locales" : "");
    }
    // 40 times the same locale is more than 32 options but only one locale, and is taken.
    std::vector<const char*> repeated = {"--report"};
    for (int i = 0; i < 40; ++i) repeated.insert(repeated.end(), {"--locale", "ja_JP.UTF-8"});
    EXPECT_EQ(Parsed(repeated).error, "");
}

TEST(CommandLine, TakesEveryLocaleTheCLibrarySupports) {
    // The list of locales the C library's package installs, one to a line with the name first,
    // then a space and the character set.
    std::ifstream supported("/usr/share/i18n/SUPPORTED");
    // A machine without the list can't run this test, which is then reported as skipped and not as
    // failed.
    if (!supported) GTEST_SKIP() << "no /usr/share/i18n/SUPPORTED (the locales package) to read";
    int read = 0;
    for (std::string line; std::getline(supported, line);) {
        // Cut at the first space: "ja_JP.UTF-8 UTF-8" gives "ja_JP.UTF-8". A line without a space
        // is taken whole, as find() then gives npos.
        const std::string locale = line.substr(0, line.find(' '));
        if (locale.empty()) continue;
        ++read;
        // Each locale gets a command line of its own, so one that is refused doesn't hide the
        // others, and the bound on the number of locales is not met.
        const CommandLine command = Parsed({"--report", "--locale", locale.c_str()});
        EXPECT_EQ(command.error, "") << locale;
    }
    // Guards against passing for nothing: an empty or differently laid out list would leave the
    // loop with little or nothing to check.
    EXPECT_GT(read, 100);
}

}  // namespace
