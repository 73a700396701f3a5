/*
 * Turns the identifiers of a form description into colours, font styles and charsets, and keeps a
 * font's values. The tables serve the property conversions, which reach the font through the
 * setters listed in its class information. Every setter, like Assign, ends in Changed, so the
 * font's holder hears of each change through OnChange.
 */
#include "controls/Graphics.h"

#include <array>

namespace {

constexpr std::array<std::pair<const char*, TColor>, 8> kColors{{
    {"clBlack", TColor::clBlack},
    {"clWhite", TColor::clWhite},
    {"clWindowText", TColor::clWindowText},
    {"clBtnFace", TColor::clBtnFace},
    {"clBtnText", TColor::clBtnText},
    {"clWindow", TColor::clWindow},
    {"clNone", TColor::clNone},
    {"clDefault", TColor::clDefault},
}};

constexpr std::array<std::pair<const char*, TFontStyle>, 4> kStyles{{
    {"fsBold", TFontStyle::fsBold},
    {"fsItalic", TFontStyle::fsItalic},
    {"fsUnderline", TFontStyle::fsUnderline},
    {"fsStrikeOut", TFontStyle::fsStrikeOut},
}};

constexpr std::array<std::pair<const char*, int>, 18> kCharsets{{
    {"ANSI_CHARSET", 0},         {"DEFAULT_CHARSET", 1},     {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},         {"SHIFTJIS_CHARSET", 128},  {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},      {"GB2312_CHARSET", 134},    {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},      {"TURKISH_CHARSET", 162},   {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},     {"ARABIC_CHARSET", 178},    {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},    {"THAI_CHARSET", 222},      {"EASTEUROPE_CHARSET", 238},
}};

}  // namespace

std::span<const std::pair<const char*, TColor>> pf::EnumIdents<TColor>::Values() { return kColors; }
std::span<const std::pair<const char*, TFontStyle>> pf::EnumIdents<TFontStyle>::Values() { return kStyles; }

// Anything but an identifier takes the ordinary numeric conversion. An identifier must match a
// table name exactly, case included: SHIFTJIS_CHARSET gives 128, while an unlisted name throws
// ValueError.
TFontCharset CharsetValue::From(const pf::FormValue& value) {
    if (value.type != pf::ValueType::Ident) return pf::ValueOf<TFontCharset>::From(value);
    const std::string& ident = pf::ToIdent(value);
    for (const auto& [name, number] : kCharsets) {
        if (ident == name) return static_cast<TFontCharset>(number);
    }
    throw pf::ValueError("unknown charset '" + ident + "'");
}

// TFontCharset is a plain std::uint8_t with no identifiers of its own, so Charset takes the raw
// value and converts it through CharsetValue; the other properties go straight to their setters.
const TClassInfo& TFont::StaticClass() {
    static const TClassInfo info =
        pf::ClassBuilder<TFont, TPersistent>("TFont")
            .Property("Name", &TFont::SetName)
            .Property("Height", &TFont::SetHeight)
            .Property<pf::FormValue>("Charset", [](TFont& f, const pf::FormValue& v) { f.SetCharset(CharsetValue::From(v)); })
            .Property("Color", &TFont::SetColor)
            .Property("Style", &TFont::SetStyle);
    return info;
}

// The value is stored before Changed runs, so a handler reads the new one. Setting an equal value
// notifies as well.
void TFont::SetName(const AnsiString& name) {
    name_ = name;
    Changed();
}
void TFont::SetHeight(int height) {
    height_ = height;
    Changed();
}
void TFont::SetCharset(TFontCharset charset) {
    charset_ = charset;
    Changed();
}
void TFont::SetColor(TColor color) {
    color_ = color;
    Changed();
}
void TFont::SetStyle(TFontStyles style) {
    style_ = style;
    Changed();
}

// Leaves OnChange alone and calls nothing: the handler belongs to the font's holder, not to its
// values. The copy constructor relies on this to start without a handler.
void TFont::CopyValues(const TFont& other) {
    name_ = other.name_;
    height_ = other.height_;
    charset_ = other.charset_;
    color_ = other.color_;
    style_ = other.style_;
}

void TFont::Assign(const TFont& other) {
    CopyValues(other);
    Changed();
}

// Compares the five values only; two fonts with different OnChange handlers can be the same.
bool TFont::SameAs(const TFont& other) const {
    return name_ == other.name_ && height_ == other.height_ && charset_ == other.charset_ &&
           color_ == other.color_ && style_ == other.style_;
}
