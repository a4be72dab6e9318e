#pragma once
// Small UTF-8 helpers. Texts of the system count characters, not bytes.

#include <string>
#include <string_view>

namespace pellix {

inline constexpr char32_t kInvalidChar = 0xFFFFFFFF;

// Decodes the character at pos and moves pos past it; an invalid byte gives
// kInvalidChar and moves one byte on.
char32_t NextUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t ch);

std::u32string ToU32(std::string_view utf8);
std::string FromU32(std::u32string_view text);

// Number of characters.
std::size_t CharCount(std::string_view utf8);
// Up to count characters from the character index start (0-based).
std::string CharSub(std::string_view utf8, std::size_t start, std::size_t count = std::string::npos);

// Lower and upper case of the letters of the Latin alphabets (ASCII, Latin-1 and
// Latin Extended-A), which is every letter Windows-1250 holds.
char32_t ToLowerChar(char32_t ch);
char32_t ToUpperChar(char32_t ch);
std::string ToLowerText(std::string_view utf8);
std::string ToUpperText(std::string_view utf8);
bool EqualNoCase(std::string_view a, std::string_view b);

// Whether the text holds a control character (C0, DEL or C1) or a byte that
// is not UTF-8.
bool HasControlOrInvalid(std::string_view utf8);

// The text with its control characters written out ("\n", "\t", "\r",
// otherwise "\xNN"), so that a message can show a name that holds them.
std::string VisibleControls(std::string_view utf8);

} // namespace pellix
