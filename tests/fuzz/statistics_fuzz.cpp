// A statistics file of stat/ (the running stat/_sum.dat, a file a group
// attach appends to) as the buffer and the duplicate check read it. Loaded
// lines are saved and loaded again unchanged; the buffer finds each code's
// first line as the duplicate check does; replacing a code's line changes that
// line only.

#include "core/statistics_file.h"
#include "core/statistics_line.h"
#include "platform/text/files.h"
#include "tests/fuzz/fuzz_support.h"

using namespace pellix;
using pellix::fuzz::Accepts;
using pellix::fuzz::Check;
using pellix::fuzz::CheckEqual;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::PlaceInput("stat/_sum.dat", data, size);
  const std::string copy = fuzz::ScratchFolder() + "stat/copy.dat";

  StatisticsBuffer buffer;
  if (!Accepts([&] { buffer.Load(path); }))
    return 0;
  const std::vector<std::string> lines = buffer.Lines();
  buffer.Save(copy);
  StatisticsBuffer again;
  again.Load(copy);
  CheckEqual(lines, again.Lines(), "saved statistics lines read back differently");

  const bool header = !lines.empty() && FirstTabField(lines[0]) == "Kod";
  for (std::size_t i = header ? 1 : 0; i < lines.size() && i < 64; ++i) {
    const std::string code(FirstTabField(lines[i]));
    const std::string* first = buffer.LineOf(code);
    Check(first != nullptr, "a code of the file has no line in the buffer");
    Check(!CodeAbsentInFile(code, path), "the duplicate check misses a code of the file");
    std::size_t expected = header ? 1 : 0;
    while (FirstTabField(lines[expected]) != code)
      ++expected;
    Check(first == &buffer.Lines()[expected], "the buffer finds another line than the code's first");
  }

  // Upsert of the first examination's code replaces its line and nothing else.
  if (lines.size() > (header ? 1u : 0u)) {
    const std::size_t at = header ? 1 : 0;
    const std::string code(FirstTabField(lines[at]));
    std::size_t first = at;
    while (FirstTabField(lines[first]) != code)
      ++first;
    std::vector<std::string> expected = lines;
    expected[first] = code + "\tnew";
    buffer.Upsert(code, code + "\tnew");
    CheckEqual(expected, buffer.Lines(), "replacing a code's line changed other lines");
  }
  // A code that no line holds is appended.
  const std::string absent = "\x01 absent";
  if (CodeAbsentInFile(absent, path)) {
    buffer.Upsert(absent, absent);
    Check(buffer.Lines().back() == absent, "a new code's line was not appended");
  }
  return 0;
}
