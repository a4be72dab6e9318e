#pragma once
// A program folder for the benchmarks, below TMPDIR (which picks the disk:
// /dev/shm shows the program's own cost, an ordinary folder adds the disk's):
// the sample installation, or only its scoring files, with n generated
// records in archivum/ (instead of the sample's four, which stay when n is
// 0). Removed when it goes.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace pellix::bench {

class GeneratedInstallation {
public:
  enum class Contents {
    ScoringFiles, // what loading and scoring a record reads
    Everything,   // the whole sample installation and its header folder, for the windows
  };
  GeneratedInstallation(int records, Contents contents);
  ~GeneratedInstallation();
  GeneratedInstallation(const GeneratedInstallation&) = delete;
  GeneratedInstallation& operator=(const GeneratedInstallation&) = delete;

  // The program folder and the header folder, each with a trailing "/".
  const std::string& program() const { return program_; }
  const std::string& header() const { return header_; }
  // The generated records' full paths, in the order of their names.
  const std::vector<std::string>& records() const { return records_; }

private:
  std::string root_;
  std::string program_;
  std::string header_;
  std::vector<std::string> records_;
};

// The floor of a batch: the same record files read once, and the bytes of
// every file the batch writes written once with the same care: one append,
// the statistics files replaced and synced, scratch files replaced.
struct BatchFloor {
  std::vector<std::string> reads;
  std::pair<std::string, std::string> append;                  // path, bytes
  std::vector<std::pair<std::string, std::string>> statistics; // path, bytes
  std::vector<std::pair<std::string, std::string>> scratch;    // path, bytes

  void Run() const;
  // Removes the appended file, for the next run (outside the timing).
  void Clean() const;
};

// The floor of the batch that has just run in installation, from the files
// it left: the export (its lines appended to stat/A_sum.dat, the list file
// written), or the group attach, which appended appended to its target.
BatchFloor ExportFloor(const GeneratedInstallation& installation);
BatchFloor GroupAttachFloor(const GeneratedInstallation& installation, const std::string& appended);

// Seconds per record and records per second of a batch benchmark (shown
// with an SI prefix: 1.2m is 1.2 ms).
void CountRecords(::benchmark::State& state, int records);

} // namespace pellix::bench
