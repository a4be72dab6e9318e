// vv.lis, the examiner list. Its names written back read as the same names
// (empty lines at the end aside, which the writer leaves out).

#include "tests/fuzz/fuzz_support.h"
#include "workstation/model/examiner_list.h"

using namespace pellix;
using pellix::fuzz::Accepts;
using pellix::fuzz::Check;
using pellix::fuzz::CheckEqual;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Session session;
  session.ProgramFolder = fuzz::ScratchFolder();
  fuzz::PlaceFile(ExaminerListPath(session), std::string(reinterpret_cast<const char*>(data), size));

  std::optional<std::vector<std::string>> names;
  if (!Accepts([&] { names = ReadExaminerList(session); }))
    return 0;
  Check(names.has_value(), "an existing examiner list read as missing");
  WriteExaminerList(session, *names);
  const std::optional<std::vector<std::string>> back = ReadExaminerList(session);
  Check(back.has_value(), "a written examiner list read as missing");
  std::vector<std::string> expected = *names;
  while (!expected.empty() && expected.back().empty())
    expected.pop_back();
  CheckEqual(expected, *back, "a written examiner list reads as other names");
  return 0;
}
