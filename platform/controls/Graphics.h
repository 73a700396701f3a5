#pragma once
// Colours and fonts.
#include <cstdint>
#include <functional>

#include "classes/Component.h"

// A colour: 0x00BBGGRR, or a system colour (high byte 0xFF, low byte the system colour index).
enum class TColor : std::int32_t {
    clBlack = 0x000000,
    clWhite = 0xFFFFFF,
    clWindowText = static_cast<std::int32_t>(0xFF000008),
    clBtnFace = static_cast<std::int32_t>(0xFF00000F),
    clBtnText = static_cast<std::int32_t>(0xFF000012),
    clWindow = static_cast<std::int32_t>(0xFF000005),
    clNone = 0x1FFFFFFF,
    clDefault = 0x20000000,
};

using TFontCharset = std::uint8_t;
inline constexpr TFontCharset ANSI_CHARSET = 0;
inline constexpr TFontCharset DEFAULT_CHARSET = 1;
inline constexpr TFontCharset SHIFTJIS_CHARSET = 128;
inline constexpr TFontCharset HANGEUL_CHARSET = 129;

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = pf::Set<TFontStyle>;

// A font description. Name is narrow text. Height < 0 is the character height in pixels at
// the form's PixelsPerInch; Height > 0 the cell height including internal leading.
class TFont : public TPersistent {
    PF_CLASS_INFO()

public:
    TFont() = default;
    TFont(const TFont& other) : TPersistent() { CopyValues(other); }
    TFont& operator=(const TFont&) = delete;

    const AnsiString& Name() const { return name_; }
    int Height() const { return height_; }
    TFontCharset Charset() const { return charset_; }
    TColor Color() const { return color_; }
    TFontStyles Style() const { return style_; }

    void SetName(const AnsiString& name);
    void SetHeight(int height);
    void SetCharset(TFontCharset charset);
    void SetColor(TColor color);
    void SetStyle(TFontStyles style);

    // Copies every value and reports one change.
    void Assign(const TFont& other);
    bool SameAs(const TFont& other) const;

    // Called after every change.
    std::function<void()> OnChange;

private:
    void CopyValues(const TFont& other);
    void Changed() {
        if (OnChange) OnChange();
    }

    AnsiString name_ = "MS Sans Serif";
    int height_ = -11;
    TFontCharset charset_ = DEFAULT_CHARSET;
    TColor color_ = TColor::clWindowText;
    TFontStyles style_;
};

template <>
struct pf::EnumIdents<TColor> {
    static std::span<const std::pair<const char*, TColor>> Values();
    static constexpr bool kIntegers = true;
};
template <>
struct pf::EnumIdents<TFontStyle> {
    static std::span<const std::pair<const char*, TFontStyle>> Values();
    static constexpr bool kIntegers = false;
};

// Charsets by identifier (DEFAULT_CHARSET) or number.
struct CharsetValue {
    static TFontCharset From(const pf::FormValue& value);
};
