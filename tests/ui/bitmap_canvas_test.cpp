// Drawing on bitmaps: the pixels a rectangle, an ellipse and opaque text
// cover, and loading and saving BMP files with their errors.

#include "platform/ui/bitmap_canvas.h"

#include "platform/text/errors.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace pellix::ui {
namespace {

// Every pixel check compares against this white RGB32 background.
QImage White(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The alpha byte is masked off so a pixel compares as a plain 0xRRGGBB value against the constants
// below.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

constexpr QRgb kBlack = 0x000000u;
constexpr QRgb kWhite = 0xFFFFFFu;
constexpr QRgb kRed = 0xFF0000u;

// Right and bottom are exclusive, so Rectangle(2, 3, 12, 15) covers x 2..11 and y 3..14. The
// outline lies inside that area: with pen 2, rows 3 and 4 are black and row 5 is already brush
// red.
TEST(BitmapCanvas, RectangleCoversLeftToRightMinusOneWithTheOutlineInside) {
  for (const int pen : {1, 2}) {
    QImage image = White(20, 20);
    BitmapCanvas canvas(image);
    canvas.SetPen(Qt::black, pen);
    canvas.SetBrush(Qt::red);
    canvas.Rectangle(2, 3, 12, 15); // x 2..11, y 3..14
    for (int i = 0; i < pen; ++i) {
      EXPECT_EQ(At(image, 6, 3 + i), kBlack) << pen;
      EXPECT_EQ(At(image, 6, 14 - i), kBlack) << pen;
      EXPECT_EQ(At(image, 2 + i, 8), kBlack) << pen;
      EXPECT_EQ(At(image, 11 - i, 8), kBlack) << pen;
    }
    EXPECT_EQ(At(image, 6, 3 + pen), kRed) << pen;
    EXPECT_EQ(At(image, 11 - pen, 14 - pen), kRed) << pen;
    // The pixels just outside each edge (row 2, row 15, column 1, column 12) must stay white.
    EXPECT_EQ(At(image, 6, 2), kWhite);
    EXPECT_EQ(At(image, 6, 15), kWhite);
    EXPECT_EQ(At(image, 1, 8), kWhite);
    EXPECT_EQ(At(image, 12, 8), kWhite);
  }
  // An empty rectangle draws nothing.
  QImage image = White(5, 5);
  // Top equals bottom (3 and 3), so the height is zero and the image must stay untouched.
  BitmapCanvas(image).Rectangle(1, 3, 4, 3);
  EXPECT_EQ(image, White(5, 5));
}

// No pen is set, so the black edge pixels come from the canvas's default pen. Ellipse(5, 5, 21,
// 21) uses the same exclusive right and bottom, so the midpoints of the square's sides at 5 and 20
// lie on the outline.
TEST(BitmapCanvas, EllipseIsInscribedInItsSquare) {
  QImage image = White(30, 30);
  BitmapCanvas canvas(image);
  canvas.SetBrush(Qt::red);
  canvas.Ellipse(5, 5, 21, 21); // the square x, y 5..20
  EXPECT_EQ(At(image, 13, 13), kRed);
  EXPECT_EQ(At(image, 5, 13), kBlack);
  EXPECT_EQ(At(image, 20, 13), kBlack);
  EXPECT_EQ(At(image, 13, 5), kBlack);
  EXPECT_EQ(At(image, 13, 20), kBlack);
  EXPECT_EQ(At(image, 5, 5), kWhite); // the corners stay outside
  EXPECT_EQ(At(image, 4, 13), kWhite);
  EXPECT_EQ(At(image, 21, 13), kWhite);
}

// The red background shows the difference: opaque text paints white behind its glyphs, while
// transparent text leaves red between them.
TEST(BitmapCanvas, OpaqueTextClearsItsCellTransparentTextDoesNot) {
  for (const bool transparent : {false, true}) {
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    BitmapCanvas canvas(image);
    canvas.SetFont(QStringLiteral("Courier New"), 10, true);
    canvas.SetTextTransparent(transparent);
    canvas.TextOut(10, 5, QStringLiteral("MMM"));
    int white = 0;
    int black = 0;
    // The area scanned is 20 by 13 pixels from the text origin. Dark pixels are counted by grey
    // level rather than exact black, so antialiased glyph edges still count.
    for (int y = 5; y < 18; ++y)
      for (int x = 10; x < 30; ++x) {
        white += At(image, x, y) == kWhite;
        black += qGray(image.pixel(x, y)) < 100;
      }
    EXPECT_GT(black, 10) << transparent;
    EXPECT_EQ(white > 0, !transparent);
    // Column 9 is just left of the text origin and must stay red in both modes.
    EXPECT_EQ(At(image, 9, 10), kRed); // nothing left of the cell
  }
}

TEST(BitmapCanvas, SavedBitmapsLoadBackAsTheyWere) {
  test::TempFolder folder;
  QImage image = White(7, 5);
  image.setPixel(3, 2, qRgb(10, 200, 30));
  SaveBitmap(image, folder / "a.bmp");
  // Saving a 2x2 image over the 7x5 one must leave a file that loads as 2x2.
  SaveBitmap(White(2, 2), folder / "a.bmp"); // replaces the file
  EXPECT_EQ(LoadBitmap(folder / "a.bmp").size(), QSize(2, 2));
  SaveBitmap(image, folder / "a.bmp");
  const QImage back = LoadBitmap(folder / "a.bmp");
  EXPECT_EQ(back.format(), QImage::Format_RGB32);
  // qRgb(10, 200, 30) is 0x0AC81E, so the saved colour must come back exactly.
  EXPECT_EQ(At(back, 3, 2), 0x0AC81Eu);
  EXPECT_EQ(At(back, 0, 0), kWhite);
  // A picture saved into a missing folder fails with a file error.
  EXPECT_THROW(SaveBitmap(image, folder / "missing/a.bmp"), FileError);
}

TEST(BitmapCanvas, PicturesThatCannotBeLoadedNameTheirFile) {
  test::TempFolder folder;
  folder.Write("broken.bmp", "BM this is no bitmap");
  folder.MakeFolder("folder.bmp");
  // A folder named like a bitmap reports "not found", the same as a missing file. A file that
  // starts with "BM" but holds no bitmap reports an invalid bitmap. Each message ends with the
  // full path.
  const std::pair<std::string, std::string> cases[] = {
      {folder / "missing.bmp", "File not found: " + folder / "missing.bmp"},
      {folder / "folder.bmp", "File not found: " + folder / "folder.bmp"},
      {folder / "broken.bmp", "Bitmap image is not valid: " + folder / "broken.bmp"},
  };
  for (const auto& [path, message] : cases) {
    try {
      LoadBitmap(path);
      ADD_FAILURE() << path;
    } catch (const Error& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
}

} // namespace
} // namespace pellix::ui
