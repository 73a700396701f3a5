// The user's own text as outside input: what is taken as a caption, and what is refused with a
// one-line message naming the byte where the fault is.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "report/UserText.h"
#include "system/Exception.h"

namespace {

using pf::report::ReadUserText;
using pf::report::ReadUserTextFile;
using pf::report::TextSource;

// Works on bytes, so a multi-byte piece stays whole and the result is `times * piece.size()` bytes
// long: 256 copies of a three-byte ideograph take 768 bytes, which is the offset a case below
// expects.
std::string Repeat(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The UTF-16 counterpart, used for expected values. A piece outside the Basic Multilingual Plane
// is a surrogate pair, so 256 copies of U+1F600 make 512 code units. That the reader accepts them
// shows its limit of 256 counts code points, not code units.
std::u16string Repeat(std::u16string_view piece, std::size_t times) {
    std::u16string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The message of the ETextError the bytes raise, or a failure.
std::string Refusal(std::string_view bytes, TextSource source) {
    try {
        // The result is dropped because the exception is what matters here. An exception of
        // another type isn't caught and fails the test through GoogleTest.
        ReadUserText(bytes, source);
    } catch (const ETextError& e) {
        return e.Message().bytes();
    }
    // ADD_FAILURE records the failure without leaving the function, so a value must still be
    // returned. The empty string then fails the caller's search for the expected wording as well.
    ADD_FAILURE() << "taken: " << bytes;
    return {};
}

// `utf8` holds the bare text, without byte order mark or final line break, since the loop in the
// test adds those itself. `text` spells the expected result in escapes, so a change of
// normalization shows: the combining and precomposed Vietnamese cases must stay different.
struct Valid {
    const char* what;
    std::string utf8;
    std::u16string text;
};

// Each text comes back exactly, from an argument and from a file however it ends.
TEST(UserText, TextsOfEveryScriptAreTakenExactly) {
    const Valid cases[] = {
        {"Thai", "ภาษาไทย", u"\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22"},
        {"Arabic", "مرحبا بالعالم", u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"},
        {"Hebrew", "שלום עולם", u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"},
        {"Devanagari", "हिन्दी", u"\u0939\u093F\u0928\u094D\u0926\u0940"},
        {"Serbian", "Српски језик", u"\u0421\u0440\u043F\u0441\u043A\u0438 \u0458\u0435\u0437\u0438\u043A"},
        {"Russian", "Русский", u"\u0420\u0443\u0441\u0441\u043A\u0438\u0439"},
        {"Vietnamese, combining marks", "Tie\xCC\x82\xCC\x81ng Vie\xCC\xA3\xCC\x82t",
         u"Tie\u0302\u0301ng Vie\u0323\u0302t"},
        {"Vietnamese, precomposed", "Tiếng Việt", u"Ti\u1EBFng Vi\u1EC7t"},
        {"Greek", "Ελληνικά", u"\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC"},
        {"emoji joined by U+200D, a flag", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 \xF0\x9F\x87\xAF\xF0\x9F\x87\xB5",
         u"\U0001F469\u200D\U0001F467 \U0001F1EF\U0001F1F5"},
        {"ideographs of differing forms", "直骨画写", u"\u76F4\u9AA8\u753B\u5199"},
        {"direction marks, a lone space", "a\xE2\x80\x8F \xE2\x80\x8E", u"a\u200F \u200E"},
        {"the most characters, four bytes each", Repeat("\xF0\x9F\x98\x80", 256), Repeat(u"\U0001F600", 256)},
    };
    for (const Valid& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadUserText(c.utf8, TextSource::Argument), c.text);
        for (const char* ending : {"", "\n", "\r\n"}) {
            // As a file, one final LF or CR LF is dropped from the text. An argument gets no such
            // treatment, so the endings are tried with TextSource::File alone.
            EXPECT_EQ(ReadUserText(c.utf8 + ending, TextSource::File), c.text) << "ending " << ending;
            // A leading byte order mark in a file is dropped too, together with whichever ending
            // follows.
            EXPECT_EQ(ReadUserText("\xEF\xBB\xBF" + c.utf8 + ending, TextSource::File), c.text);
        }
    }
}

struct Invalid {
    const char* what;
    // A std::string rather than a C string, so that the NUL case can carry its zero byte; that
    // case passes the length 3 explicitly.
    std::string bytes;
    TextSource source;
    const char* said;  // the part of the message that names the fault and its place
};

TEST(UserText, RefusalsNameTheFaultAndItsByteOffset) {
    const auto A = TextSource::Argument, F = TextSource::File;
    // Offsets count from the first byte of the input, including a byte order mark that is itself
    // dropped: three mark bytes and "ab" put 0xFF at 5, and a mark with 256 letters puts the
    // excess one at 259. Literals are split where a letter follows a hex escape, because "\x80b"
    // would be read as a single escape.
    const Invalid cases[] = {
        {"a sequence cut off at the end", "ab\xE7\x9B", A, "not UTF-8: byte offset 2 (0xE7)"},
        {"a lead byte cut off at the end of a file", "ab\xC3\n", F, "not UTF-8: byte offset 2 (0xC3)"},
        {"a stray continuation byte", "a\x80" "b", A, "not UTF-8: byte offset 1 (0x80)"},
        {"an overlong '/'", "\xC0\xAF", A, "not UTF-8: byte offset 0 (0xC0)"},
        {"an overlong three-byte form", "xy\xE0\x80\xAF", A, "not UTF-8: byte offset 2 (0xE0)"},
        {"an encoded surrogate", "\xE7\x9B\xB4\xED\xA0\x80", A, "not UTF-8: byte offset 3 (0xED)"},
        {"beyond U+10FFFF", "a\xF4\x90\x80\x80", A, "not UTF-8: byte offset 1 (0xF4)"},
        {"0xFF after a byte order mark", "\xEF\xBB\xBF" "ab\xFF", F, "not UTF-8: byte offset 5 (0xFF)"},
        {"a tab", "a\tb", A, "the text must be one line without control characters: U+0009 at byte offset 1"},
        {"CR in the middle of a file", "ab\rcd\n", F, "U+000D at byte offset 2"},
        {"a line break inside a file", "a\r\nb", F, "U+000D at byte offset 1"},
        {"a second final line break", "abc\n\n", F, "U+000A at byte offset 3"},
        {"a lone final CR", "abc\r", F, "U+000D at byte offset 3"},
        {"a line break ending an argument", "abc\n", A, "U+000A at byte offset 3"},
        {"NUL", std::string("a\0b", 3), A, "U+0000 at byte offset 1"},
        {"U+0085, next line", "\xD7\xA9\xC2\x85", A, "U+0085 at byte offset 2"},
        {"DEL", "abc\x7F", A, "U+007F at byte offset 3"},
        {"U+2028, line separator", "a\xE2\x80\xA8", A, "U+2028 at byte offset 1"},
        {"a control after a byte order mark", "\xEF\xBB\xBF" "a\tb", F, "U+0009 at byte offset 4"},
        {"nothing", "", A, "the text is empty"},
        {"an empty line", "\n", F, "the text is empty"},
        {"a byte order mark and CR LF", "\xEF\xBB\xBF\r\n", F, "the text is empty"},
        // Qt takes a U+FEFF that begins a string for a byte order mark and drops it, from
        // captions, runs and reports alike: a text that holds one is refused, not shortened.
        {"a second byte order mark", "\xEF\xBB\xBF\xEF\xBB\xBF" "ab", F, "holds U+FEFF at byte offset 3"},
        {"an argument's byte order mark", "\xEF\xBB\xBF" "ab", A, "holds U+FEFF at byte offset 0"},
        {"U+FEFF inside", "\xF0\x9F\x91\xA8\xEF\xBB\xBF", A, "holds U+FEFF at byte offset 4"},
        {"one character too many", Repeat("a", 257), A, "longer than 256 characters: the next one begins at byte offset 256"},
        {"one ideograph too many", Repeat("直", 256) + "x", A, "the next one begins at byte offset 768"},
        {"one too many after a byte order mark", "\xEF\xBB\xBF" + Repeat("a", 257) + "\n", F, "at byte offset 259"},
    };
    for (const Invalid& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = Refusal(c.bytes, c.source);
        EXPECT_NE(message.find(c.said), std::string::npos) << message;
        // The message must stay on one line even when the fault is itself a line break.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

class UserTextFile : public ::testing::Test {
protected:
    // A directory of its own, made by mkdtemp: tests run as processes at once never share one.
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string and holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "user_text_test.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        dir_ = pattern;
    }
    void TearDown() override {
        // `dir_` is still empty if SetUp stopped at its assertion, and then there is nothing to
        // remove.
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (dir_ / name).string();
        // Binary mode keeps CR and LF as given. The temporary stream is destroyed at the end of
        // the statement, which flushes and closes the file before a test reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Hides the function of the same name outside the class, so tests of this fixture get the
    // version that takes a path, not bytes.
    std::string Refusal(const std::string& path) {
        try {
            ReadUserTextFile(path);
        } catch (const ETextError& e) {
            return e.Message().bytes();
        }
        ADD_FAILURE() << "taken: " << path;
        return {};
    }
    std::filesystem::path dir_;
};

// The largest file of an acceptable text is read whole; one byte more is refused before its text
// is looked at, and every message names the file.
TEST_F(UserTextFile, IsReadUpToTheBoundAndNamedInItsMessages) {
    // 3 bytes of mark, 256 * 4 = 1024 of text and 2 of line ending make 1029, the bound asserted
    // next.
    const std::string most = "\xEF\xBB\xBF" + Repeat("\xF0\x9F\x98\x80", 256) + "\r\n";
    ASSERT_EQ(most.size(), pf::report::kMaxTextFileBytes);
    EXPECT_EQ(ReadUserTextFile(Write("most.txt", most)), Repeat(u"\U0001F600", 256));

    // The extra LF makes 1030 bytes and is also a second line break, a fault in its own right.
    // Expecting the size message therefore shows that the size is checked first.
    const std::string larger = Write("larger.txt", most + "\n");
    EXPECT_EQ(Refusal(larger), larger + ": larger than 1029 bytes, more than a text of 256 characters takes");
    const std::string tab = Write("tab.txt", "ab\tc\n");
    EXPECT_EQ(Refusal(tab), tab + ": the text must be one line without control characters: U+0009 at byte offset 2");
    const std::string missing = (dir_ / "missing.txt").string();
    // `rfind(prefix, 0) == 0` tests whether the message starts with the path. What follows is left
    // open, unlike in the exact comparisons above.
    EXPECT_EQ(Refusal(missing).rfind(missing + ": ", 0), 0u) << Refusal(missing);
    EXPECT_EQ(Refusal(dir_.string()).rfind(dir_.string() + ": ", 0), 0u);  // a directory
}

TEST_F(UserTextFile, DashIsStandardInput) {
    const std::string path = Write("in.txt", "עברית\n");
    // Points the process's stdin at the file, and it stays redirected after the test.
    ASSERT_NE(std::freopen(path.c_str(), "rb", stdin), nullptr);
    EXPECT_EQ(ReadUserTextFile("-"), u"\u05E2\u05D1\u05E8\u05D9\u05EA");
    // Reopening is needed again because the previous read consumed the first file; it also clears
    // the end-of-file state.
    ASSERT_NE(std::freopen(Write("bad.txt", "\xC0\x80").c_str(), "rb", stdin), nullptr);
    // With "-", the words "standard input" take the place of the file name at the start of the
    // message.
    EXPECT_EQ(Refusal("-"), "standard input: the text is not UTF-8: byte offset 0 (0xC0) begins no character");
}

}  // namespace
