// The texts of the runtime errors: what the error box shows a user.

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace pellix {
namespace {

// Each errno value gives its message followed by the path. ENOENT, EACCES and ENOSPC give English
// words, some others a number with a parenthesised text, and EIO only its number. path() must
// return the path unchanged.
TEST(ErrorTexts, CommonCausesAreNamedInWords) {
  const struct {
    int err;
    const char* text;
  } cases[] = {
      {ENOENT, "File not found: /x/a.jb3"},
      {EACCES, "File access denied: /x/a.jb3"},
      {ENOSPC, "Disk full: /x/a.jb3"},
      {ENAMETOOLONG, "I/O error 36 (túl hosszú fájlnév): /x/a.jb3"},
      {EDQUOT, "I/O error 122 (betelt a lemezkvóta): /x/a.jb3"},
      {EISDIR, "I/O error 21 (ez egy mappa): /x/a.jb3"},
      {EMFILE, "I/O error 24 (túl sok a megnyitott fájl): /x/a.jb3"},
      {EIO, "I/O error 5: /x/a.jb3"},
  };
  for (const auto& c : cases) {
    const FileError error = FileError::FromErrno(c.err, "/x/a.jb3");
    EXPECT_EQ(std::string(error.what()), c.text);
    EXPECT_EQ(error.path(), "/x/a.jb3");
  }
  // InvalidName takes no errno, yet its text and code() both carry 123.
  EXPECT_EQ(std::string(FileError::InvalidName("/x/a:b.j3k").what()),
            "I/O error 123 (érvénytelen fájlnév): /x/a:b.j3k");
  EXPECT_EQ(FileError::InvalidName("/x/a:b.j3k").code(), 123);
}

// A name of 300 characters plus the suffix is over the usual 255-byte name limit, so the save
// fails with ENAMETOOLONG and its text, not a generic error.
TEST(ErrorTexts, ASaveUnderANameTooLongSaysSo) {
  test::TempFolder dir;
  const std::string path = dir / (std::string(300, 'k') + ".jb3");
  try {
    ReplaceFileBytes(path, "x");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "I/O error 36 (túl hosszú fájlnév): " + path);
  }
}

} // namespace
} // namespace pellix
