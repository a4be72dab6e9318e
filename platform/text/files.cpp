#include "platform/text/files.h"

#include "platform/text/cp1250.h"
#include "platform/text/errors.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace pellix {
namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Finds an entry of folder whose name equals name without regard to case.
std::string FindInFolder(const std::string& folder, const std::string& name) {
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  if (ec)
    return {};
  for (const auto& entry : it) {
    const std::string candidate = entry.path().filename().string();
    if (EqualNoCase(candidate, name))
      return candidate;
  }
  return {};
}

FileError AccessDenied(const std::string& path) { return FileError(FileError::Kind::AccessDenied, 5, path); }

// A write goes into a regular file or creates one. Anything else at the final
// name is refused as the runtime refuses a file it may not write: a symbolic
// link (which could lead out of the folder), a pipe, a device, a folder. So is
// an existing file that grants no write permission: the mode bits decide (a
// protected file stays protected for root too), and so does the user's own
// right. Returns whether the file exists.
bool RefuseUnwritableTarget(const std::string& real, const std::string& path) {
  struct stat st {};
  if (::lstat(real.c_str(), &st) != 0)
    return false; // a new file
  if (!S_ISREG(st.st_mode))
    throw AccessDenied(path);
  if ((st.st_mode & 0222) == 0 || (::access(real.c_str(), W_OK) != 0 && errno == EACCES))
    throw AccessDenied(path);
  return true;
}

constexpr std::string_view kTemporaryPrefix = ".pellix-";
constexpr std::string_view kSaveTag = "save-";

bool IsRandomPart(std::string_view text) {
  if (text.size() != 6)
    return false;
  for (const char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)))
      return false;
  return true;
}

bool ProcessRuns(long long pid) {
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
    return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// ".pellix-save-<pid>-XXXXXX" of a process that is gone, or ".pellix-XXXXXX".
bool IsStaleTemporaryName(std::string_view name) {
  if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix)
    return false;
  name.remove_prefix(kTemporaryPrefix.size());
  if (IsRandomPart(name))
    return true; // the earlier form
  if (name.substr(0, kSaveTag.size()) != kSaveTag)
    return false;
  name.remove_prefix(kSaveTag.size());
  long long pid = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (ec != std::errc() || end == name.data() || *end != '-')
    return false;
  return IsRandomPart(name.substr(static_cast<std::size_t>(end - name.data()) + 1)) && !ProcessRuns(pid);
}

// The stale temporary files of folder go, and with recursive those of its
// sub-folders (never through a link). The names come straight from the
// folder, and only a name of ours is looked at further: the archive holds
// thousands of records.
void RemoveStaleIn(const std::string& folder, bool recursive) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir)
    return; // gone or not readable: nothing of ours to clear
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    const bool ours = IsStaleTemporaryName(name);
    if (!ours && (!recursive || name == "." || name == ".."))
      continue;
    const std::string path = folder + "/" + std::string(name);
    unsigned char type = entry->d_type;
    if (type == DT_UNKNOWN) {
      struct stat st {};
      type = ::lstat(path.c_str(), &st) != 0 ? DT_UNKNOWN
             : S_ISREG(st.st_mode)           ? DT_REG
             : S_ISDIR(st.st_mode)           ? DT_DIR
                                             : DT_UNKNOWN;
    }
    if (type == DT_REG && ours)
      ::unlink(path.c_str());
    else if (type == DT_DIR && recursive)
      RemoveStaleIn(path, true);
  }
  ::closedir(dir);
}

// Files are read and appended to only when they are regular files; their size.
std::uintmax_t RegularFileSize(int fd, const std::string& path) {
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    throw FileError::FromErrno(errno, path);
  if (!S_ISREG(st.st_mode))
    throw AccessDenied(path);
  return static_cast<std::uintmax_t>(st.st_size);
}

// The next bytes of a file, up to size; 0 at its end.
std::size_t ReadChunk(int fd, char* buffer, std::size_t size, const std::string& path) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0)
      return static_cast<std::size_t>(n);
    if (errno != EINTR)
      throw FileError::FromErrno(errno, path);
  }
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR)
        continue;
      throw FileError::FromErrno(errno, path);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The mode of a file that did not exist before: read and write for all, less
// what the process's file-creation mask takes away, as open() gives a file it
// creates (a temporary file starts at 0600 and is widened to this). The mask is
// read from /proc, which leaves it as it is for other threads; where /proc
// cannot tell, the common mask 022 is assumed.
mode_t NewFileMode() {
  mode_t mask = 022;
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
      const std::string_view text(line);
      if (!text.starts_with("Umask:"))
        continue;
      auto digits = text.substr(6);
      while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t'))
        digits.remove_prefix(1);
      unsigned value = 0;
      if (std::from_chars(digits.data(), digits.data() + digits.size(), value, 8).ec == std::errc())
        mask = static_cast<mode_t>(value & 0777);
      break;
    }
    std::fclose(status);
  }
  return 0666 & ~mask;
}

// The folder part of a path, with its trailing "/" ("" for the current folder).
std::string FolderOf(const std::string& real) {
  const auto slash = real.find_last_of('/');
  return slash == std::string::npos ? std::string() : real.substr(0, slash + 1);
}

// Flushes a folder's entries to the disk, so that a rename in it outlives a
// power cut. The rename has taken place by then: a failure here is no
// failure of the write (reporting one would invite a retry that doubles an
// append), so it is passed over.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return;
  ::fsync(fd);
  ::close(fd);
}

// How a finished temporary file takes its place: over whatever file is there,
// or only where none is (then Commit returns false and leaves nothing behind).
enum class Placing { Replace, NewOnly };

// ".pellix-save-<process>-XXXXXX" beside the target, which takes the target's
// place whole by a rename or goes again; a kill in between leaves it for
// RemoveStaleTemporaryFiles. Creating one clears the folder's stale ones first.
class TemporaryFile {
public:
  TemporaryFile(const std::string& real, const std::string& path)
      : real_(real), path_(path), folder_(FolderOf(real)) {
    std::string root = folder_.empty() ? std::string(".") : folder_;
    while (root.size() > 1 && root.ends_with('/'))
      root.pop_back();
    RemoveStaleIn(root, false);
    name_ = folder_ + std::string(kTemporaryPrefix) + std::string(kSaveTag) + std::to_string(::getpid()) +
            "-XXXXXX";
    fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
    if (fd_ < 0)
      throw FileError::FromErrno(errno, path);
  }
  ~TemporaryFile() {
    if (fd_ >= 0)
      ::close(fd_);
    if (!name_.empty())
      ::unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Fd() const { return fd_; }
  void SetMode(mode_t mode) { ::fchmod(fd_, mode); }
  void Write(std::string_view bytes) { WriteAll(fd_, bytes, path_); }

  // Puts the file at the target's name: a synced one reaches the disk first,
  // and its folder entry after the rename.
  bool Commit(Durability durability, Placing placing) {
    if (durability == Durability::Synced && ::fsync(fd_) != 0)
      throw FileError::FromErrno(errno, path_);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0)
      throw FileError::FromErrno(errno, path_);
    if (placing == Placing::NewOnly) {
      if (::renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, real_.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST)
          return false;                         // another process made the file meanwhile
        if (errno != EINVAL && errno != ENOSYS) // a file system without it: a plain rename
          throw FileError::FromErrno(errno, path_);
        placing = Placing::Replace;
      }
    }
    if (placing == Placing::Replace && ::rename(name_.c_str(), real_.c_str()) != 0)
      throw FileError::FromErrno(errno, path_);
    name_.clear();
    if (durability == Durability::Synced)
      SyncFolder(folder_);
    return true;
  }

private:
  std::string real_;
  std::string path_;
  std::string folder_;
  std::string name_;
  int fd_ = -1;
};

// Copies what from holds, from its start to its end, to the end of to.
void CopyContent(int from, int to, const std::string& path) {
  for (;;) { // in the kernel where the file systems allow it
    const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, std::size_t{1} << 30, 0);
    if (n == 0)
      return;
    if (n < 0) {
      if (errno == EINTR)
        continue;
      if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
        break; // copied by hand below, from where it stopped
      throw FileError::FromErrno(errno, path);
    }
  }
  char buffer[65536];
  while (const std::size_t n = ReadChunk(from, buffer, sizeof buffer, path))
    WriteAll(to, std::string_view(buffer, n), path);
}

// Opens the target of an append for reading (never through a link, never
// waiting for a pipe), as it is now: -1 when it is gone.
int OpenExistingTarget(const std::string& real, const std::string& path) {
  const int fd = ::open(real.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT)
      return -1;
    throw err == ELOOP || err == ENXIO ? AccessDenied(path) : FileError::FromErrno(err, path);
  }
  return fd;
}

// An append that is old or whole at every instant, a kill or a power cut
// included: the old bytes and the new ones go into a temporary file, which
// reaches the disk and then takes the target's place. Two programs appending
// to one file take turns: each holds a lock on the file it copies, and one
// that finds the name replaced meanwhile copies the new file instead.
void AppendWhole(const std::string& real, const std::string& path, std::string_view bytes) {
  for (;;) {
    if (!RefuseUnwritableTarget(real, path)) {
      TemporaryFile temp(real, path);
      temp.SetMode(NewFileMode());
      temp.Write(bytes);
      if (temp.Commit(Durability::Synced, Placing::NewOnly))
        return;
      continue; // made by another process meanwhile: appended to instead
    }
    const int old = OpenExistingTarget(real, path);
    if (old < 0)
      continue; // removed since it was looked at
    const struct CloseOnExit {
      int fd;
      ~CloseOnExit() { ::close(fd); } // also gives up the lock
    } closeOld{old};
    RegularFileSize(old, path);
    while (::flock(old, LOCK_EX) != 0)
      if (errno != EINTR)
        throw FileError::FromErrno(errno, path);
    struct stat held {};
    struct stat named {};
    if (::fstat(old, &held) != 0)
      throw FileError::FromErrno(errno, path);
    if (::lstat(real.c_str(), &named) != 0 || named.st_ino != held.st_ino || named.st_dev != held.st_dev)
      continue; // another append put a new file there while this one waited
    TemporaryFile temp(real, path);
    temp.SetMode(held.st_mode & 07777);
    CopyContent(old, temp.Fd(), path);
    temp.Write(bytes);
    temp.Commit(Durability::Synced, Placing::Replace);
    return;
  }
}

// An append in place: all or nothing while the program lives (a write that
// fails part-way, a full disk, cuts the file back to its old length, and a
// file that this append created goes again), but a kill during the write
// leaves what was written.
void AppendInPlace(const std::string& real, const std::string& path, std::string_view bytes) {
  const bool existed = RefuseUnwritableTarget(real, path);
  // O_NOFOLLOW and O_NONBLOCK: a link or a pipe put there since the check is
  // refused too, and a pipe without a reader is never waited for.
  const int fd =
      ::open(real.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int err = errno;
    throw err == ELOOP || err == ENXIO ? AccessDenied(path) : FileError::FromErrno(err, path);
  }
  std::uintmax_t oldSize = 0;
  try {
    oldSize = RegularFileSize(fd, path);
  } catch (...) {
    ::close(fd);
    throw;
  }
  const auto cutBack = [&](int file) {
    if (!existed)
      ::unlink(real.c_str());
    else if (file >= 0 && ::ftruncate(file, static_cast<off_t>(oldSize)) != 0) {
      // Nothing more can be done: the write's own error is passed on.
    }
  };
  try {
    WriteAll(fd, bytes, path);
  } catch (...) {
    cutBack(fd);
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) { // a file system that reports a failed write late
    const int err = errno;
    const int again = ::open(real.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    cutBack(again);
    if (again >= 0)
      ::close(again);
    throw FileError::FromErrno(err, path);
  }
}

} // namespace

std::string ResolvePath(const std::string& path) {
  if (path.empty() || Exists(path))
    return path;
  std::string trimmed = path;
  bool trailing = false;
  while (trimmed.size() > 1 && trimmed.back() == '/') {
    trimmed.pop_back();
    trailing = true;
  }
  const auto slash = trimmed.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string() : trimmed.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
  if (name.empty() || name == "." || name == "..")
    return path;
  if (!folder.empty() && folder != "/")
    folder = ResolvePath(folder);
  const std::string found = FindInFolder(folder, name);
  if (found.empty())
    return path;
  std::string result = folder + found;
  if (trailing)
    result += '/';
  return result;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..")
    return false;
  // The refused characters are ASCII, which no byte of a longer UTF-8 character is.
  return name.find_first_of("\\/:*?\"<>|") == std::string_view::npos && !HasControlOrInvalid(name);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(ResolvePath(path), ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(ResolvePath(path), ec);
}

std::string ReadFileBytes(const std::string& path) { return ReadFileBytes(path, kAnyFileLimit); }

std::string ReadFileBytes(const std::string& path, const ReadLimit& limit) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer. The name as
  // given opens at once; only one that does not is looked up in its folder,
  // which saves a batch of thousands of records a look-up per file.
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(path.c_str(), kFlags);
  if (fd < 0)
    fd = ::open(ResolvePath(path).c_str(), kFlags);
  if (fd < 0)
    throw FileError::FromErrno(errno, path);
  try {
    if (RegularFileSize(fd, path) > limit.maxBytes)
      throw FileError::TooLarge(path, limit.why);
    std::string bytes;
    char buffer[65536];
    while (const std::size_t n = ReadChunk(fd, buffer, sizeof buffer, path)) {
      bytes.append(buffer, n);
      if (bytes.size() > limit.maxBytes) // grown while being read
        throw FileError::TooLarge(path, limit.why);
    }
    ::close(fd);
    return bytes;
  } catch (...) {
    ::close(fd);
    throw;
  }
}

void RemoveStaleTemporaryFiles(const std::string& folder, bool recursive) {
  std::string root = folder.empty() ? std::string(".") : ResolvePath(folder);
  while (root.size() > 1 && root.ends_with('/'))
    root.pop_back();
  RemoveStaleIn(root, recursive);
}

void ReplaceFileBytes(const std::string& path, std::string_view bytes, Durability durability) {
  const std::string real = ResolvePath(path);
  RefuseUnwritableTarget(real, path);
  TemporaryFile temp(real, path);
  struct stat st {};
  temp.SetMode(::stat(real.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode());
  temp.Write(bytes);
  temp.Commit(durability, Placing::Replace);
}

void AppendFileBytes(const std::string& path, std::string_view bytes, Durability durability) {
  const std::string real = ResolvePath(path);
  if (durability == Durability::Synced)
    AppendWhole(real, path, bytes);
  else
    AppendInPlace(real, path, bytes);
}

void DeleteFile(const std::string& path) {
  if (::unlink(ResolvePath(path).c_str()) != 0)
    throw FileError::FromErrno(errno, path);
}

std::vector<std::string> FolderEntries(const std::string& folder, EntryKind kind,
                                       const std::function<bool(std::string_view name)>& wanted) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir)
    return names;
  const unsigned char asked = kind == EntryKind::File ? DT_REG : DT_DIR;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == ".." || !wanted(name))
      continue;
    const auto path = [&] {
      return folder + (folder.empty() || folder.ends_with('/') ? "" : "/") + std::string(name);
    };
    unsigned char type = entry->d_type;
    struct stat st {};
    if (type == DT_UNKNOWN)
      type = ::lstat(path().c_str(), &st) != 0 ? DT_UNKNOWN
             : S_ISLNK(st.st_mode)             ? DT_LNK
             : S_ISREG(st.st_mode)             ? DT_REG
             : S_ISDIR(st.st_mode)             ? DT_DIR
                                               : DT_UNKNOWN;
    // A link counts as a folder or a file by what it leads to; a link that
    // leads nowhere is left out.
    if (type == DT_LNK)
      type = ::stat(path().c_str(), &st) != 0 ? DT_UNKNOWN : S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
    if (type == asked)
      names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

void RenameFile(const std::string& from, const std::string& to) {
  if (::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) != 0)
    throw FileError::FromErrno(errno, from);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < text.size())
    lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines)
    size += line.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::string ReadTextFile(const std::string& path) { return Cp1250ToUtf8(ReadFileBytes(path)); }

std::string ReadTextFile(const std::string& path, const ReadLimit& limit) {
  return Cp1250ToUtf8(ReadFileBytes(path, limit));
}

void ReplaceTextFile(const std::string& path, std::string_view utf8, Durability durability) {
  ReplaceFileBytes(path, Utf8ToCp1250(utf8), durability);
}

std::vector<std::string> ReadTextLines(const std::string& path) { return SplitLines(ReadTextFile(path)); }

std::vector<std::string> ReadTextLines(const std::string& path, const ReadLimit& limit) {
  return SplitLines(ReadTextFile(path, limit));
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines, Durability durability) {
  ReplaceTextFile(path, JoinLinesCrLf(lines), durability);
}

void AppendToFile(const std::string& path, std::string_view utf8, Durability durability) {
  AppendFileBytes(path, Utf8ToCp1250(utf8), durability);
}

} // namespace pellix
