#pragma once
// The runtime errors of the system: file errors and conversion errors.
// Standard-C++ code throws them; the user interface shows their text in the error box.

#include <stdexcept>
#include <string>

namespace pellix {

class Error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A failure to open, read, write, rename or delete a file.
class FileError : public Error {
public:
  enum class Kind { NotFound, AccessDenied, Io };

  FileError(Kind kind, int code, std::string path);

  // Maps an errno value to the runtime's wording.
  static FileError FromErrno(int err, const std::string& path);
  // A name that cannot be a file of its folder: the runtime's "I/O error 123".
  static FileError InvalidName(const std::string& path);

  Kind kind() const { return kind_; }
  int code() const { return code_; }
  const std::string& path() const { return path_; }

private:
  Kind kind_;
  int code_;
  std::string path_;
};

// A text that should have been a number.
class ConversionError : public Error {
public:
  ConversionError();
};

} // namespace pellix
