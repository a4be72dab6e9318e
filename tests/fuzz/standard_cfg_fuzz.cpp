// standard.cfg, the norm standard setting, as the start-up reads it. A value
// that is read selects the 1980 table or the 2000 one; written back as that
// choice, the file reads as the same choice, and the start-up takes it
// without a message.

#include "platform/text/messages.h"
#include "tests/fuzz/fuzz_support.h"
#include "workstation/model/norm_standard_file.h"

using namespace pellix;
using pellix::fuzz::Accepts;
using pellix::fuzz::Check;
using pellix::fuzz::CheckEqual;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string folder = fuzz::ScratchFolder();
  const std::string path = fuzz::PlaceInput(kNormStandardFile, data, size);

  std::optional<std::string> value;
  if (!Accepts([&] { value = ReadNormStandard(path); }))
    return 0;
  std::string atStart = "untouched";
  RecordingMessageSink messages;
  {
    ScopedMessageSink scoped(messages);
    LoadNormStandardAtStart(folder, atStart);
  }
  if (!value) {
    Check(messages.messages.size() == 1, "a wrong standard.cfg was taken without a message");
    CheckEqual("untouched", atStart, "a wrong standard.cfg set the norm standard");
    value = ReadNormStandard(path);
    CheckEqual("2000", value.value_or("nothing"), "a wrong standard.cfg was not written as 2000");
    return 0;
  }
  CheckEqual(*value, atStart, "the start-up took another value than the file's");
  Check(messages.messages.empty(), "a readable standard.cfg gave a message");

  const bool is1980 = *value == "1980"; // the choice the scoring makes of it
  WriteNormStandard(path, is1980);
  const std::optional<std::string> back = ReadNormStandard(path);
  CheckEqual(is1980 ? "1980" : "2000", back.value_or("nothing"), "a written standard.cfg reads differently");
  return 0;
}
