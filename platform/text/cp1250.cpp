#include "platform/text/cp1250.h"

#include "platform/text/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace pellix {
namespace {

// Code points of the bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The end of the run of ASCII bytes that begins at pos; eight bytes at a time
// while none of them has its high bit set.
std::size_t AsciiRunEnd(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  while (pos + sizeof(std::uint64_t) <= text.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + pos, sizeof word);
    if (word & kHighBits)
      break;
    pos += sizeof word;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80)
    ++pos;
  return pos;
}

// The byte of every code point below kByteOfEnd that has one, 0 for the
// others: the reverse of kHigh.
constexpr char32_t kByteOfEnd = 0x2200;
constexpr std::array<unsigned char, kByteOfEnd> kByteOf = [] {
  std::array<unsigned char, kByteOfEnd> bytes{};
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    bytes[kHigh[i]] = static_cast<unsigned char>(0x80 + i);
  return bytes;
}();
static_assert(kByteOf[0x2122] == 0x99 && kByteOf[0x20AC] == 0x80);

} // namespace

char32_t Cp1250ByteToChar(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : char32_t{kHigh[byte - 0x80]};
}

int CharToCp1250Byte(char32_t ch) {
  if (ch < 0x80)
    return static_cast<int>(ch);
  if (ch >= kByteOfEnd || kByteOf[ch] == 0)
    return -1;
  return kByteOf[ch];
}

std::string Cp1250ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // A run of ASCII is the same in both encodings.
    const std::size_t run = AsciiRunEnd(bytes, pos);
    out.append(bytes, pos, run - pos);
    if (run < bytes.size())
      AppendUtf8(out, Cp1250ByteToChar(static_cast<unsigned char>(bytes[run])));
    pos = run + 1;
  }
  return out;
}

std::string Utf8ToCp1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t run = AsciiRunEnd(utf8, pos);
    out.append(utf8, pos, run - pos);
    pos = run;
    if (pos == utf8.size())
      break;
    const char32_t ch = NextUtf8(utf8, pos);
    const int byte = ch == kInvalidChar ? -1 : CharToCp1250Byte(ch);
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

} // namespace pellix
