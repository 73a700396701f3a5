#pragma once
// Whether a line of the program's messages is in a language of its catalogues, as a reader
// would tell: none of the program's English phrases in it, and the language's own script once
// the sample's characters (the captions' and 굴림's, which the reports quote) are left out:
// kana for Japanese, Hangul for Korean, ideographs and neither of those for Chinese, with none
// of the other kind of Chinese's forms among them. Lines that only name things (a caption, the
// program's version) are the caller's to leave out.
#include <QList>
#include <QString>
#include <QStringList>

#include <string>

namespace language_check {

inline bool Between(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// What is wrong with a line said in a language ("ja", "ko", "zh_CN", "zh_TW"); empty if
// nothing is.
inline std::string WrongWith(const std::string& language, const QString& line) {
    static const char* const kEnglish[] = {
        "is installed", "not installed", "stands in", "glyph", "all ASCII", " and ", "drawn in", " face",
        " locale", "locale:", "code page", "window system", "scale", "fonts for language", "could not hold",
        "other programs", "Japanese", "Korean", "Chinese", "English", "not set", "Usage", "usage", "option",
        "argument", "display", "report and", "the report", "Copy", "print", "Exit status", "See ", "cannot",
        "X server", "compositor", "is not", "needs"};
    for (const char* phrase : kEnglish)
        if (line.contains(QLatin1String(phrase))) return "English: '" + std::string(phrase) + "'";

    // Forms that differ between the two kinds of Chinese, simplified and traditional, pairwise.
    static const QString kSimplified = QString::fromUtf8("体个为设码语绘选显报统装没无简区义务视启误参阅项须产态结缩标题类仅规则说资输单连线开长过处动这从预");
    static const QString kTraditional = QString::fromUtf8("體個為設碼語繪選顯報統裝沒無簡區義務視啟誤參閱項須產態結縮標題類僅規則說資輸單連線開長過處動這從預");
    const QString sample = QString::fromUtf8("한글漢字あずまんが굴림");
    bool kana = false, hangul = false, ideographs = false;
    for (const char32_t c : line.toUcs4()) {
        if (sample.contains(QString::fromUcs4(&c, 1))) continue;
        kana = kana || Between(c, 0x3040, 0x30FF);
        hangul = hangul || Between(c, 0xAC00, 0xD7A3);
        ideographs = ideographs || Between(c, 0x4E00, 0x9FFF);
        const QString character = QString::fromUcs4(&c, 1);
        if (language == "zh_CN" && kTraditional.contains(character) && !kSimplified.contains(character))
            return "a traditional form in Simplified Chinese: " + character.toStdString();
        if (language == "zh_TW" && kSimplified.contains(character) && !kTraditional.contains(character))
            return "a simplified form in Traditional Chinese: " + character.toStdString();
    }
    const bool chinese = ideographs && !kana && !hangul;
    const bool own = language == "ja" ? kana : language == "ko" ? hangul : chinese;
    return own ? "" : "not in the script of " + language;
}

}  // namespace language_check
