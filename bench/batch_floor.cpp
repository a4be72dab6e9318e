// The floor of a batch of records (the export, the group attach): one thread
// that reads the same record files once and writes the bytes of every file the
// batch writes, once, with the same care, and nothing else: no parsing, no
// scoring, no window. The user-side benchmark (user_side_bench.cpp) runs it
// beside the program and compares. Standard C++ and POSIX only.
//
//   bench_batch_floor [--whole-appends] [--folder-sync] --read LIST
//                     [--append TARGET BLOCK] [--synced TARGET BYTES]...
//                     [--scratch TARGET BYTES]...
//
// LIST holds the record paths, one a line. --append appends the bytes of the
// file BLOCK to TARGET and syncs it; with --whole-appends, TARGET is instead
// written anew whole (its old bytes and the block) into a temporary file that
// is synced and renamed over it, and the folder is synced. --synced writes
// the bytes of BYTES to a temporary file beside TARGET, syncs it and renames
// it over TARGET (with --folder-sync the folder is synced too); --scratch does
// the same without syncing. The inputs are read before the clock starts; the
// time of the work is printed as "floor_s <seconds>".

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "bench_batch_floor: %s: %s\n", what.c_str(), std::strerror(errno));
  std::exit(1);
}

std::string ReadWhole(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    Fail(path);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0)
      Fail(path);
    if (n == 0)
      break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

void WriteAll(int fd, const std::string& bytes, const std::string& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0)
      Fail(path);
    done += static_cast<std::size_t>(n);
  }
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

void SyncFolder(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0)
    Fail(FolderOf(path));
  ::close(fd);
}

// Temporary file beside target, written, synced when asked, renamed over it.
void Replace(const std::string& target, const std::string& bytes, bool sync, bool folderSync) {
  std::string temp = FolderOf(target) + ".floor-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0)
    Fail(temp);
  WriteAll(fd, bytes, temp);
  if (sync && ::fsync(fd) != 0)
    Fail(temp);
  if (::close(fd) != 0)
    Fail(temp);
  if (::rename(temp.c_str(), target.c_str()) != 0)
    Fail(target);
  if (folderSync)
    SyncFolder(target);
}

void Append(const std::string& target, const std::string& block) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0)
    Fail(target);
  WriteAll(fd, block, target);
  if (::fsync(fd) != 0)
    Fail(target);
  if (::close(fd) != 0)
    Fail(target);
}

struct Write {
  std::string target;
  std::string bytes;
};

} // namespace

int main(int argc, char** argv) {
  bool wholeAppends = false;
  bool folderSync = false;
  std::vector<std::string> records;
  std::vector<Write> appends, synced, scratch;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto pair = [&](std::vector<Write>& into) {
      if (i + 2 >= argc) {
        std::fprintf(stderr, "bench_batch_floor: %s needs a target and a file\n", arg.c_str());
        std::exit(2);
      }
      into.push_back({argv[i + 1], ReadWhole(argv[i + 2])});
      i += 2;
    };
    if (arg == "--whole-appends")
      wholeAppends = true;
    else if (arg == "--folder-sync")
      folderSync = true;
    else if (arg == "--read" && i + 1 < argc) {
      const std::string list = ReadWhole(argv[++i]);
      std::size_t at = 0;
      while (at < list.size()) {
        const auto end = list.find('\n', at);
        const std::string line = list.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.empty())
          records.push_back(line);
        at = end == std::string::npos ? list.size() : end + 1;
      }
    } else if (arg == "--append")
      pair(appends);
    else if (arg == "--synced")
      pair(synced);
    else if (arg == "--scratch")
      pair(scratch);
    else {
      std::fprintf(stderr, "bench_batch_floor: unknown argument %s\n", arg.c_str());
      return 2;
    }
  }

  const auto start = std::chrono::steady_clock::now();
  std::size_t read = 0;
  std::vector<char> buffer(1 << 16);
  for (const std::string& path : records) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
      Fail(path);
    for (;;) {
      const ssize_t n = ::read(fd, buffer.data(), buffer.size());
      if (n < 0)
        Fail(path);
      if (n == 0)
        break;
      read += static_cast<std::size_t>(n);
    }
    ::close(fd);
  }
  for (const Write& append : appends)
    if (wholeAppends) {
      struct stat st {};
      const std::string old =
          ::stat(append.target.c_str(), &st) == 0 ? ReadWhole(append.target) : std::string();
      Replace(append.target, old + append.bytes, true, true);
    } else {
      Append(append.target, append.bytes);
    }
  for (const Write& write : synced)
    Replace(write.target, write.bytes, true, folderSync);
  for (const Write& write : scratch)
    Replace(write.target, write.bytes, false, false);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("floor_s %.6f read_bytes %zu records %zu\n", seconds, read, records.size());
  return 0;
}
