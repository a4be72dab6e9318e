/*
 * Tests the text-file layer: line splitting on CR, LF and CR LF, and Windows-1250 bytes on disk.
 * It also covers whole-file replacement, appends, read limits, file modes, refusal of links, pipes
 * and folders, cleanup of leftover temporary files, error texts and case-insensitive name lookup.
 * Each test works in its own TempFolder. Some tests change the umask, the file size limit or a
 * folder's mode, and set them back before the test ends.
 */
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pellix {
namespace {

using test::TempFolder;

// Each CR, LF or CR LF pair ends one line, and a text ending in a line end gives no trailing empty
// line. So "\r\n\r\n" is two empty lines, while LF then CR is two separate ends.
TEST(Lines, EachKindOfLineEndEndsALine) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\r\r\nb", {"a", "", "b"}}, // CR CR LF: a line and an empty line
      {"\r\n\r\n", {"", ""}},
      {"a\n\rb", {"a", "", "b"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

// Lines go in as UTF-8 and are stored as single Windows-1250 bytes with CR LF after each, the
// empty line included; reading gives the UTF-8 back.
TEST(Lines, WrittenWithCrLfAfterEveryLineInWindows1250) {
  TempFolder dir;
  WriteTextLines(dir / "out.txt", {"\xC3\xA1rv\xC3\xADz", "", "v\xC3\xA9ge"}); // árvíz, "", vége
  EXPECT_EQ(dir.Read("out.txt"), "\xE1rv\xEDz\r\n\r\nv\xE9ge\r\n");
  EXPECT_EQ(ReadTextLines(dir / "out.txt"),
            (std::vector<std::string>{"\xC3\xA1rv\xC3\xADz", "", "v\xC3\xA9ge"}));
}

TEST(Files, ReplaceLeavesNoTemporaryFileAndKeepsTheOldOneOnFailure) {
  TempFolder dir;
  dir.Write("rec.jb3", "old");
  ReplaceFileBytes(dir / "rec.jb3", "new content");
  EXPECT_EQ(dir.Read("rec.jb3"), "new content");

  // A read-only folder: the replacement fails and the old file stays whole.
  ::chmod(dir.path().c_str(), 0555);
  // root ignores folder permissions, so the failing replace is only checked for other users.
  if (::geteuid() != 0) {
    EXPECT_THROW(ReplaceFileBytes(dir / "rec.jb3", "lost"), FileError);
    EXPECT_EQ(dir.Read("rec.jb3"), "new content");
  }
  ::chmod(dir.path().c_str(), 0755);

  // A target that is a folder cannot be replaced: the error names it.
  dir.MakeFolder("sub.jb3");
  try {
    ReplaceFileBytes(dir / "sub.jb3", "x");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("sub.jb3"), std::string::npos);
  }
  // Only rec.jb3 and the folder sub.jb3 should remain; a third entry would be a temporary file
  // left by one of the replaces.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
    ++entries;
  EXPECT_EQ(entries, 2) << "a temporary file was left behind";
}

TEST(Files, WriteProtectedFilesAreRefusedAndOthersKeepTheirMode) {
  TempFolder dir;
  dir.Write("rec.jb3", "old");
  ::chmod((dir / "rec.jb3").c_str(), 0444);
  // Both writes name REC.jb3, while the file on disk is rec.jb3. The error must keep the given
  // spelling. A single entry afterwards shows the refusal hit the existing file rather than
  // creating a new one.
  const auto refused = [&](const std::function<void()>& write, const char* what) {
    try {
      write();
      ADD_FAILURE() << what << ": no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.kind(), FileError::Kind::AccessDenied) << what;
      EXPECT_EQ(std::string(e.what()), "File access denied: " + dir / "REC.jb3") << what;
    }
    EXPECT_EQ(dir.Read("rec.jb3"), "old") << what;
  };
  refused([&] { ReplaceFileBytes(dir / "REC.jb3", "new"); }, "replace");
  refused([&] { AppendToFile(dir / "REC.jb3", "more"); }, "append");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
    ++entries;
  EXPECT_EQ(entries, 1) << "a temporary file was left behind";

  // A writable file with mode 0640 keeps that mode after it is rewritten, instead of getting a new
  // file's mode.
  dir.Write("group.dat", "old");
  ::chmod((dir / "group.dat").c_str(), 0640);
  WriteTextLines(dir / "group.dat", {"new"});
  struct stat st {};
  ASSERT_EQ(::stat((dir / "group.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A file that did not exist gets what the file-creation mask leaves of
// read-write for all, whichever way it is written: a record kept private by a
// mask of 077 is not readable by others.
TEST(Files, NewFilesTakeTheirModeFromTheCreationMask) {
  TempFolder dir;
  // umask returns the previous mask, which is put back once the files are written.
  const mode_t before = ::umask(077);
  ReplaceFileBytes(dir / "rec.jb3", "record");
  AppendFileBytes(dir / "A_sum.dat", "line\r\n");
  AppendFileBytes(dir / "notesz.txt", "text", Durability::Scratch);
  ::umask(022);
  ReplaceFileBytes(dir / "open.jb3", "record");
  ::umask(before);
  const auto mode = [&](const char* name) {
    struct stat st {};
    EXPECT_EQ(::stat((dir / name).c_str(), &st), 0) << name;
    return st.st_mode & 07777;
  };
  // 0666 with mask 077 leaves 0600 for all three writers; the same 0666 with mask 022 leaves 0644
  // for open.jb3.
  EXPECT_EQ(mode("rec.jb3"), 0600u);
  EXPECT_EQ(mode("A_sum.dat"), 0600u);
  EXPECT_EQ(mode("notesz.txt"), 0600u);
  EXPECT_EQ(mode("open.jb3"), 0644u);
}

TEST(Files, ReadersTakeOnlyRegularFilesUpToTheirLimit) {
  TempFolder dir;
  // A pipe, a link to an endless device and a folder: each is refused with the access-denied text
  // instead of blocking or reading forever.
  ASSERT_EQ(::mkfifo((dir / "pipe.jb3").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "zero.jb3");
  dir.MakeFolder("folder.jb3");
  for (const char* name : {"pipe.jb3", "zero.jb3", "folder.jb3"}) {
    try {
      ReadFileBytes(dir / name);
      ADD_FAILURE() << name << ": no error";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), "File access denied: " + dir / name);
    }
  }
  // Nothing waits for a reader of the pipe either.
  EXPECT_THROW(AppendToFile(dir / "pipe.jb3", "x"), FileError);

  dir.Write("big.dat", std::string(1001, '1'));
  // kDataFileLimit lets the 1001-byte file through, while this 1000-byte limit rejects it. The
  // limit's own text goes into the parentheses of the error.
  constexpr ReadLimit small{1000, "at most 1000 bytes"};
  EXPECT_EQ(ReadFileBytes(dir / "big.dat", kDataFileLimit).size(), 1001u);
  try {
    ReadTextLines(dir / "big.dat", small);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileError::Kind::TooLarge);
    EXPECT_EQ(std::string(e.what()), "Túl nagy fájl (at most 1000 bytes): " + dir / "big.dat");
  }
}

TEST(Files, StaleTemporaryFilesOfASaveAreRemovedAndOthersKept) {
  TempFolder dir;
  // The parent of the test process is running, so a save file named after its id counts as live
  // and must survive.
  const std::string alive = ".pellix-save-" + std::to_string(::getppid()) + "-a1B2c3"; // a running process
  // One name lacks the save- part and one names a process id that is expected not to exist; both
  // hold whole record copies, as a killed save would leave.
  const std::string stale[] = {".pellix-AbC123", ".pellix-save-2147483600-x9Y8z7"};
  // Ordinary files and names close to the leftover pattern must not be taken for leftovers.
  const std::string kept[] = {alive, "rec.jb3", ".hidden", ".pellix-notes", ".pellix-save-12-short"};
  for (const std::string& name : stale)
    dir.Write("archivum/" + name, "a whole copy of a record");
  for (const std::string& name : kept)
    dir.Write("archivum/" + name, "x");
  dir.Write("help/sub/.pellix-Deep01", "x");
  // A link with a leftover-like name is kept, as checked below.
  std::filesystem::create_symlink("/dev/null", dir / "archivum/.pellix-Link01");

  // A save into the folder clears it first; its own file names the process.
  ReplaceFileBytes(dir / "archivum/rec.jb3", "new");
  for (const std::string& name : stale)
    EXPECT_FALSE(dir.Exists("archivum/" + name)) << name;
  for (const std::string& name : kept)
    EXPECT_TRUE(dir.Exists("archivum/" + name)) << name;
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "archivum/.pellix-Link01"));
  EXPECT_TRUE(dir.Exists("help/sub/.pellix-Deep01"));

  // The cleanup from the root also reaches help/sub, and it still keeps the live process's file.
  RemoveStaleTemporaryFiles(dir.path(), true);
  EXPECT_FALSE(dir.Exists("help/sub/.pellix-Deep01"));
  EXPECT_TRUE(dir.Exists("archivum/" + alive));
}

TEST(Files, AppendCreatesAMissingFile) {
  TempFolder dir;
  // The file does not exist yet; the first append creates it, and both appends convert UTF-8 to
  // Windows-1250 bytes as they write.
  AppendToFile(dir / "stat.dat", "K\xC3\xB3"
                                 "d\r\n"); // Kód
  AppendToFile(dir / "stat.dat", "2\r\n");
  EXPECT_EQ(dir.Read("stat.dat"), "K\xF3"
                                  "d\r\n2\r\n");
}

// A file size limit makes the kernel stop a write part-way (EFBIG), as a
// full disk does.
class FileSizeLimit {
public:
  // SIGXFSZ is ignored, so going past the limit makes write fail with EFBIG instead of ending the
  // process. Only the soft limit is lowered, so the destructor can raise it back.
  explicit FileSizeLimit(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit low = old_;
    low.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &low);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }

private:
  rlimit old_{};
};

TEST(Files, AnAppendThatFailsPartWayLeavesTheFileAsItWas) {
  TempFolder dir;
  dir.Write("A_sum.dat", "Kod\tdatum\r\nMINTA01\t86\r\n");
  {
    // The file already holds 23 bytes, so under a 40-byte limit only 17 of the 102 appended bytes
    // could be written before the kernel stops the write.
    const FileSizeLimit limit(40);
    EXPECT_THROW(AppendToFile(dir / "A_sum.dat", std::string(100, '1') + "\r\n"), FileError);
    // A new file that fails part-way must not be left behind either.
    EXPECT_THROW(AppendToFile(dir / "new.dat", std::string(100, '1') + "\r\n"), FileError);
  }
  EXPECT_EQ(dir.Read("A_sum.dat"), "Kod\tdatum\r\nMINTA01\t86\r\n");
  EXPECT_FALSE(dir.Exists("new.dat"));
  // Once there is room again the next append follows the old end.
  AppendToFile(dir / "A_sum.dat", "MINTA02\t39\r\n");
  EXPECT_EQ(dir.Read("A_sum.dat"), "Kod\tdatum\r\nMINTA01\t86\r\nMINTA02\t39\r\n");
}

// Appends and whole-file writes refuse a link, even one whose target is missing, and a pipe at the
// final name. Nothing is written through the link: its target keeps its bytes and no file appears
// at the dangling link's target.
TEST(Files, WritesRefuseALinkOrAPipeAtTheFinalName) {
  TempFolder dir;
  dir.Write("vv.lis", "outside");
  dir.MakeFolder("stat");
  std::filesystem::create_symlink("../vv.lis", dir / "stat/link.dat");
  std::filesystem::create_symlink("../missing.lis", dir / "stat/dangling.dat");
  ASSERT_EQ(::mkfifo((dir / "stat/pipe.dat").c_str(), 0644), 0);
  for (const char* name : {"stat/link.dat", "stat/dangling.dat", "stat/pipe.dat"}) {
    const std::function<void()> writes[] = {[&] { AppendToFile(dir / name, "x\r\n"); },
                                            [&] { WriteTextLines(dir / name, {"x"}); }};
    for (const auto& write : writes) {
      try {
        write();
        ADD_FAILURE() << name << ": no error";
      } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "File access denied: " + dir / name);
      }
    }
  }
  EXPECT_EQ(dir.Read("vv.lis"), "outside");
  EXPECT_FALSE(dir.Exists("missing.lis"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "stat/link.dat"));
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "stat/pipe.dat"));
}

TEST(Files, ErrorsCarryTheRuntimeTexts) {
  TempFolder dir;
  try {
    ReadFileBytes(dir / "missing.txt");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
    EXPECT_EQ(std::string(e.what()), "File not found: " + dir / "missing.txt");
  }
  EXPECT_EQ(std::string(FileError::FromErrno(EACCES, "x").what()), "File access denied: x");
  EXPECT_EQ(std::string(FileError::FromErrno(EIO, "x").what()), "I/O error 5: x");
  // The conversion error carries a fixed text and no path.
  EXPECT_EQ(std::string(ConversionError().what()), "Invalid numeric input");
}

// A name with leading or repeated dots still counts as plain, but "." and ".." do not. Separators
// of either kind, a drive colon, wildcard, quote, angle and pipe characters, a tab and the other
// listed bytes all make a name not plain.
TEST(Files, APlainFileNameStaysOneFileOfItsFolder) {
  for (const char* plain : {"a", ".j3k", "...j3k", "Kód 1.txt", "a.b.c"})
    EXPECT_TRUE(IsPlainFileName(plain)) << plain;
  for (const char* other : {"", ".", "..", "a/b", "/a", "a\\b", "c:a", "a*", "a?", "\"a\"", "<a>", "a|b",
                            "a\tb", "a\x7F", "a\xC2\x85", "a\xFF"})
    EXPECT_FALSE(IsPlainFileName(other)) << other;
  EXPECT_EQ(FileError::InvalidName("/x/a:b.j3k").what(),
            std::string("I/O error 123 (érvénytelen fájlnév): /x/a:b.j3k"));
}

TEST(Files, ExistingNamesAreFoundWithoutRegardToCase) {
  TempFolder dir;
  dir.Write("Archivum/abc.JB3", "x");
  // Every existing component is returned in its spelling on disk. A missing last component keeps
  // the given spelling but sits in the folder found on disk.
  EXPECT_EQ(ResolvePath(dir / "archivum/ABC.jb3"), dir / "Archivum/abc.JB3");
  EXPECT_TRUE(FileExists(dir / "ARCHIVUM/Abc.jb3"));
  EXPECT_TRUE(DirectoryExists(dir / "archivum"));
  // A new file keeps the name as given, inside the folder found on disk.
  EXPECT_EQ(ResolvePath(dir / "archivum/new.jb3"), dir / "archivum/new.jb3");
  // Replacing through a differently cased name rewrites the existing file instead of creating a
  // second one beside it.
  ReplaceFileBytes(dir / "archivum/ABC.jb3", "y");
  EXPECT_EQ(dir.Read("Archivum/abc.JB3"), "y");
  EXPECT_FALSE(dir.Exists("Archivum/ABC.jb3"));
}

} // namespace
} // namespace pellix
