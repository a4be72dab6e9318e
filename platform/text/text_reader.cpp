/*
 * Parses blank-separated numbers and character fields out of an in-memory UTF-8 text through one
 * byte position, pos_, which every read advances. Number tokens go through from_chars, so the
 * locale plays no part. Character counts step over whole UTF-8 sequences with NextUtf8.
 */
#include "platform/text/text_reader.h"

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/text/utf8.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace pellix {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// from_chars rejects a leading "+", so it is dropped; "+-5" keeps its plus and fails, and so does
// a lone "+".
std::string_view WithoutPlus(std::string_view token) {
  if (token.size() > 1 && token[0] == '+' && token[1] != '-')
    token.remove_prefix(1);
  return token;
}

} // namespace

long long ParseInt(std::string_view token) {
  token = WithoutPlus(token);
  long long value = 0;
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  // The whole token must be consumed: "12a" stops at "a" and throws, and a value too large for
  // long long reports out of range.
  if (token.empty() || ec != std::errc() || end != token.data() + token.size())
    throw ConversionError();
  return value;
}

std::int32_t ParseInt32(std::string_view token) {
  const long long value = ParseInt(token);
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    throw ConversionError();
  return static_cast<std::int32_t>(value);
}

double ParseReal(std::string_view token) {
  token = WithoutPlus(token);
  double value = 0;
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  // "nan" and "inf" are no decimal numbers, though from_chars takes them.
  if (token.empty() || ec != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
    throw ConversionError();
  return value;
}

TextReader::TextReader(std::string text) : text_(std::move(text)) {}

TextReader TextReader::FromFile(const std::string& path) { return TextReader(ReadTextFile(path)); }

std::string_view TextReader::NextToken() {
  while (pos_ < text_.size() && IsSeparator(text_[pos_]))
    ++pos_;
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !IsSeparator(text_[pos_]))
    ++pos_;
  return std::string_view(text_).substr(start, pos_ - start);
}

long long TextReader::ReadInt() {
  const auto token = NextToken();
  // An exhausted text yields an empty token, which reads as 0 instead of throwing.
  return token.empty() ? 0 : ParseInt(token);
}

double TextReader::ReadReal() {
  const auto token = NextToken();
  return token.empty() ? 0.0 : ParseReal(token);
}

std::string TextReader::ReadChars(std::size_t count) { return std::string(ReadCharsView(count)); }

std::string_view TextReader::ReadCharsView(std::size_t count) {
  const std::size_t start = pos_;
  // count is in characters, not bytes: with count 2, "áb" takes three bytes. Reading stops at a
  // line end, which is left unread.
  for (std::size_t i = 0; i < count && !AtEol(); ++i) {
    if (static_cast<unsigned char>(text_[pos_]) < 0x80)
      ++pos_; // a one-byte character
    else
      NextUtf8(text_, pos_);
  }
  return std::string_view(text_).substr(start, pos_ - start);
}

bool TextReader::AtEol() const { return pos_ >= text_.size() || text_[pos_] == '\r' || text_[pos_] == '\n'; }

std::string TextReader::ReadLine() { return std::string(ReadLineView()); }

std::string_view TextReader::ReadLineView() {
  const std::size_t start = pos_;
  while (!AtEol())
    ++pos_;
  const std::string_view line = std::string_view(text_).substr(start, pos_ - start);
  if (pos_ < text_.size()) {
    // CR LF is taken as one line end, and a lone CR or LF as one byte, so "a\r\rb" gives the lines
    // "a", "" and "b".
    const bool crlf = text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
    pos_ += crlf ? 2 : 1;
  }
  return line;
}

void TextReader::SkipLine() { ReadLineView(); }

// Unlike AtEof, this consumes trailing separators, so a text ending in blank lines counts as
// finished.
bool TextReader::SeekEof() {
  while (pos_ < text_.size() && IsSeparator(text_[pos_]))
    ++pos_;
  return AtEof();
}

} // namespace pellix
