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
// on; nullptr where the number alone says as much.
const char* CauseInWords(int err) {
  switch (err) {
  case ENAMETOOLONG:
    return "File name too long";
  case EDQUOT:
    return "Disk quota exceeded";
  case EFBIG:
    return "File larger than the system allows";
  case EISDIR:
    return "Is a folder";
  case ELOOP:
    return "Is a symbolic link";
  case EEXIST:
    return "File exists";
  case EBUSY:
  case ETXTBSY:
    return "File in use";
  case EMFILE:
  case ENFILE:
    return "Too many open files";
  case ENXIO:
  case ENODEV:
  case ENOMEDIUM:
    return "Drive not ready";
  case EXDEV:
    return "Not on the same drive";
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
  return FileError(Kind::TooLarge, 0, "File too large (" + why + "): " + path, path);
}

FileError FileError::FromErrno(int err, const std::string& path) {
  switch (err) {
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
  return FileError(Kind::Io, 123, Describe("I/O error 123 (Invalid file name)", path), path);
}

ConversionError::ConversionError() : Error("Invalid numeric input") {}

ConversionError::ConversionError(std::string path)
    : Error(path.empty() ? "Invalid numeric input" : "Invalid numeric input: " + path),
      path_(std::move(path)) {}

} // namespace pellix
