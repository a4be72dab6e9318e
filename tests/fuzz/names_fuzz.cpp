// Names the examiner types: a statistics file's name, an examination code
// (the examiner program's record and the client's). A name that the checks
// take becomes exactly one file, directly in its folder, named as typed; the
// name cleaned of the characters the new-file dialog refuses is taken too.

#include "client/model/client_record.h"
#include "core/statistics_names.h"
#include "platform/text/utf8.h"
#include "tests/fuzz/fuzz_support.h"
#include "workstation/model/personal_data.h"
#include "workstation/model/record_file.h"
#include "workstation/model/statistics_attach.h"

#include <filesystem>

using namespace pellix;
using pellix::fuzz::Accepts;
using pellix::fuzz::Check;
using pellix::fuzz::CheckEqual;
namespace fs = std::filesystem;

namespace {

// The names in folder (hidden ones too), and below it nothing else: the
// folder is emptied.
std::vector<std::string> TakeNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
    fs::remove_all(entry.path());
  }
  return names;
}

void CheckOneFile(const std::string& folder, const std::string& name, std::string_view what) {
  const std::vector<std::string> names = TakeNames(folder);
  Check(names.size() == 1, what);
  CheckEqual(name, names.front(), what);
}

void StatisticsName(Session& session, const std::string& name) {
  const std::string cleaned = WithAllowedNameChars(name);
  std::size_t pos = 0;
  while (pos < cleaned.size())
    Check(IsStatisticsNameChar(NextUtf8(cleaned, pos)), "a cleaned name keeps a refused character");
  CheckEqual(cleaned, WithAllowedNameChars(cleaned), "cleaning a cleaned name changed it");
  Check(cleaned.empty() || IsPlainStatisticsName(cleaned), "a cleaned name is no plain name");

  const std::string stat = StatisticsFolder(session.ProgramFolder);
  std::optional<std::string> created;
  if (!Accepts([&] { created = CreateUndatedStatisticsFile(session, name); }) || !created) {
    Check(TakeNames(stat).empty(), "a refused name left a file");
    return;
  }
  CheckEqual(name + ".dat", *created, "a new statistics file is not named as typed");
  Check(IsPlainStatisticsName(*created), "a name that is not plain made a file");
  const std::optional<std::string> target = GroupAttachTarget(session, *created);
  CheckEqual(stat + *created, target.value_or("nothing"), "the group attach finds no new file");
  CheckOneFile(stat, *created, "a new statistics file is not one file of stat/ named as typed");
}

void RecordCode(Session& session, const std::string& code) {
  if (code.empty() || FindRefusedCodeChar(code))
    return;
  session.CodeField = code;
  session.Exam.ExamCode = code;
  WriteRecord(session, code);
  CheckOneFile(ArchiveFolder(session), code + ".jb3",
               "a record is not one file of the archive named by its code");
}

void ClientCode(const std::string& folder, const std::string& code) {
  if (!client::RecordNameIsPlain(code))
    return;
  client::ClientSession session;
  session.Folder = folder;
  if (!Accepts([&] { client::WriteClientRecord(session, code); }))
    return; // a name the file system cannot hold (too long)
  CheckOneFile(folder + "archivum/", code + client::kRecordExtension,
               "a client record is not one file of the archive named by its code");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), size);
  Session session;
  session.ProgramFolder = fuzz::CopyOfProgramFolder();
  session.NormStandard = "2000";
  TakeNames(session.ProgramFolder + "archivum/");
  TakeNames(StatisticsFolder(session.ProgramFolder));
  StatisticsName(session, name);
  RecordCode(session, name);
  const std::string client = fuzz::ScratchFolder() + "client/";
  fs::create_directories(client + "archivum");
  ClientCode(client, name);
  return 0;
}
