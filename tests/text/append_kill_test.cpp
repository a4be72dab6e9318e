// A statistics append killed at any moment, and two programs appending to one
// file at once: the file holds its old bytes or the old bytes and the whole
// block, never part of it, and no block of either program is lost.

#include "platform/text/files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pellix {
namespace {

using test::TempFolder;

struct Look {
  bool exists = false;
  off_t size = 0;
  ino_t inode = 0;
  timespec changed{};
  int entries = 0; // of the folder, "." and ".." left out

  bool operator==(const Look& other) const {
    return exists == other.exists && size == other.size && inode == other.inode &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec &&
           entries == other.entries;
  }
};

Look LookAt(const std::string& folder, const std::string& file) {
  Look look;
  struct stat st {};
  if (::lstat(file.c_str(), &st) == 0) {
    look = {true, st.st_size, st.st_ino, st.st_mtim, 0};
  }
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir))
      if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
        ++look.entries;
    ::closedir(dir);
  }
  return look;
}

// Runs write in a child process and returns its id.
template <typename Write> pid_t RunInChild(Write write) {
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      write();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  return child;
}

TEST(AppendUnderKill, TheFileIsOldOrWholeWhereverTheKillComesAndItsLeftoverGoes) {
  TempFolder dir;
  const std::string folder = dir / "stat";
  const std::string target = dir / "stat/A_sum.dat";
  const std::string old = "Kod\tdatum\r\nMINTA01\t2003.05.12.\t1\r\n";
  // Large enough that the kernel writes it in many chunks.
  std::string block;
  for (int i = 0; block.size() < (std::size_t{12} << 20); ++i)
    block += "MINTA" + std::to_string(i) + "\t2003.05.12.\t1\t30\t8\t12\t34\t56\r\n";

  // The first kill comes as soon as anything changes; later ones a little
  // after, so that they meet the copy, the write and the rename too.
  const int delaysMicroseconds[] = {0, 0, 0, 300, 1000, 3000, 8000};
  for (const int delay : delaysMicroseconds) {
    dir.Write("stat/A_sum.dat", old);
    const Look before = LookAt(folder, target);
    const pid_t child = RunInChild([&] { AppendFileBytes(target, block); });
    ASSERT_GT(child, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    bool ended = false;
    while (LookAt(folder, target) == before && std::chrono::steady_clock::now() < deadline)
      if (::waitpid(child, &status, WNOHANG) == child) {
        ended = true;
        break;
      }
    if (!ended) {
      if (delay > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
    }
    const std::string now = dir.Read("stat/A_sum.dat");
    EXPECT_TRUE(now == old || now == old + block)
        << "kill after " << delay << " us: " << now.size() << " bytes, the old file " << old.size()
        << ", whole " << (old.size() + block.size());

    // What the killed append left behind goes at the next start.
    RemoveStaleTemporaryFiles(dir.path(), true);
    EXPECT_EQ(LookAt(folder, target).entries, 1) << "kill after " << delay << " us";
  }
}

TEST(AppendUnderKill, TwoProgramsAppendingToOneFileLoseNoLine) {
  TempFolder dir;
  const std::string target = dir / "stat/sum.dat";
  dir.Write("stat/sum.dat", "Kod\r\n");
  constexpr int kLines = 20;
  pid_t children[2] = {};
  for (int c = 0; c < 2; ++c)
    children[c] = RunInChild([&] {
      for (int i = 0; i < kLines; ++i)
        AppendToFile(target, "P" + std::to_string(c) + "-" + std::to_string(i) + "\r\n");
    });
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::vector<std::string> lines = ReadTextLines(target);
  EXPECT_EQ(lines.size(), 1u + 2 * kLines);
  for (int c = 0; c < 2; ++c) { // each program's lines in its own order
    int next = 0;
    for (const std::string& line : lines)
      if (line == "P" + std::to_string(c) + "-" + std::to_string(next))
        ++next;
    EXPECT_EQ(next, kLines) << "program " << c;
  }
}

} // namespace
} // namespace pellix
