#pragma once
// The header of a BMP file, and the plain pictures the program writes itself
// without a drawing library.

#include <optional>
#include <string>
#include <string_view>

namespace pellix {

// What the headers of a BMP file say: the picture's size in pixels, the bits
// of a pixel, the size of the info header and where the pixels start.
struct BitmapHeader {
  int width = 0;
  int height = 0; // as stored: negative for a picture stored top row first
  int bitsPerPixel = 0;
  int compression = 0;
  std::size_t infoSize = 0;
  std::size_t pixelsOffset = 0;
};

// The headers of a BMP file, or nothing when bytes are no BMP file with a
// Windows info header (40 bytes or more) and a size of 1 to 10000 pixels a
// side whose pixels lie inside the file.
std::optional<BitmapHeader> ReadBitmapHeader(std::string_view bytes);

// A BMP file of one colour: 24 bits a pixel, no colour table, rows stored
// bottom first, each padded to 4 bytes.
std::string SolidBitmap(int width, int height, unsigned char red, unsigned char green, unsigned char blue);
inline std::string BlankBitmap(int width, int height) { return SolidBitmap(width, height, 255, 255, 255); }

} // namespace pellix
