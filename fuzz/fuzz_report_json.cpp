// A report file as outside input: pf::report::ReadReport either throws an Exception, whose
// message is one line, or gives a report. A report it gives
//   - renders as text, and as JSON that reads back to the same report;
//   - compared with itself, differs in nothing, not even in its context;
//   - compared with a fixed report, either way round, renders its differences as text and JSON,
//     and differs or not the same both ways round.
#include <QJsonDocument>

#include <cstdint>
#include <string>

#include "Finding.h"
#include "report/Compare.h"
#include "report/ReportJson.h"
#include "system/Exception.h"

namespace {

using namespace pf::report;
using pf::CodePageOrigin;
using Kind = CodePageOrigin::Kind;

QStringList Chars(const char* utf8) { return QString::fromUtf8(utf8).split(QLatin1Char(' ')); }

// A report of every kind of part: a narrow caption, a stand-in, faces with and without
// languages, missing characters, notes, the desktop's choices with a cause.
Report Fixed() {
    ButtonReport standard{"Button1", "TButton", "TButton - ?? English  (Tahoma)", "Tahoma", false, "DejaVu Sans",
                          {{"DejaVu Sans", "Book", "", "", 28, 28, {}}}, {}, {}, CodePageUse{932, {Kind::Variable, "LANG", "ja_JP.UTF-8"}, 2}};
    ButtonReport gothic{"TntButton3", "TTntButton", QString::fromUtf8("TTntButton - 한글 漢字 あ  (MS UI Gothic)"),
                        "MS UI Gothic", false, "VL PGothic",
                        {{"VL PGothic", "Regular", "ja", "lists", 29, 26, Chars("漢 字 あ")},
                         {"WenQuanYi Zen Hei", "Regular", "zh", "names", 1, 0, Chars("한")}},
                        Chars("글"), {{"Hangul", Chars("한"), "zh", "ko"}}, std::nullopt};
    Report report;
    report.environment = {"captiontest", "1.1.0", "6.4.2", "2.14.1", "2.12.1", "none", 1};
    report.locales = {{"ja_JP.UTF-8", {Kind::Variable, "LANG", "ja_JP.UTF-8"}, "ja", 932, {standard, gothic},
                       {{"ja", "sans-serif", "WenQuanYi Zen Hei", "Regular", "zh", "names", true, {"VL PGothic"},
                         ChoiceCause{"/usr/share/fonts/wqy-zenhei.ttc", "fonts-wqy-zenhei",
                                     {{"/etc/fonts/conf.d/64-wqy-zenhei.conf", "fonts-wqy-zenhei", false}}}}}},
                      {"", {Kind::NoneSet, {}, {}}, "en", 1252, {gothic}, {}}};
    return report;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

void CheckComparison(const Report& before, const Report& after) {
    const Differences there = Compare(before, after);
    const Differences back = Compare(after, before);
    (void)Text(there);
    (void)QJsonDocument(Json(there)).toJson();
    if (there.Differ() != back.Differ())
        fuzz::Finding("two reports differ one way round and not the other", Utf8(Text(there) + "----\n" + Text(back)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Report fixed = Fixed();
    Report report;
    try {
        report = ReadReport(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const Exception& e) {
        if (std::string(e.what()).find('\n') != std::string::npos) fuzz::Finding("a message of more than one line", e.what());
        return 0;
    }
    (void)Text(report);
    const QByteArray json = QJsonDocument(Json(report)).toJson();
    try {
        if (ReadReport(json) != report) fuzz::Finding("the JSON written of a report reads back as another", json.toStdString());
    } catch (const Exception& e) {
        fuzz::Finding("the JSON written of a report does not read back", std::string(e.what()) + "\n" + json.toStdString());
    }
    const Differences same = Compare(report, report);
    if (same.Differ() || !same.context.isEmpty()) fuzz::Finding("a report differs from itself", Utf8(Text(same)));
    CheckComparison(report, fixed);
    return 0;
}
