// Loading and scoring a batch of records, as the group attach and the export
// do: the cost per record must not grow with the number of records. The
// export runs through the real path (ExportRecordList: the list file, each
// record read, parsed and scored, its line appended to stat/A_sum.dat, and
// stat/_sum.dat, jub.out and the current-work files written once at the
// end), beside the raw floor of the same run: the same record files read
// once and the same output bytes written once.
// TMPDIR picks the disk: /dev/shm shows the program's own cost, an ordinary
// folder adds the disk's.

#include "platform/text/cp1250.h"
#include "platform/text/files.h"
#include "platform/text/messages.h"
#include "workstation/model/record_export.h"
#include "workstation/model/record_file.h"
#include "workstation/model/results.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A program folder with the sample scoring files and n generated records.
class BatchFolder {
public:
  explicit BatchFolder(int n) {
    std::string pattern = (fs::temp_directory_path() / "pellix-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
      throw std::runtime_error("cannot create a temporary folder");
    folder_ = pattern + "/";
    for (const char* file : {"skala.txt", "stand.dat", "stand2000.dat", "vezind.dat", "tab.txt"})
      fs::copy_file(std::string(PELLIX_SOURCE_DATA_DIR) + "/pellix/" + file, folder_ + file);
    for (const char* sub : {"archivum", "aktualis", "stat"})
      fs::create_directory(folder_ + sub);
    unsigned state = 12345;
    for (int r = 0; r < n; ++r) {
      pellix::Examination exam;
      exam.ExamCode = "R" + std::to_string(100000 + r);
      exam.ExamineeName = "Minta " + std::to_string(r);
      exam.IsMale = r % 2 == 0;
      exam.Age = static_cast<std::uint8_t>(18 + r % 60);
      exam.Schooling = static_cast<std::uint8_t>(1 + r % 21);
      exam.ExamDate = "2024.03.18.";
      for (int i = 1; i <= pellix::kItemCount; ++i) {
        state = state * 1103515245u + 12345u;
        exam.Answers[i] = static_cast<std::uint8_t>((state >> 16) % 3);
      }
      exam.Opinion = {"vélemény: " + exam.ExamCode, ""};
      exam.Notebook = {"notesz: " + exam.ExamCode, ""};
      const std::string path = folder_ + "archivum/" + exam.ExamCode + ".jb3";
      // Written directly: the look-up of a new name in a folder of thousands
      // of files would make the set-up, not the batch, slow.
      std::ofstream(path, std::ios::binary)
          << pellix::Utf8ToCp1250(pellix::JoinLinesCrLf(pellix::RecordLines(exam)));
      paths_.push_back(path);
    }
  }
  ~BatchFolder() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  BatchFolder(const BatchFolder&) = delete;
  BatchFolder& operator=(const BatchFolder&) = delete;

  const std::string& folder() const { return folder_; }
  const std::vector<std::string>& paths() const { return paths_; }

private:
  std::string folder_;
  std::vector<std::string> paths_;
};

// Seconds per record (shown with an SI prefix: 1.2m is 1.2 ms).
void CountRecords(benchmark::State& state, int n) {
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["per_record"] = benchmark::Counter(
      static_cast<double>(state.iterations() * n), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

pellix::Session BatchSession(const BatchFolder& batch) {
  pellix::Session session;
  session.ProgramFolder = batch.folder();
  session.NormStandard = "2000";
  return session;
}

void BM_LoadAndScoreBatch(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const BatchFolder batch(n);
  pellix::Session session = BatchSession(batch);
  for (auto _ : state) {
    pellix::RunRecordBatch(session, pellix::RecordBatch::ListExport, [&] {
      for (const std::string& path : batch.paths())
        pellix::ReadRecord(session, path);
    });
  }
  CountRecords(state, n);
}
BENCHMARK(BM_LoadAndScoreBatch)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// A folder of n records with a session on it whose messages are kept quiet.
struct ExportFolder {
  explicit ExportFolder(int n) : batch(n), session(BatchSession(batch)) {}

  // The export as its dialog runs it: the list file, then the export.
  void Export() {
    pellix::SaveExportList(session, batch.paths());
    pellix::ExportRecordList(session, batch.paths());
  }

  BatchFolder batch;
  pellix::Session session;
  pellix::RecordingMessageSink quiet;
  pellix::ScopedMessageSink scoped{quiet};
};

void ExportSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

// The export of the whole folder, as the export dialog runs it.
void BM_ExportRecordList(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ExportFolder folder(n);
  for (auto _ : state) {
    folder.Export();
    state.PauseTiming();
    pellix::DeleteFile(pellix::ExportStatisticsFile(folder.session)); // each run starts from the same folder
    state.ResumeTiming();
  }
  CountRecords(state, n);
}
BENCHMARK(BM_ExportRecordList)->Apply(ExportSizes);

// The floor of the export: the same record files read once, and the same
// bytes of every file the export writes written once, with the same care:
// stat/A_sum.dat appended, stat/_sum.dat replaced and synced (a statistics
// file), jub.out, the current-work files and the list replaced as scratch.
void BM_ExportFloor(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ExportFolder folder(n);
  folder.Export();
  const std::string& root = folder.batch.folder();
  const std::string exported = pellix::ReadFileBytes(pellix::ExportStatisticsFile(folder.session));
  const std::string sum = pellix::ReadFileBytes(root + "stat/_sum.dat");
  std::vector<std::pair<std::string, std::string>> scratch;
  for (const char* file : {"sum.list", "jub.out", "aktualis/velem.txt", "aktualis/notesz.txt"})
    scratch.emplace_back(root + "floor-" + std::to_string(scratch.size()),
                         pellix::ReadFileBytes(root + file));
  const std::string target = root + "stat/floor.dat";
  for (auto _ : state) {
    std::size_t read = 0;
    for (const std::string& path : folder.batch.paths())
      read += pellix::ReadFileBytes(path).size();
    benchmark::DoNotOptimize(read);
    pellix::AppendFileBytes(target, exported);
    pellix::ReplaceFileBytes(root + "stat/floor_sum.dat", sum);
    for (const auto& [path, bytes] : scratch)
      pellix::ReplaceFileBytes(path, bytes, pellix::Durability::Scratch);
    state.PauseTiming();
    pellix::DeleteFile(target);
    state.ResumeTiming();
  }
  CountRecords(state, n);
}
BENCHMARK(BM_ExportFloor)->Apply(ExportSizes);

} // namespace

BENCHMARK_MAIN();
