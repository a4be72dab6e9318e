// standard.dat as the login reads its password from line 20. A password that
// is read survives the password change's rewrite: the new entry reads back as
// written, the line keeps its first 20 characters, and every other line of
// the file (which also holds data of the scoring) stays as it was.

#include "platform/text/files.h"
#include "tests/fuzz/fuzz_support.h"
#include "workstation/model/program_password.h"

using namespace pellix;
using pellix::fuzz::Accepts;
using pellix::fuzz::Check;
using pellix::fuzz::CheckEqual;

namespace {

std::string FirstChars(const std::string& line, std::size_t count) {
  // The prefix is counted in characters of the decoded text.
  std::size_t bytes = 0;
  for (std::size_t chars = 0; bytes < line.size() && chars < count; ++chars) {
    ++bytes;
    while (bytes < line.size() && (static_cast<unsigned char>(line[bytes]) & 0xC0) == 0x80)
      ++bytes;
  }
  return line.substr(0, bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::PlaceInput(kPasswordFile, data, size);

  StoredPassword stored;
  if (!Accepts([&] { stored = LoadProgramPassword(path); }))
    return 0;
  Check(stored.IsLoaded(), "a password was read but nothing is loaded");

  // The password change with the cheapest hash (made once: hashing is slow).
  static const StoredPassword changed = HashPassword("123456", HashCost::Minimum);
  const std::vector<std::string> lines = ReadTextLines(path, kDataFileLimit);
  std::vector<std::string> rewritten = lines;
  SetPasswordLine(rewritten, changed, path);
  WriteTextLines(path, rewritten);
  const std::vector<std::string> reread = ReadTextLines(path, kDataFileLimit);
  Check(reread.size() == lines.size(), "the password change changed the number of lines");
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (i != kPasswordLineNumber - 1)
      CheckEqual(lines[i], reread[i], "the password change changed another line");
  const std::string prefix = FirstChars(lines[kPasswordLineNumber - 1], kPasswordLinePrefix);
  CheckEqual(prefix, FirstChars(reread[kPasswordLineNumber - 1], kPasswordLinePrefix),
             "the password change changed the line's first characters");
  StoredPassword back;
  Check(Accepts([&] { back = LoadProgramPassword(path); }), "a changed password file was refused");
  Check(back.form() == StoredPassword::Form::Hash, "a changed password reads as another form");
  CheckEqual(changed.Hash(), back.Hash(), "a changed password reads back differently");
  return 0;
}
