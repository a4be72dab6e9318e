#pragma once
// The runtime errors of the system: file errors and conversion errors.
// Standard-C++ code throws them; the user interface shows their text in the error box.

#include <stdexcept>
#include <string>
#include <utility>

namespace pellix {

class Error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A failure to open, read, write, rename or delete a file.
class FileError : public Error {
public:
  // TooLarge: a file larger than its reader takes in (see ReadLimit).
  enum class Kind { NotFound, AccessDenied, Io, TooLarge };

  FileError(Kind kind, int code, std::string path);
  // "Túl nagy fájl (" + why + "): " + path.
  static FileError TooLarge(const std::string& path, const std::string& why);

  // Maps an errno value to the runtime's wording: "File not found", "File
  // access denied", "Disk full", else "I/O error" and the number, with the
  // cause in Hungarian words where it is a common one ("I/O error 36 (túl
  // hosszú fájlnév)").
  static FileError FromErrno(int err, const std::string& path);
  // A name that cannot be a file of its folder: the runtime's "I/O error 123".
  static FileError InvalidName(const std::string& path);

  Kind kind() const { return kind_; }
  int code() const { return code_; }
  const std::string& path() const { return path_; }

private:
  FileError(Kind kind, int code, std::string text, std::string path);

  Kind kind_;
  int code_;
  std::string path_;
};

// A text that should have been a number: "Invalid numeric input", and the
// file's name when it was read from a file.
class ConversionError : public Error {
public:
  ConversionError();
  explicit ConversionError(std::string path);

  const std::string& path() const { return path_; }

private:
  std::string path_;
};

// Runs parse, which reads the content of the file at path (or of another
// place the error box should name, such as a cell of a grid): a
// ConversionError that names no file is thrown again naming this one.
template <typename F> auto NamingFile(const std::string& path, F&& parse) -> decltype(parse()) {
  try {
    return std::forward<F>(parse)();
  } catch (const ConversionError& error) {
    if (!error.path().empty())
      throw;
    throw ConversionError(path);
  }
}

} // namespace pellix
