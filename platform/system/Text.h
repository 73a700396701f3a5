#pragma once
// Narrow and wide text as distinct types: a narrow string holds bytes in a code page, a wide
// string holds UTF-16 code units. Converting between them always names the code page.
#include <compare>
#include <string>
#include <string_view>

class AnsiString {
public:
    AnsiString() = default;
    // Literals in source are plain ASCII, which every supported code page holds unchanged.
    AnsiString(const char* ascii) : bytes_(ascii) {}
    explicit AnsiString(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit AnsiString(std::string_view bytes) : bytes_(bytes) {}

    const std::string& bytes() const { return bytes_; }
    const char* c_str() const { return bytes_.c_str(); }
    std::size_t Length() const { return bytes_.size(); }
    bool IsEmpty() const { return bytes_.empty(); }

    AnsiString& operator+=(const AnsiString& other) {
        bytes_ += other.bytes_;
        return *this;
    }
    friend AnsiString operator+(AnsiString a, const AnsiString& b) { return a += b; }
    friend AnsiString operator+(AnsiString a, const char* b) { return a += AnsiString(b); }
    friend AnsiString operator+(const char* a, const AnsiString& b) { return AnsiString(a) += b; }
    friend bool operator==(const AnsiString&, const AnsiString&) = default;
    friend auto operator<=>(const AnsiString&, const AnsiString&) = default;

private:
    std::string bytes_;
};

using WideString = std::u16string;
