// What differs between two reports, on reports made by hand: each kind of difference in words
// and in JSON, what is context only, and what only one side has.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "report/Compare.h"
#include "report/ReportJson.h"

// The test framework finds this overload by argument-dependent lookup, so it has to stay outside
// the unnamed namespace, at the scope where QString itself is declared. With it, a failed
// comparison shows the text in quotes, also for each string in a QStringList.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using namespace pf::report;
using pf::CodePageOrigin;
using Kind = CodePageOrigin::Kind;

// Builds a character list from one spaced literal: "漢 字" gives two entries. Skipping empty parts
// means a doubled space adds no empty entry. The literal has to be UTF-8.
QStringList Chars(const char* utf8) { return QString::fromUtf8(utf8).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Under ja_JP with VL Gothic and Baekmuk: the standard button's narrow caption, and a Unicode
// button whose font stands in for MS UI Gothic.
Report Before() {
    // Members that are not assigned here, such as the notes and the missing characters, stay at
    // their defaults, so this button starts with none of either.
    ButtonReport standard;
    standard.name = "Button1";
    standard.className = "TButton";
    standard.caption = "TButton - ?? English  (Tahoma)";
    standard.font = "Tahoma";
    standard.standIn = "DejaVu Sans";
    standard.faces = {{"DejaVu Sans", "Book", "", "", 28, 28, {}}};
    // The last number is how many characters the code page could not hold. It agrees with the two
    // question marks in the caption above; After() has one of each.
    standard.narrow = CodePageUse{932, {Kind::Variable, "LANG", "ja_JP.UTF-8"}, 2};

    ButtonReport gothic;
    gothic.name = "TntButton3";
    gothic.className = "TTntButton";
    gothic.caption = QString::fromUtf8("TTntButton - 한글 漢字 あず  (MS UI Gothic)");
    gothic.font = "MS UI Gothic";
    gothic.standIn = "VL PGothic";
    // The caption's six East Asian characters are shared out in full: four in VL PGothic, 한 in
    // Baekmuk Gulim, and 글 in no face, which is why it is listed as missing. Keep the three lists
    // in step when changing the caption.
    gothic.faces = {{"VL PGothic", "Regular", "ja", "lists", 30, 26, Chars("漢 字 あ ず")},
                    {"Baekmuk Gulim", "Regular", "ko", "lists", 1, 0, Chars("한")}};
    gothic.missing = Chars("글");
    gothic.notes = {{"ideographs", Chars("漢"), "ja", "ja"}};  // made up: one that goes

    Report report;
    // After() leaves this untouched, so comparing the two gives no context; the context test
    // replaces it as a whole.
    report.environment = {"captiontest", "1.1.0", "6.4.2", "2.14.1", "2.12.1", "none", 1};
    // Both buttons are copied in here, so they have to be complete by now. After() and the tests
    // reach buttons and desktop choices by position: 0 and 1 for the buttons, and 0 to 3 for
    // Japanese sans-serif, Japanese serif, Korean sans-serif and Korean serif. Inserting or
    // reordering entries breaks those indexes.
    report.locales = {{"ja_JP.UTF-8", {Kind::Variable, "LANG", "ja_JP.UTF-8"}, "ja", 932, {standard, gothic},
                       {{"ja", "sans-serif", "VL PGothic", "Regular", "ja", "lists", false, {}},
                        {"ja", "serif", "", "", "", "", false, {}},
                        {"ko", "sans-serif", "Baekmuk Gulim", "Regular", "ko", "lists", false, {}},
                        {"ko", "serif", "WenQuanYi Zen Hei", "Regular", "zh", "lists", true, {"Baekmuk Batang"}, std::nullopt, {U'漢'}}}}};
    // An entry names either a script or a language and leaves the other empty, followed by the
    // packages that would cover it.
    report.locales[0].uncovered = {{{}, "Hangul", {"fonts-nanum"}}, {"th", {}, {"fonts-thai-tlwg"}}};
    // What a Pango program draws: 直 in the Chinese face's forms, 骨 in the same.
    report.locales[0].runs = {{"serif", {{"直骨", 0, "Han", "ja-jp", "WenQuanYi Zen Hei", "Regular", "/wqy.ttc", "zh", "lists", {},
                                         {U'直'}, {U'骨'}}}}};
    return report;
}

// The same after WenQuanYi Zen Hei was installed and the code page's table changed.
Report After() {
    // Starting from a copy means that whatever is not assigned below is equal on both sides, so
    // each expected line of output goes back to an assignment here.
    Report report = Before();
    LocaleReport& ja = report.locales[0];
    // These references point into the report being built. They stay valid because the button list
    // is never resized here; the append further down goes to the desktop list.
    ButtonReport& standard = ja.buttons[0];
    standard.caption = QString::fromUtf8("TButton - 한? English  (Tahoma)");
    standard.faces = {{"DejaVu Sans", "Book", "", "", 27, 27, {}},
                      {"WenQuanYi Zen Hei", "Regular", "zh", "lists", 1, 0, Chars("한")}};
    // The variable changes along with the code page, yet the expected text and JSON give only the
    // page and the count.
    standard.narrow = CodePageUse{949, {Kind::Variable, "LC_ALL", "ja_JP.UTF-8"}, 1};
    standard.notes = {{"Hangul", Chars("한"), "zh", "ko"}};

    ButtonReport& gothic = ja.buttons[1];
    gothic.standIn = "WenQuanYi Zen Hei";
    // Sets up three outcomes at once: 漢 字 あ ず had VL PGothic before, so they count as moved; 글 had
    // no face, so it is newly found and not moved; 한 stays in Baekmuk Gulim and gets no line.
    gothic.faces = {{"WenQuanYi Zen Hei", "Regular", "zh", "lists", 31, 26, Chars("漢 字 あ ず 글")},
                    {"Baekmuk Gulim", "Regular", "ko", "lists", 1, 0, Chars("한")}};
    gothic.missing = {};
    // The ideographs note differs from the earlier one in its characters and its face's language.
    // It is therefore expected as one note gone and another come, not as one note changed.
    gothic.notes = {{"ideographs", Chars("漢 字"), "zh", "ja"}, {"kana", Chars("あ ず"), "zh", "ja"}};

    // The empty optional only holds the place of the cause, so that the list of other forms after
    // it can be given; the cause is filled in next.
    ja.desktop[0] = {"ja", "sans-serif", "WenQuanYi Zen Hei", "Regular", "zh", "lists", true, {"VL PGothic"}, std::nullopt, {U'漢', U'字'}};
    // Two configuration files from different packages, so that the text has to name both and say
    // that they "together" put the face first.
    ja.desktop[0].cause = ChoiceCause{"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", "fonts-wqy-zenhei",
                                      {{"/etc/fonts/conf.d/64-wqy-zenhei.conf", "fonts-wqy-zenhei", false},
                                       {"/etc/fonts/conf.d/65-nonlatin.conf", "fontconfig-config", false}}};
    ja.desktop[1].languageSource = "names";  // not compared
    ja.desktop[2].installed = {"Baekmuk Gulim"};  // nor this
    // Before() has no Japanese monospace entry, so this one is expected as "not in the report" on
    // the earlier side. Appending keeps positions 0 to 3 as they were.
    ja.desktop << DesktopChoice{"ja", "monospace", "VL Gothic", "Regular", "ja", "lists", false, {}};
    // The same face, of another version: other characters in its forms.
    ja.desktop[3].otherForms = {U'漢', U'字'};
    // 直 and 骨 swap lists while the run's text and face stay the same, so only the forms differ: 骨
    // is now in other forms, 直 no longer.
    ja.runs[0].runs[0].otherForms = {U'骨'};
    ja.runs[0].runs[0].sameForms = {U'直'};
    // Hangul covered now, Arabic not; Thai still not, by other packages of a newer catalogue,
    // which is no difference of the fonts.
    ja.uncovered = {{"th", {}, {"fonts-noto-core", "fonts-thai-tlwg"}}, {{}, "Arabic", {"fonts-kacst"}}};
    return report;
}

TEST(Compare, SaysEachKindOfDifferenceInWords) {
    const Differences d = Compare(Before(), After());
    EXPECT_TRUE(d.Differ());
    // Compares the whole text, so the order counts too: buttons, desktop choices, forms in runs,
    // then scripts gone and new. It also proves silence: the changes to desktop entries 1 and 2
    // and to the Thai packages must add no line.
    EXPECT_EQ(Text(d).toStdString(),
              "locale ja_JP.UTF-8:\n"
              "    Button1: TButton - 한? English  (Tahoma)\n"
              "        caption: TButton - ?? English  (Tahoma) → TButton - 한? English  (Tahoma)\n"
              "        faces: DejaVu Sans Book → DejaVu Sans Book, WenQuanYi Zen Hei Regular (Chinese)\n"
              "        new note: 한 is drawn in a Chinese face, not a Korean one\n"
              "        code page: 932, 2 characters it could not hold → 949, 1 character it could not hold\n"
              "    TntButton3: TTntButton - 한글 漢字 あず  (MS UI Gothic)\n"
              "        stand-in for MS UI Gothic: VL PGothic → WenQuanYi Zen Hei\n"
              "        faces: VL PGothic Regular (Japanese), Baekmuk Gulim Regular (Korean) → WenQuanYi Zen Hei Regular "
              "(Chinese), Baekmuk Gulim Regular (Korean)\n"
              "        漢 字 あ ず: VL PGothic → WenQuanYi Zen Hei\n"
              "        newly found: 글\n"
              "        note gone: 漢 is drawn in a Japanese face under a Japanese locale; its form may not be the Japanese one\n"
              "        new note: 漢 字 are drawn in a Chinese face under a Japanese locale; their forms may not be the "
              "Japanese ones\n"
              "        new note: あ ず are drawn in a Chinese face, not a Japanese one\n"
              "    other programs, Japanese sans-serif: VL PGothic Regular → WenQuanYi Zen Hei Regular, made for Chinese: 漢 字 in "
              "Chinese forms\n"
              "        WenQuanYi Zen Hei comes from the package fonts-wqy-zenhei\n"
              "        /etc/fonts/conf.d/64-wqy-zenhei.conf (package fonts-wqy-zenhei) and /etc/fonts/conf.d/65-nonlatin.conf "
              "(package fontconfig-config) together put WenQuanYi Zen Hei first\n"
              "        to give Japanese text its own faces in other programs, run: captiontest --fix-fonts\n"
              "    other programs, Korean serif: WenQuanYi Zen Hei Regular, made for Chinese: 漢 in Chinese forms → WenQuanYi "
              "Zen Hei Regular, made for Chinese: 漢 字 in Chinese forms\n"
              "    other programs, Japanese monospace: not in the report → VL Gothic Regular\n"
              "    other programs, serif: in other forms now: 骨\n"
              "    other programs, serif: no longer in other forms: 直\n"
              "    gone: Hangul script: no installed face; fonts-nanum would cover it\n"
              "    new: Arabic script: no installed face; fonts-kacst would cover it\n");

    // The other way round: what was found is missing, the notes that came went.
    const Differences back = Compare(After(), Before());
    // Position 1 among the differences is TntButton3 only because both buttons differ.
    const ButtonDifferences& gothic = back.locales[0].buttons[1];
    EXPECT_EQ(gothic.newlyMissing, Chars("글"));
    EXPECT_TRUE(gothic.newlyFound.isEmpty());
    // Whole notes are compared with those of the source reports, so with the arguments swapped
    // both notes of After() went and the single one of Before() came.
    EXPECT_EQ(gothic.notesWent, After().locales[0].buttons[1].notes);
    EXPECT_EQ(gothic.notesCame, Before().locales[0].buttons[1].notes);
    // Keeps just the lines with this phrase, which shows that there is exactly one. A newly
    // missing character is followed by its code point, unlike a newly found one.
    EXPECT_EQ(Text(back).split('\n').filter("newly missing").join('\n').toStdString(),
              "        newly missing: 글 (U+AE00)");
    // Back to a face of the language: the earlier cause is not said again.
    EXPECT_FALSE(Text(back).contains("put WenQuanYi Zen Hei first"));
}

TEST(Compare, JsonHasEachDifferenceAsData) {
    const QJsonObject json = Json(Compare(Before(), After()));
    EXPECT_EQ(json["format_version"].toInt(), 1);
    EXPECT_TRUE(json["differ"].toBool());
    EXPECT_EQ(json["context"].toArray().size(), 0);
    const QJsonObject ja = json["locales"][0].toObject();
    EXPECT_EQ(ja["locale"].toString(), "ja_JP.UTF-8");
    // A key that is absent reads as undefined, which isNull() does not accept. This and the
    // similar checks below therefore require the key to be written with an explicit null.
    EXPECT_TRUE(ja["only"].isNull());
    EXPECT_TRUE(ja["code_page"].isNull());  // the locale's: the same

    const QJsonObject standard = ja["buttons"][0].toObject();
    EXPECT_EQ(standard["name"].toString(), "Button1");
    // QJsonObject keeps its keys sorted, so "after" comes ahead of "before" in the compact text
    // whatever order they were inserted in.
    EXPECT_EQ(QJsonDocument(standard["code_page"].toObject()).toJson(QJsonDocument::Compact),
              R"({"after":{"code_page":949,"unheld":1},"before":{"code_page":932,"unheld":2}})");
    EXPECT_EQ(standard["faces"]["after"][1]["family"].toString(), "WenQuanYi Zen Hei");
    EXPECT_TRUE(standard["stand_in"].isNull());

    const QJsonObject gothic = ja["buttons"][1].toObject();
    EXPECT_EQ(QJsonDocument(gothic["stand_in"].toObject()).toJson(QJsonDocument::Compact),
              R"({"after":"WenQuanYi Zen Hei","before":"VL PGothic"})");
    // Characters with the same old and new face share one entry: four characters, one pair of
    // faces, one object.
    EXPECT_EQ(QJsonDocument(gothic["moved"].toArray()).toJson(QJsonDocument::Compact).toStdString(),
              R"([{"characters":["漢","字","あ","ず"],"from":{"family":"VL PGothic","style":"Regular"},)"
              R"("to":{"family":"WenQuanYi Zen Hei","style":"Regular"}}])");
    EXPECT_EQ(gothic["newly_found"].toArray(), QJsonArray{QString::fromUtf8("글")});
    EXPECT_EQ(gothic["notes_came"][1]["script"].toString(), "kana");
    EXPECT_EQ(gothic["notes_went"][0]["text"].toString(),
              QString::fromUtf8("漢 is drawn in a Japanese face under a Japanese locale; its form may not be the Japanese one"));

    EXPECT_EQ(QJsonDocument(ja["forms_moved"].toArray()).toJson(QJsonDocument::Compact).toStdString(),
              R"([{"came":["骨"],"generic":"serif","went":["直"]}])");
    const QJsonArray desktop = ja["desktop"].toArray();
    // The array holds differences, not the report's own entries: Japanese sans-serif, Korean serif
    // and the added monospace. Stops the test here on another size, since the lines below index
    // into it.
    ASSERT_EQ(desktop.size(), 3);
    EXPECT_EQ(desktop[0]["generic"].toString(), "sans-serif");
    EXPECT_TRUE(desktop[0]["after"]["other_language"].toBool());
    EXPECT_EQ(desktop[0]["after"]["cause"]["files"][1]["package"].toString(), "fontconfig-config");
    EXPECT_TRUE(desktop[0]["before"]["cause"].isNull());
    // Korean serif keeps its face; its list of other forms grows from 漢 to 漢 字.
    EXPECT_EQ(desktop[1]["after"]["other_forms"].toArray().size(), 2);  // only its forms differ
    EXPECT_TRUE(desktop[2]["before"].isNull());
    EXPECT_EQ(desktop[2]["after"]["family"].toString(), "VL Gothic");

    // Thai appears in neither list although its packages changed, so entries are matched by
    // language and script and not by packages.
    EXPECT_EQ(QJsonDocument(ja["uncovered_came"].toArray()).toJson(QJsonDocument::Compact).toStdString(),
              R"([{"language":null,"packages":["fonts-kacst"],"script":"Arabic"}])");
    EXPECT_EQ(QJsonDocument(ja["uncovered_went"].toArray()).toJson(QJsonDocument::Compact).toStdString(),
              R"([{"language":null,"packages":["fonts-nanum"],"script":"Hangul"}])");
}

// Versions, the window system, the scale and where a code page came from are listed, but the
// reports do not differ; a report against itself lists nothing at all.
TEST(Compare, VersionsAreContextOnly) {
    Report after = Before();
    // The fourth value stays at 2.14.1 and so gets no line below; the five that change get one
    // each.
    after.environment = {"captiontest", "1.2.0", "6.5.0", "2.14.1", "2.13.0", "X11", 2};
    // Code page 932 itself stays the same here and in the button below; only the variable it came
    // from changes, which must leave Differ() false.
    after.locales[0].origin = CodePageOrigin{Kind::Variable, "LC_ALL", "ja_JP.UTF-8"};
    // Works on the first button because Before() gives that one a value here; it gives the second
    // none.
    after.locales[0].buttons[0].narrow->origin = {Kind::Variable, "LC_ALL", "ja_JP.UTF-8"};
    const Differences d = Compare(Before(), after);
    EXPECT_FALSE(d.Differ());
    EXPECT_EQ(Text(d).toStdString(),
              "not counted as differences:\n"
              "    version: 1.1.0 → 1.2.0\n"
              "    Qt: 6.4.2 → 6.5.0\n"
              "    FreeType: 2.12.1 → 2.13.0\n"
              "    window system: none → X11\n"
              "    scale: 1 → 2\n"
              "no differences; locales compared: ja_JP.UTF-8\n");
    EXPECT_FALSE(Json(d)["differ"].toBool());
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(Json(d)["context"][0].toObject(), (QJsonObject{{"field", "version"}, {"before", "1.1.0"}, {"after", "1.2.0"}}));

    Report twice = After();  // a character two faces draw (at two places) counts in the first
    // 漢 is already in the first face's list. Were one side to take it from the first face and the
    // other from the second, a report would show a move against itself.
    twice.locales[0].buttons[1].faces[1].characters << QString::fromUtf8("漢");
    const Differences same = Compare(twice, twice);
    EXPECT_FALSE(same.Differ()) << Text(same).toStdString();
    EXPECT_TRUE(same.context.isEmpty());
    // A locale that was compared keeps its entry even when nothing in it differs, which is how the
    // text can name the locales compared.
    EXPECT_EQ(same.locales.size(), 1);
}

// Locales are paired by name and buttons by name, whatever their order; what one side lacks is
// said so. A locale with none set is "not set".
TEST(Compare, PairsByNameAndSaysWhatOnlyOneSideHas) {
    Report before = Before();
    before.locales << LocaleReport{"", {Kind::NoneSet, {}, {}}, "en", 1252, {}, {}};
    Report after = Before();
    // Swap first, rename second: after the swap position 0 holds TntButton3, and that is the one
    // that becomes TntButton9. Button1 has moved to position 1 and must still find its partner.
    std::swap(after.locales[0].buttons[0], after.locales[0].buttons[1]);
    after.locales[0].buttons[0].name = "TntButton9";
    // Prepending shifts ja_JP.UTF-8 to position 1, which is why the next lines change locales[1].
    after.locales.prepend(LocaleReport{"ko_KR.UTF-8", {Kind::Variable, "LANG", "ko_KR.UTF-8"}, "ko", 949, {}, {}});
    after.locales[1].codePage = 936;
    after.locales[1].language = "zh-cn";

    // The order follows the earlier report, with what only the later one has at the end, so
    // ko_KR.UTF-8 comes last although it was prepended. TntButton3 and TntButton9 are alike except
    // in name and are still not paired. Button1 only changed place and gets no line.
    EXPECT_EQ(Text(Compare(before, after)).toStdString(),
              "locale ja_JP.UTF-8:\n"
              "    code page: 932 → 936\n"
              "    fonts for language: ja → zh-cn\n"
              "    TntButton3: TTntButton - 한글 漢字 あず  (MS UI Gothic): only in the earlier report\n"
              "    TntButton9: TTntButton - 한글 漢字 あず  (MS UI Gothic): only in this report\n"
              "locale not set: only in the earlier report\n"
              "locale ko_KR.UTF-8: only in this report\n");
    const QJsonObject json = Json(Compare(before, after));
    EXPECT_EQ(json["locales"][0]["buttons"][0]["only"].toString(), "before");
    EXPECT_EQ(json["locales"][0]["buttons"][1]["only"].toString(), "after");
    // What the text calls "not set" is null in the JSON, not an empty string.
    EXPECT_TRUE(json["locales"][1]["locale"].isNull());
    EXPECT_EQ(json["locales"][1]["only"].toString(), "before");
    EXPECT_EQ(json["locales"][2]["only"].toString(), "after");
}

// A baseline kept from 1.1.0 (format version 1, its origins in words) compares with the reports
// of this version as any report does: made again the same, nothing differs; a stand-in that
// changed is found.
TEST(Compare, ABaselineOfFormatVersion1ComparesAsAnyReport) {
    const Report before = ReadReport(ReadReportFile(REPORT_FORMAT1));
    // Writes the old baseline out with the current writer and reads it back, so a value lost or
    // altered on the way in a compared field would show up as a difference.
    Report now = ReadReport(QJsonDocument(Json(before)).toJson());
    const Differences same = Compare(before, now);
    EXPECT_FALSE(same.Differ());
    EXPECT_TRUE(same.context.isEmpty());

    // The position is tied to the baseline file: its fourth button has to be one that asks for MS
    // UI Gothic and got Noto Sans CJK JP, as the expected line says.
    now.locales[0].buttons[3].standIn = "IPAPGothic";
    const Differences d = Compare(before, now);
    EXPECT_TRUE(d.Differ());
    // The line breaks at both ends and the indent make this match one complete line, while leaving
    // the rest of the text open.
    EXPECT_TRUE(Text(d).contains(QString::fromUtf8("\n        stand-in for MS UI Gothic: Noto Sans CJK JP → IPAPGothic\n")))
        << Text(d).toStdString();
}

}  // namespace
