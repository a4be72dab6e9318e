#pragma once
// Reads a text the way the system's data files are read: numbers separated by
// blanks, tabs and line ends; a number missing at the end reads as 0; a text
// that is no number throws ConversionError ("Invalid numeric input").
// Independent of the locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace pellix {

class TextReader {
public:
  // text is UTF-8 (already decoded from the file).
  explicit TextReader(std::string text);
  static TextReader FromFile(const std::string& path);

  long long ReadInt();
  double ReadReal();
  // Up to count characters of the current line (fewer at its end).
  std::string ReadChars(std::size_t count);
  // The rest of the current line; moves to the next line.
  std::string ReadLine();
  // The same as views into the reader's text, valid while the reader lives.
  std::string_view ReadCharsView(std::size_t count);
  std::string_view ReadLineView();
  // Skips the rest of the current line and its line end.
  void SkipLine();

  bool AtEof() const { return pos_ >= text_.size(); }
  bool AtEol() const;
  // True when only blanks, tabs and line ends are left.
  bool SeekEof();

private:
  std::string_view NextToken();

  std::string text_;
  std::size_t pos_ = 0;
};

// Parses a whole text as one integer / real number, as the reader does.
long long ParseInt(std::string_view token);
// The same for a 32-bit integer: a number outside its range throws ConversionError.
std::int32_t ParseInt32(std::string_view token);
double ParseReal(std::string_view token);

} // namespace pellix
