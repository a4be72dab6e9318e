#include "platform/text/errors.h"

#include <cerrno>

namespace pellix {
namespace {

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
  return "I/O error " + std::to_string(code);
}

std::string Describe(FileError::Kind kind, int code, const std::string& path) {
  std::string text = KindText(kind, code);
  if (!path.empty())
    text += ": " + path;
  return text;
}

} // namespace

FileError::FileError(Kind kind, int code, std::string path)
    : Error(Describe(kind, code, path)), kind_(kind), code_(code), path_(std::move(path)) {}

FileError::FileError(Kind kind, std::string text, std::string path)
    : Error(std::move(text)), kind_(kind), code_(0), path_(std::move(path)) {}

FileError FileError::TooLarge(const std::string& path, const std::string& why) {
  return FileError(Kind::TooLarge, "File too large (" + why + "): " + path, path);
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

FileError FileError::InvalidName(const std::string& path) { return FileError(Kind::Io, 123, path); }

ConversionError::ConversionError() : Error("Invalid numeric input") {}

ConversionError::ConversionError(std::string path)
    : Error(path.empty() ? "Invalid numeric input" : "Invalid numeric input: " + path),
      path_(std::move(path)) {}

} // namespace pellix
