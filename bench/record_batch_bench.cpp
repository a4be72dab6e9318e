// Loading and scoring a batch of records, as the group attach and the export
// do, in the model alone: the cost per record must not grow with the number
// of records. The export runs through the real path (the list file written,
// then ExportRecordList: each record read, parsed and scored, its line appended to
// stat/A_sum.dat, and stat/_sum.dat, jub.out and the current-work files
// written once at the end), beside the raw floor of the same run: the same
// record files read once and the same output bytes written once. What the
// user waits for through the windows is in window_batch_bench.cpp.
// TMPDIR picks the disk: /dev/shm shows the program's own cost, an ordinary
// folder adds the disk's.

#include "bench/generated_installation.h"
#include "platform/text/files.h"
#include "platform/text/messages.h"
#include "workstation/model/record_export.h"
#include "workstation/model/record_file.h"
#include "workstation/model/results.h"

#include <benchmark/benchmark.h>

namespace {

using pellix::bench::CountRecords;
using pellix::bench::GeneratedInstallation;

pellix::Session BatchSession(const GeneratedInstallation& installation) {
  pellix::Session session;
  session.ProgramFolder = installation.program();
  session.NormStandard = "2000";
  return session;
}

void BM_LoadAndScoreBatch(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const GeneratedInstallation installation(n, GeneratedInstallation::Contents::ScoringFiles);
  pellix::Session session = BatchSession(installation);
  for (auto _ : state) {
    pellix::RunRecordBatch(session, pellix::RecordBatch::ListExport, [&] {
      for (const std::string& path : installation.records())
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
  explicit ExportFolder(int n)
      : installation(n, GeneratedInstallation::Contents::ScoringFiles), session(BatchSession(installation)) {}

  // The export as its dialog runs it: the list file, then the export.
  void Export() {
    pellix::SaveExportList(session, installation.records());
    pellix::ExportRecordList(session, installation.records());
  }

  GeneratedInstallation installation;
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

// The floor of the export: stat/A_sum.dat appended, stat/_sum.dat replaced
// and synced (a statistics file), jub.out, the current-work files and the
// list replaced as scratch.
void BM_ExportFloor(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ExportFolder folder(n);
  folder.Export();
  const pellix::bench::BatchFloor floor = pellix::bench::ExportFloor(folder.installation);
  for (auto _ : state) {
    floor.Run();
    state.PauseTiming();
    floor.Clean();
    state.ResumeTiming();
  }
  CountRecords(state, n);
}
BENCHMARK(BM_ExportFloor)->Apply(ExportSizes);

} // namespace

BENCHMARK_MAIN();
