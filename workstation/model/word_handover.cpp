/*
 * Builds the files that a word-processor template links to, and the paths of the hand-over's
 * template, document and help texts under the program folder. WriteHandOverCopies first removes
 * every old copy. It then writes each text source as a UTF-8 copy behind a byte-order mark, and
 * each diagram bitmap as an RTF document that embeds its pixels in hex. A missing source becomes
 * an empty text or a blank bitmap of the diagram's size, so a run that completes writes all five
 * copies.
 */
#include "workstation/model/word_handover.h"

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "workstation/model/bitmap_file.h"
#include "workstation/model/session.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace pellix {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kBitmapFileHeaderSize = 14;
constexpr std::size_t kHexLine = 128;

// Centimetres to twips at 2.54 cm and 1440 twips an inch: 16.0 cm gives 16 / 2.54 * 1440 ≈ 9071,
// and 13.3 cm gives about 7540.
int Twips(double cm) { return static_cast<int>(std::lround(cm / 2.54 * 1440.0)); }

void RemoveIfPresent(const std::string& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link still counts as present and is
  // removed.
  if (std::filesystem::symlink_status(ResolvePath(path), ec).type() != std::filesystem::file_type::not_found)
    DeleteFile(path);
}

} // namespace

std::string HandOverTemplate(const Session& session) {
  return ResolvePath(session.Path("aktualis/aktualis.dot"));
}

std::string ProposedDocumentPath(const Session& session) {
  return ResolvePath(session.Path("doc/" + session.Exam.ExamCode + ".doc"));
}

std::string Utf8Copy(std::string_view utf8) { return std::string(kByteOrderMark) + std::string(utf8); }

std::string PictureRtf(std::string_view bmp, double widthCm, const std::string& path) {
  // The picture goes in as a device-independent bitmap: the file without its
  // 14-byte file header. Readers take its pixels to follow the 40-byte info
  // header directly, so only a picture without a colour table will do.
  const std::optional<BitmapHeader> header = ReadBitmapHeader(bmp);
  if (!header || header->infoSize != 40 || header->pixelsOffset != kBitmapFileHeaderSize + 40 ||
      header->compression != 0 || (header->bitsPerPixel != 24 && header->bitsPerPixel != 32))
    throw Error("Bitmap image is not valid: " + path);
  const int width = header->width;
  // A negative height marks a top-down bitmap; only its size matters for the RTF sizes.
  const int height = std::abs(header->height);
  const int widthTwips = Twips(widthCm);
  // The page height keeps the pixel aspect: a 640 × 480 picture at 16 cm gives 9071 × 480 / 640 ≈
  // 6803 twips.
  const int heightTwips = static_cast<int>(std::lround(static_cast<double>(widthTwips) * height / width));
  std::string rtf = "{\\rtf1\\ansi\\deff0\r\n{\\pard\\qc{\\pict\\dibitmap0\\picw" + std::to_string(width) +
                    "\\pich" + std::to_string(height) + "\\picwgoal" + std::to_string(widthTwips) +
                    "\\pichgoal" + std::to_string(heightTwips) + "\r\n";
  static constexpr char kDigits[] = "0123456789abcdef";
  const std::string_view dib = bmp.substr(kBitmapFileHeaderSize);
  // Two hex digits a byte, a CRLF every 64 bytes, and slack for the closing groups.
  rtf.reserve(rtf.size() + dib.size() * 2 + dib.size() / (kHexLine / 2) * 2 + 32);
  for (std::size_t i = 0; i < dib.size(); ++i) {
    const auto byte = static_cast<unsigned char>(dib[i]);
    rtf.push_back(kDigits[byte >> 4]);
    rtf.push_back(kDigits[byte & 0x0F]);
    // A break follows every 64 bytes (128 hex digits) and the last byte, so the hex always ends on
    // a line end before the closing braces.
    if ((i + 1) % (kHexLine / 2) == 0 || i + 1 == dib.size())
      rtf += "\r\n";
  }
  rtf += "}\\par}\r\n}\r\n";
  return rtf;
}

void RemoveHandOverCopies(const Session& session) {
  for (const HandOverText& text : kHandOverTexts)
    RemoveIfPresent(session.Path(text.copy));
  for (const HandOverPicture& picture : kHandOverPictures)
    RemoveIfPresent(session.Path(picture.copy));
}

void WriteHandOverCopies(const Session& session) {
  RemoveHandOverCopies(session);
  for (const HandOverText& text : kHandOverTexts) {
    const std::string source = session.Path(text.source);
    const std::string utf8 = FileExists(source) ? ReadTextFile(source) : std::string();
    ReplaceFileBytes(session.Path(text.copy), Utf8Copy(utf8), Durability::Scratch);
  }
  for (const HandOverPicture& picture : kHandOverPictures) {
    const std::string source = session.Path(picture.source.path);
    const std::string bmp =
        FileExists(source) ? ReadFileBytes(source) : BlankBitmap(picture.source.width, picture.source.height);
    // The source path, not the copy's, goes to PictureRtf, so its error names the bitmap whose
    // format was refused.
    ReplaceFileBytes(session.Path(picture.copy), PictureRtf(bmp, picture.widthCm, source),
                     Durability::Scratch);
  }
}

std::string HandOverInstructionsFile(const Session& session) { return session.Path("help/h_word1.txt"); }

std::string LinksExplanationFile(const Session& session) { return session.Path("help/h_csat.txt"); }

std::string LinksNotesFile(const Session& session) { return session.Path("help/csat.txt"); }

} // namespace pellix
