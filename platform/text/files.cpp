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
#include <sys/stat.h>
#include <unistd.h>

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
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0) {
        if (errno == EINTR)
          continue;
        throw FileError::FromErrno(errno, path);
      }
      if (n == 0)
        break;
      bytes.append(buffer, static_cast<std::size_t>(n));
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
  const auto slash = real.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : real.substr(0, slash + 1);
  RemoveStaleTemporaryFiles(folder);
  std::string temp =
      folder + std::string(kTemporaryPrefix) + std::string(kSaveTag) + std::to_string(::getpid()) + "-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0)
    throw FileError::FromErrno(errno, path);
  try {
    struct stat st {};
    const mode_t mode = ::stat(real.c_str(), &st) == 0 ? (st.st_mode & 07777) : mode_t{0644};
    ::fchmod(fd, mode);
    WriteAll(fd, bytes, path);
    if (durability == Durability::Synced && ::fsync(fd) != 0)
      throw FileError::FromErrno(errno, path);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    throw FileError::FromErrno(err, path);
  }
  if (::rename(temp.c_str(), real.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    throw FileError::FromErrno(err, path);
  }
}

void AppendFileBytes(const std::string& path, std::string_view bytes, Durability durability) {
  const std::string real = ResolvePath(path);
  const bool existed = RefuseUnwritableTarget(real, path);
  // O_NOFOLLOW and O_NONBLOCK: a link or a pipe put there since the check is
  // refused too, and a pipe without a reader is never waited for.
  const int fd =
      ::open(real.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    throw err == ELOOP || err == ENXIO ? AccessDenied(path) : FileError::FromErrno(err, path);
  }
  // All or nothing: a write that fails part-way (a full disk) cuts the file
  // back to its old length, and a file that this append created goes again.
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
    if (durability == Durability::Synced && ::fsync(fd) != 0)
      throw FileError::FromErrno(errno, path);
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

void DeleteFile(const std::string& path) {
  if (::unlink(ResolvePath(path).c_str()) != 0)
    throw FileError::FromErrno(errno, path);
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
