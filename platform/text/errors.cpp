/*
 * Builds the message text of FileError and ConversionError. FromErrno sorts an errno into a kind
 * and a code: missing paths become NotFound with code 2, permission and read-only failures become
 * AccessDenied with code 5, and the rest keep their errno as Io. The public constructor runs
 * KindText and then Describe, which appends ": " and the path unless the path is empty. TooLarge
 * and InvalidName build their text themselves and use the private constructor.
 */
#include "platform/text/errors.h"

#include <cerrno>

namespace pellix {
namespace {

std::string Describe(std::string text, const std::string& path) {
  if (!path.empty())
    text += ": " + path;
  return text;
}

// The cause of an I/O error in words, for the errors a user meets and can act
// on; nullptr where the number alone says as much. The runtime's wording of
// the error stays; the words the program adds to it are Hungarian.
const char* CauseInWords(int err) {
  switch (err) {
  case ENAMETOOLONG:
    return "túl hosszú fájlnév";
  case EDQUOT:
    return "betelt a lemezkvóta";
  case EFBIG:
    return "a fájl nagyobb, mint amekkorát a rendszer megenged";
  case EISDIR:
    return "ez egy mappa";
  case ELOOP:
    return "ez egy szimbolikus hivatkozás";
  case EEXIST:
    return "a fájl már létezik";
  case EBUSY:
  case ETXTBSY:
    return "a fájl használatban van";
  case EMFILE:
  case ENFILE:
    return "túl sok a megnyitott fájl";
  case ENXIO:
  case ENODEV:
  case ENOMEDIUM:
    return "a meghajtó nem áll készen";
  case EXDEV:
    return "nem ugyanazon a meghajtón van";
  default:
    return nullptr;
  }
}

std::string KindText(FileError::Kind kind, int code) {
  switch (kind) {
  case FileError::Kind::NotFound:
    return "File not found";
  case FileError::Kind::AccessDenied:
    return "File access denied";
  case FileError::Kind::Io:
  case FileError::Kind::TooLarge:
    break;
  }
  // The runtime's own text for a full disk.
  if (code == ENOSPC)
    return "Disk full";
  // Any other code becomes "I/O error" and the number, with the words of CauseInWords in
  // parentheses when it has them.
  std::string text = "I/O error " + std::to_string(code);
  if (const char* words = CauseInWords(code))
    text += std::string(" (") + words + ")";
  return text;
}

std::string Describe(FileError::Kind kind, int code, const std::string& path) {
  return Describe(KindText(kind, code), path);
}

} // namespace

FileError::FileError(Kind kind, int code, std::string path)
    : Error(Describe(kind, code, path)), kind_(kind), code_(code), path_(std::move(path)) {}

FileError::FileError(Kind kind, int code, std::string text, std::string path)
    : Error(std::move(text)), kind_(kind), code_(code), path_(std::move(path)) {}

FileError FileError::TooLarge(const std::string& path, const std::string& why) {
  return FileError(Kind::TooLarge, 0, "Túl nagy fájl (" + why + "): " + path, path);
}

FileError FileError::FromErrno(int err, const std::string& path) {
  switch (err) {
  // ENOTDIR, a path through something that is not a folder, is reported as not found too; the
  // numbers 2 and 5 replace the errno, so code() holds those instead.
  case ENOENT:
  case ENOTDIR:
    return FileError(Kind::NotFound, 2, path);
  case EACCES:
  case EPERM:
  case EROFS:
    return FileError(Kind::AccessDenied, 5, path);
  default:
    return FileError(Kind::Io, err, path);
  }
}

FileError FileError::InvalidName(const std::string& path) {
  return FileError(Kind::Io, 123, Describe("I/O error 123 (érvénytelen fájlnév)", path), path);
}

ConversionError::ConversionError() : Error("Invalid numeric input") {}

// An empty path gives the same text as the default constructor, and NamingFile treats it as naming
// no file.
ConversionError::ConversionError(std::string path)
    : Error(path.empty() ? "Invalid numeric input" : "Invalid numeric input: " + path),
      path_(std::move(path)) {}

} // namespace pellix
