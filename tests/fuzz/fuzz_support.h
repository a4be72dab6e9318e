#pragma once
// What the fuzz harnesses share: a scratch folder of their own, the input
// placed there as a file, the run of a reader that may refuse its input, and
// the failed check that stops the search.

#include "core/scale_files.h"
#include "platform/text/errors.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The harness's entry point, called with each input (by libFuzzer, or by the
// replay main over files).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace pellix::fuzz {

// A folder of this process below the temporary folder, with a trailing "/";
// made at the first call and removed when the process ends.
const std::string& ScratchFolder();

// A program folder below ScratchFolder with the data files the scoring reads
// (copies of the shipped ones) and the folders archivum/, aktualis/ and stat/;
// made at the first call. With a trailing "/".
std::string CopyOfProgramFolder();
// Puts back the shipped data file of that name into the copy's folder.
void RestoreShippedFile(const std::string& file, const std::string& folder);

// Writes bytes to path as they are (folders on the way are made).
void PlaceFile(const std::string& path, std::string_view bytes);
// Places the input as the file relative to ScratchFolder; gives its path.
std::string PlaceInput(const std::string& relative, const std::uint8_t* data, std::size_t size);

// Runs read; true when it returned, false when it refused its input with the
// program's own errors (pellix::Error, or a data file's fault). Anything else
// leaves the harness: a crash for the fuzzer.
template <typename F> bool Accepts(F&& read);

// Stops the process (a crash for the fuzzer) with what when ok is false.
void Check(bool ok, std::string_view what);
// The same, showing both sides when they differ.
void CheckEqual(const std::string& expected, const std::string& actual, std::string_view what);
void CheckEqual(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                std::string_view what);

// The input as text: its bytes split at the first zero byte into two parts,
// for harnesses that take two values.
std::pair<std::string, std::string> SplitAtZero(std::string_view bytes);

} // namespace pellix::fuzz

template <typename F> bool pellix::fuzz::Accepts(F&& read) {
  try {
    std::forward<F>(read)();
    return true;
  } catch (const pellix::Error&) {
    return false;
  } catch (const pellix::DataFileFault&) {
    return false;
  }
}
