// A help text below help/ (a scale's prepared text, a window's help, the
// validity explanations) as the windows and the composed texts read it. Its
// lines written back read as the same lines; the prepared text is those lines
// each followed by a line end; the explanations are its first three lines.

#include "platform/text/cp1250.h"
#include "platform/text/files.h"
#include "tests/fuzz/fuzz_support.h"
#include "workstation/model/interpretation_texts.h"

using namespace pellix;
using pellix::fuzz::Accepts;
using pellix::fuzz::Check;
using pellix::fuzz::CheckEqual;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string folder = fuzz::ScratchFolder();
  const std::string path = fuzz::PlaceInput(kValidityExplanationsFile, data, size);
  const std::string copy = folder + "help/copy.txt";

  std::vector<std::string> lines;
  if (!Accepts([&] { lines = ReadTextLines(path); }))
    return 0;
  WriteTextLines(copy, lines);
  CheckEqual(lines, ReadTextLines(copy), "a help text written back reads as other lines");
  CheckEqual(Utf8ToCp1250(JoinLinesCrLf(lines)), ReadFileBytes(copy),
             "a help text was written in another form");

  std::string prepared;
  for (const std::string& line : lines)
    prepared += line + "\n";
  CheckEqual(prepared, ReadPreparedText(path), "the prepared text differs from the file's lines");

  ValidityExplanations explanations;
  const bool read = Accepts([&] { explanations = LoadValidityExplanations(folder); });
  Check(read == (lines.size() >= explanations.size()), "the explanations refused a file of three lines");
  if (read)
    for (std::size_t i = 0; i < explanations.size(); ++i)
      CheckEqual(lines[i], explanations[i], "an explanation is not its line");
  return 0;
}
