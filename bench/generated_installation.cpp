/*
 * Creates a throwaway program folder under the system's temporary folder, fills it with the sample
 * installation or only its scoring files, and writes the requested number of generated records
 * into archivum/; the destructor deletes the whole tree. BatchFloor repeats only the raw file work
 * of a batch: the reads, one synced append, synced replacements and unsynced scratch replacements.
 * ExportFloor and GroupAttachFloor build such a floor from the files a batch has just left, so
 * they are called after that batch ran. CountRecords turns a benchmark's iterations into
 * per-record figures.
 */
#include "bench/generated_installation.h"

#include "platform/text/cp1250.h"
#include "platform/text/files.h"
#include "workstation/model/record_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace pellix::bench {

GeneratedInstallation::GeneratedInstallation(int records, Contents contents) {
  // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the folder, which
  // is why a writable std::string is passed.
  std::string pattern = (fs::temp_directory_path() / "pellix-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data()))
    throw std::runtime_error("cannot create a temporary folder");
  root_ = pattern + "/";
  program_ = root_ + "pellix/";
  header_ = root_ + "harnwick/";
  const std::string data = PELLIX_SOURCE_DATA_DIR;
  if (contents == Contents::Everything) {
    fs::copy(data + "/pellix", program_, fs::copy_options::recursive);
    fs::copy(data + "/harnwick", header_, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(root_))
      if (entry.path().filename() == ".keep")
        fs::remove(entry.path());
    // With generated records the sample's own records are deleted, so archivum/ holds only the
    // generated ones; with 0 records the sample's stay.
    if (records > 0)
      for (const auto& entry : fs::directory_iterator(program_ + "archivum"))
        fs::remove(entry.path());
  } else {
    fs::create_directories(program_);
    fs::create_directories(header_);
    for (const char* file : {"skala.txt", "stand.dat", "stand2000.dat", "vezind.dat", "tab.txt"})
      fs::copy_file(data + "/pellix/" + file, program_ + file);
  }
  for (const char* sub : {"archivum", "aktualis", "stat"})
    fs::create_directories(program_ + sub);

  // A fixed seed and a linear congruential step give the same answers on every run: each step is
  // state * 1103515245 + 12345 modulo 2^32, and the bits from 16 up, taken modulo 3, give an
  // answer of 0, 1 or 2.
  unsigned state = 12345;
  for (int r = 0; r < records; ++r) {
    Examination exam;
    exam.ExamCode = "R" + std::to_string(100000 + r);
    exam.ExamineeName = "Minta " + std::to_string(r);
    // For r = 61: female, age 18 + 61 % 60 = 19, schooling 1 + 61 % 21 = 20; ages run from 18 to
    // 77 and schooling from 1 to 21.
    exam.IsMale = r % 2 == 0;
    exam.Age = static_cast<std::uint8_t>(18 + r % 60);
    exam.Schooling = static_cast<std::uint8_t>(1 + r % 21);
    exam.ExamDate = "2024.03.18.";
    for (int i = 1; i <= kItemCount; ++i) {
      state = state * 1103515245u + 12345u;
      exam.Answers[i] = static_cast<std::uint8_t>((state >> 16) % 3);
    }
    exam.Opinion = {"vélemény: " + exam.ExamCode, ""};
    exam.Notebook = {"notesz: " + exam.ExamCode, ""};
    const std::string path = program_ + "archivum/" + exam.ExamCode + ".jb3";
    // Written directly: the look-up of a new name in a folder of thousands
    // of files would make the set-up, not the batch, slow.
    std::ofstream(path, std::ios::binary) << Utf8ToCp1250(JoinLinesCrLf(RecordLines(exam)));
    records_.push_back(path);
  }
}

GeneratedInstallation::~GeneratedInstallation() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

// Each call repeats the same file work; Clean must delete the appended file between runs or the
// append target keeps growing.
void BatchFloor::Run() const {
  std::size_t read = 0;
  for (const std::string& path : reads)
    read += ReadFileBytes(path).size();
  ::benchmark::DoNotOptimize(read);
  AppendFileBytes(append.first, append.second);
  for (const auto& [path, bytes] : statistics)
    ReplaceFileBytes(path, bytes);
  for (const auto& [path, bytes] : scratch)
    ReplaceFileBytes(path, bytes, Durability::Scratch);
}

void BatchFloor::Clean() const { DeleteFile(append.first); }

namespace {

// Both batches: the records read, stat/_sum.dat, jub.out and the
// current-work files written, and what the batch appended.
BatchFloor FloorOf(const GeneratedInstallation& installation, std::string appended,
                   std::vector<const char*> scratch) {
  const std::string& root = installation.program();
  BatchFloor floor;
  floor.reads = installation.records();
  floor.append = {root + "stat/floor.dat", std::move(appended)};
  // The bytes the batch has just written to stat/_sum.dat are written again to a file beside it.
  floor.statistics = {{root + "stat/floor_sum.dat", ReadFileBytes(root + "stat/_sum.dat")}};
  for (const char* file : {"jub.out", "aktualis/velem.txt", "aktualis/notesz.txt"})
    scratch.push_back(file);
  // Each scratch file is named by its position: for the export, sum.list becomes floor-0 and
  // jub.out, velem.txt and notesz.txt become floor-1 to floor-3.
  for (const char* file : scratch)
    floor.scratch.emplace_back(root + "floor-" + std::to_string(floor.scratch.size()),
                               ReadFileBytes(root + file));
  return floor;
}

} // namespace

BatchFloor ExportFloor(const GeneratedInstallation& installation) {
  return FloorOf(installation, ReadFileBytes(installation.program() + "stat/A_sum.dat"), {"sum.list"});
}

BatchFloor GroupAttachFloor(const GeneratedInstallation& installation, const std::string& appended) {
  return FloorOf(installation, appended, {});
}

void CountRecords(::benchmark::State& state, int records) {
  // per_record is an inverted rate, so it shows seconds per record: 3 iterations of 10000 records
  // in 6 s give 5000 records a second, shown as 200u.
  state.SetItemsProcessed(state.iterations() * records);
  state.counters["per_record"] =
      ::benchmark::Counter(static_cast<double>(state.iterations() * records),
                           ::benchmark::Counter::kIsRate | ::benchmark::Counter::kInvert);
}

} // namespace pellix::bench
