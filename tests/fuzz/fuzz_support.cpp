#include "tests/fuzz/fuzz_support.h"

#include "platform/text/messages.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <unistd.h>

namespace pellix::fuzz {
namespace {

// Messages of the model (the scoring's refusals) are dropped: kept in memory
// they would grow with every input.
class DiscardingSink : public MessageSink {
public:
  void ShowMessage(const std::string&) override {}
  void ShowThreeLineMessage(const std::string&, const std::string&, const std::string&) override {}
};

// Below /dev/shm where there is one: the readers' writes sync the disk, which
// a folder in memory skips, and the search runs faster.
std::filesystem::path ScratchBase() {
  const std::filesystem::path shm("/dev/shm");
  std::error_code ec;
  if (std::filesystem::is_directory(shm, ec) && access(shm.c_str(), W_OK) == 0)
    return shm;
  return std::filesystem::temp_directory_path();
}

// A fuzzer stopped by a crash, or ended by libFuzzer's own exit, leaves its
// folder behind: the folders of processes that are gone are removed.
void RemoveFoldersOfEndedRuns(const std::filesystem::path& base) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
    const std::string name = entry.path().filename().string();
    long pid = 0;
    if (std::sscanf(name.c_str(), "pellix-fuzz-%ld-", &pid) == 1 && pid > 0 &&
        kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      std::filesystem::remove_all(entry.path(), ec);
  }
}

struct Scratch {
  Scratch() {
    static DiscardingSink sink;
    SetMessageSink(&sink);
    const std::filesystem::path base = ScratchBase();
    RemoveFoldersOfEndedRuns(base);
    std::string pattern = (base / ("pellix-fuzz-" + std::to_string(getpid()) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    folder = pattern + "/";
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string folder;
};

void ShowLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    std::cerr << "  [" << line << "]\n";
}

} // namespace

const std::string& ScratchFolder() {
  static const Scratch scratch;
  return scratch.folder;
}

void PlaceFile(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Check(static_cast<bool>(out.flush()), "the input could not be placed");
}

std::string PlaceInput(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  const std::string path = ScratchFolder() + relative;
  PlaceFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  return path;
}

void Check(bool ok, std::string_view what) {
  if (ok)
    return;
  std::cerr << "Fuzz check failed: " << what << "\n";
  std::abort();
}

void CheckEqual(const std::string& expected, const std::string& actual, std::string_view what) {
  if (expected == actual)
    return;
  std::cerr << "expected [" << expected << "]\nactual   [" << actual << "]\n";
  Check(false, what);
}

void CheckEqual(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                std::string_view what) {
  if (expected == actual)
    return;
  std::cerr << "expected " << expected.size() << " lines:\n";
  ShowLines(expected);
  std::cerr << "actual " << actual.size() << " lines:\n";
  ShowLines(actual);
  Check(false, what);
}

std::string CopyOfProgramFolder() {
  const std::string folder = ScratchFolder() + "pellix/";
  if (!std::filesystem::exists(folder)) {
    std::filesystem::create_directories(folder);
    for (const char* file : {"skala.txt", "stand.dat", "stand2000.dat", "vezind.dat", "standard.cfg"})
      RestoreShippedFile(file, folder);
    for (const char* sub : {"archivum", "aktualis", "stat"})
      std::filesystem::create_directories(folder + sub);
  }
  return folder;
}

// Read and written with plain reads and writes: the fuzzer's timer signals
// can cut off the kernel copy that std::filesystem::copy_file uses.
void RestoreShippedFile(const std::string& file, const std::string& folder) {
  std::ifstream in(PELLIX_SOURCE_DATA_DIR "/pellix/" + file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Check(in.good() || in.eof(), "a shipped data file could not be read");
  PlaceFile(folder + file, bytes);
}

std::pair<std::string, std::string> SplitAtZero(std::string_view bytes) {
  const std::size_t zero = bytes.find('\0');
  if (zero == std::string_view::npos)
    return {std::string(bytes), std::string()};
  return {std::string(bytes.substr(0, zero)), std::string(bytes.substr(zero + 1))};
}

} // namespace pellix::fuzz
