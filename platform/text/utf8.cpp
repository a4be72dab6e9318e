/*
 * Decodes and encodes UTF-8 one code point at a time and builds character-based helpers on top:
 * UTF-32 conversion, counting and slicing, case mapping for ASCII, Latin-1 and Latin Extended-A,
 * and control detection. A malformed byte is never an error; NextUtf8 returns kInvalidChar and
 * each caller substitutes "?", copies the byte or flags it.
 */
#include "platform/text/utf8.h"

namespace pellix {

// Expects pos < text.size(). On a malformed sequence pos moves by exactly one byte, so the next
// byte is retried as a lead and every loop over the text ends.
char32_t NextUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int extra = 0;
  char32_t ch = 0;
  char32_t min = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    ch = lead & 0x1F;
    min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    ch = lead & 0x0F;
    min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    ch = lead & 0x07;
    min = 0x10000;
  } else {
    ++pos;
    return kInvalidChar;
  }
  // The last continuation byte sits at pos + extra, which must still be inside the text.
  if (pos + static_cast<std::size_t>(extra) >= text.size()) {
    ++pos;
    return kInvalidChar;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char cont = byte(pos + static_cast<std::size_t>(i));
    if ((cont & 0xC0) != 0x80) {
      ++pos;
      return kInvalidChar;
    }
    ch = (ch << 6) | (cont & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, below min 0x80), values past 0x10FFFF and
  // surrogate halves.
  if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    ++pos;
    return kInvalidChar;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return ch;
}

// Expects a valid code point; for example, 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t ch) {
  const auto put = [&](char32_t v) { out.push_back(static_cast<char>(v)); };
  if (ch < 0x80) {
    put(ch);
  } else if (ch < 0x800) {
    put(0xC0 | (ch >> 6));
    put(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    put(0xE0 | (ch >> 12));
    put(0x80 | ((ch >> 6) & 0x3F));
    put(0x80 | (ch & 0x3F));
  } else {
    put(0xF0 | (ch >> 18));
    put(0x80 | ((ch >> 12) & 0x3F));
    put(0x80 | ((ch >> 6) & 0x3F));
    put(0x80 | (ch & 0x3F));
  }
}

std::u32string ToU32(std::string_view utf8) {
  std::u32string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t ch = NextUtf8(utf8, pos);
    out.push_back(ch == kInvalidChar ? U'?' : ch);
  }
  return out;
}

std::string FromU32(std::u32string_view text) {
  std::string out;
  for (char32_t ch : text)
    AppendUtf8(out, ch);
  return out;
}

// Each malformed byte counts as one character, just as ToU32 turns it into one "?".
std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    NextUtf8(utf8, pos);
    ++count;
  }
  return count;
}

// start and count are in characters; running past the end yields a shorter or empty result.
std::string CharSub(std::string_view utf8, std::size_t start, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < start && pos < utf8.size(); ++i)
    NextUtf8(utf8, pos);
  const std::size_t begin = pos;
  for (std::size_t i = 0; i < count && pos < utf8.size(); ++i)
    NextUtf8(utf8, pos);
  return std::string(utf8.substr(begin, pos - begin));
}

// 0xD7 is skipped. In Latin Extended-A, capitals are even from 0x100 to 0x137 and 0x14A to 0x177,
// but odd from 0x139 to 0x148 and 0x179 to 0x17E; for example, 0x141 maps to 0x142.
char32_t ToLowerChar(char32_t ch) {
  if (ch >= U'A' && ch <= U'Z')
    return ch + 0x20;
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)
    return ch + 0x20;
  if (ch == 0x178)
    return 0xFF;
  if ((ch >= 0x100 && ch <= 0x137) || (ch >= 0x14A && ch <= 0x177))
    return ch | 1;
  if ((ch >= 0x139 && ch <= 0x148) || (ch >= 0x179 && ch <= 0x17E))
    return (ch & 1) ? ch + 1 : ch;
  return ch;
}

char32_t ToUpperChar(char32_t ch) {
  if (ch >= U'a' && ch <= U'z')
    return ch - 0x20;
  if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7)
    return ch - 0x20;
  if (ch == 0xFF)
    return 0x178;
  if ((ch >= 0x100 && ch <= 0x137) || (ch >= 0x14A && ch <= 0x177))
    return ch & ~char32_t{1};
  if ((ch >= 0x139 && ch <= 0x148) || (ch >= 0x179 && ch <= 0x17E))
    return (ch & 1) ? ch : ch - 1;
  return ch;
}

namespace {
template <typename Map> std::string MapChars(std::string_view utf8, Map map) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t before = pos;
    const char32_t ch = NextUtf8(utf8, pos);
    // Malformed bytes are copied unchanged, so case mapping never alters them.
    if (ch == kInvalidChar)
      out.append(utf8.substr(before, pos - before));
    else
      AppendUtf8(out, map(ch));
  }
  return out;
}
} // namespace

std::string ToLowerText(std::string_view utf8) { return MapChars(utf8, ToLowerChar); }
std::string ToUpperText(std::string_view utf8) { return MapChars(utf8, ToUpperChar); }

bool EqualNoCase(std::string_view a, std::string_view b) { return ToLowerText(a) == ToLowerText(b); }

bool HasControlOrInvalid(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t ch = NextUtf8(utf8, pos);
    // Flags C0 controls, DEL, the C1 range 0x80 to 0x9F, and any malformed byte.
    if (ch == kInvalidChar || ch < 0x20 || (ch >= 0x7F && ch <= 0x9F))
      return true;
  }
  return false;
}

std::string VisibleControls(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(utf8.size());
  // Works byte by byte: only ASCII controls are escaped, and bytes from 0x80 up pass through
  // unchanged.
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\r')
      out += "\\r";
    else if (byte < 0x20 || byte == 0x7F)
      out += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
    else
      out += c;
  }
  return out;
}

} // namespace pellix
