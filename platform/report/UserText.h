#pragma once
// The user's own text, which the window's six buttons carry in place of the sample and the
// report tells of. It comes from outside (an argument, a file, standard input), so it is taken
// only as a caption: UTF-8, one line, not empty, at most kMaxTextCharacters characters. Any
// script is text like any other: right-to-left letters, combining marks, format characters
// (U+200D in emoji sequences, direction marks) and characters not yet assigned.
//
// Here, beside the report, rather than with the code pages in system/: the text is what the
// report is about and what its JSON records, so the report's reader holds a text it reads back
// to the same rules; and its messages reach the user, in their language (l10n), which system/
// is below.
#include <string>
#include <string_view>

#include "l10n/Translations.h"
#include "system/Text.h"

namespace pf::report {

// A caption, not a book. A button of the window is 361 pixels wide: about 60 Latin letters or
// 30 ideographs at its 12-pixel font, less the class and font names the labelling pass adds; the
// rest is clipped. Characters are code points, and a letter may take several: Vietnamese or
// Devanagari with combining marks two or three, an emoji sequence joined by U+200D seven (a
// family of four); 256 holds a button's width of any of them. The report lists each button's faces with their characters
// and the characters no font has, for six buttons under each locale, so its size grows with the
// text: 256 keeps it within about 20 times the sample's in text and 37 times in JSON, measured
// with each character a run of its own (docs/captiontest.1). In UTF-16 that is at
// most 512 units, and at most 512 bytes in any ANSI code page.
inline constexpr std::size_t kMaxTextCharacters = 256;

// Where the bytes come from. A file (standard input too) may begin with the UTF-8 byte order
// mark, which some editors write, and end with one line break, LF or CR LF, as text files do;
// neither is part of the text. An argument is the text exactly: a line break in it is refused.
enum class TextSource { Argument, File };

// The text the bytes spell, or ETextError (system/Exception.h), one line in the messages'
// language naming the fault and its byte offset in the bytes as given: a malformed UTF-8
// sequence (an overlong form, an encoded surrogate and a sequence cut off at the end included),
// a control character (C0, DEL, C1 such as U+0085) or a line or paragraph separator, U+FEFF
// anywhere (which Qt takes for a byte order mark and leaves out where it begins a string, as a
// run of the text may; U+2060 is the word joiner now), an empty
// text, a character beyond kMaxTextCharacters. The messages are in the catalogue's language (the
// report's JSON reader, whose messages are English, gives its own).
WideString ReadUserText(std::string_view bytes, TextSource source, const l10n::Catalogue& messages = l10n::Messages());

// The most bytes a file of an acceptable text has: the byte order mark, kMaxTextCharacters
// characters of four bytes, CR LF.
inline constexpr std::size_t kMaxTextFileBytes = 3 + 4 * kMaxTextCharacters + 2;

// The text of a file, or of standard input for "-", read as ReadUserText reads a file's bytes;
// reads no more than kMaxTextFileBytes and one byte. A file that cannot be read or is larger
// raises ETextError too; every message begins with the file ("standard input" for "-").
WideString ReadUserTextFile(const std::string& path);

}  // namespace pf::report
