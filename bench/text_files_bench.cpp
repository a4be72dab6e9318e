// Decoding and splitting of text files, which every record load goes through.

#include "platform/text/cp1250.h"
#include "platform/text/files.h"

#include <benchmark/benchmark.h>

namespace {

// CP1250 bytes with CRLF line ends: two tagged header lines, then 300 lines of the form "i: i %
// 4".
std::string SampleRecord() {
  std::string text = "<k\xF3"
                     "d>ABC12\r\n<n\xE9v>Minta P\xE9ter\r\n";
  for (int i = 1; i <= 300; ++i)
    text += std::to_string(i) + ": " + std::to_string(i % 4) + "\r\n";
  return text;
}

void BM_DecodeAndSplitRecord(benchmark::State& state) {
  const std::string bytes = SampleRecord();
  for (auto _ : state)
    benchmark::DoNotOptimize(pellix::SplitLines(pellix::Cp1250ToUtf8(bytes)));
  // Throughput is counted in encoded input bytes, not in the decoded text.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeAndSplitRecord);

} // namespace

BENCHMARK_MAIN();
