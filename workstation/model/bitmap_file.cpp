/*
 * Reads and writes BMP headers as little-endian fields at fixed offsets. The readers put the
 * lowest byte first and the writers emit it first. ReadBitmapHeader checks each size it reads
 * before returning the header, and SolidBitmap builds a whole file of one colour.
 */
#include "workstation/model/bitmap_file.h"

#include <cstdint>
#include <cstdlib>

namespace pellix {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr int kMaxSide = 10000;

std::uint32_t Read32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The bytes at at+3 down to at are shifted in, so the byte at at ends lowest. The caller keeps
  // at + 4 within bytes.
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

std::uint16_t Read16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

void Put32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void Put16(std::string& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

} // namespace

std::optional<BitmapHeader> ReadBitmapHeader(std::string_view bytes) {
  // The 54 bytes of the two fixed headers are required, so every later fixed read, up to offset
  // 34, stays inside bytes.
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes.substr(0, 2) != "BM")
    return std::nullopt;
  BitmapHeader header;
  header.pixelsOffset = Read32(bytes, 10);
  header.infoSize = Read32(bytes, kFileHeaderSize);
  // The info header must fit in what follows the 14-byte file header. The subtraction cannot
  // underflow after the size check above.
  if (header.infoSize < kInfoHeaderSize || header.infoSize > bytes.size() - kFileHeaderSize)
    return std::nullopt;
  header.width = static_cast<std::int32_t>(Read32(bytes, 18));
  header.height = static_cast<std::int32_t>(Read32(bytes, 22));
  header.bitsPerPixel = Read16(bytes, 28);
  header.compression = static_cast<int>(Read32(bytes, 30));
  if (header.width < 1 || header.width > kMaxSide || header.height == 0 || std::abs(header.height) > kMaxSide)
    return std::nullopt;
  // Pixels may start neither inside the headers nor past the end of the file.
  if (header.pixelsOffset < kFileHeaderSize + header.infoSize || header.pixelsOffset > bytes.size())
    return std::nullopt;
  return header;
}

std::string SolidBitmap(int width, int height, unsigned char red, unsigned char green, unsigned char blue) {
  // Each row of 3-byte pixels is rounded up to a multiple of 4: width 5 gives 15 bytes, and (15 +
  // 3) / 4 × 4 = 16, so one padding byte.
  const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const std::size_t pixels = row * static_cast<std::size_t>(height);
  std::string out;
  out.reserve(kFileHeaderSize + kInfoHeaderSize + pixels);
  out += "BM";
  Put32(out, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + pixels));
  Put32(out, 0);
  Put32(out, kFileHeaderSize + kInfoHeaderSize);
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));
  Put16(out, 1);  // planes
  Put16(out, 24); // bits a pixel
  Put32(out, 0);  // no compression
  Put32(out, static_cast<std::uint32_t>(pixels));
  Put32(out, 3780); // 96 dots an inch, in dots a metre
  Put32(out, 3780);
  Put32(out, 0);
  Put32(out, 0);
  std::string line;
  line.reserve(row);
  for (int x = 0; x < width; ++x) {
    line.push_back(static_cast<char>(blue));
    line.push_back(static_cast<char>(green));
    line.push_back(static_cast<char>(red));
  }
  // One padded row is built once and repeated height times. Every row is the same, so the
  // bottom-first order makes no difference.
  line.resize(row, '\0');
  for (int y = 0; y < height; ++y)
    out += line;
  return out;
}

} // namespace pellix
