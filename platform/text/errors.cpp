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

ConversionError::ConversionError() : Error("Invalid numeric input") {}

ConversionError::ConversionError(std::string path)
    : Error(path.empty() ? "Invalid numeric input" : "Invalid numeric input: " + path),
      path_(std::move(path)) {}

} // namespace pellix
