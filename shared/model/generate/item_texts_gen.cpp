// Turns the item file (Windows-1250, one row "N. sentence" per item) into a
// C++ source that defines ItemTexts(). Usage: item_texts_gen <items.txt> <out.cpp>
// Fails, naming the row, when the file does not hold exactly the 300 numbered
// rows, so a broken file never reaches the programs.

#include "platform/text/cp1250.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 300;

// A C++ string literal of UTF-8 text: printable ASCII as it is, everything
// else as three-digit octal escapes (which, unlike hex escapes, never run
// into the next character).
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7F && c != '?') {
      out += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    }
  }
  return out + "\"";
}

std::string Generate(const std::string& sourcePath) {
  const std::vector<std::string> rows = pellix::SplitLines(pellix::ReadFileBytes(sourcePath));
  if (rows.size() != kItems)
    throw std::runtime_error(sourcePath + ": " + std::to_string(rows.size()) + " rows instead of " +
                             std::to_string(kItems));
  std::string out = "// Generated from data/items.txt by item_texts_gen. Do not edit.\n"
                    "#include \"shared/model/item_texts.h\"\n\n"
                    "namespace pellix {\n\n"
                    "const std::array<std::string_view, kItemCount>& ItemTexts() {\n"
                    "  static constexpr std::array<std::string_view, kItemCount> texts = {\n";
  for (int n = 1; n <= kItems; ++n) {
    const std::string& row = rows[static_cast<std::size_t>(n - 1)];
    const std::string prefix = std::to_string(n) + ". ";
    if (row.compare(0, prefix.size(), prefix) != 0 || row.size() == prefix.size())
      throw std::runtime_error(sourcePath + ": row " + std::to_string(n) + " does not read \"" + prefix +
                               "sentence\"");
    out += "      " + Literal(pellix::Cp1250ToUtf8(row)) + ",\n";
  }
  out += "  };\n  return texts;\n}\n\n} // namespace pellix\n";
  return out;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <items.txt> <out.cpp>\n", argv[0]);
    return 2;
  }
  try {
    pellix::ReplaceFileBytes(argv[2], Generate(argv[1]));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "item_texts_gen: %s\n", error.what());
    return 1;
  }
  return 0;
}
