// Installing a new header picture at start-up.

#include "workstation/model/header_picture.h"

#include "platform/text/errors.h"
#include "platform/text/messages.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pellix {
namespace {

using test::TempFolder;

// One start-up case: which of ujfejlec.jpg and fejlec.jpg exist before, what fejlec.jpg holds
// afterwards, and whether the single success message is expected.
struct HeaderCase {
  const char* name;
  const char* fresh;     // content of ujfejlec.jpg, nullptr: absent
  const char* installed; // content of fejlec.jpg, nullptr: absent
  const char* after;     // fejlec.jpg afterwards, nullptr: absent
  bool message;
};

TEST(HeaderPicture, StartUpCases) {
  const HeaderCase cases[] = {
      {"new and old", "new", "old", "new", true},
      {"new only", "new", nullptr, "new", true},
      {"old only", nullptr, "old", "old", false},
      {"neither", nullptr, nullptr, nullptr, false},
  };
  // Each case gets its own folder and recorder. In all four cases ujfejlec.jpg is gone afterwards,
  // and the message appears only when a new picture was there to install.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    if (c.fresh)
      folder.Write("ujfejlec.jpg", c.fresh);
    if (c.installed)
      folder.Write("fejlec.jpg", c.installed);
    RecordingMessageSink messages;
    // Messages raised during the install are collected in `messages` while `scoped` lives.
    ScopedMessageSink scoped(messages);
    InstallNewHeaderPicture(folder.path());
    EXPECT_FALSE(folder.Exists("ujfejlec.jpg"));
    ASSERT_EQ(folder.Exists("fejlec.jpg"), c.after != nullptr);
    if (c.after) {
      EXPECT_EQ(folder.Read("fejlec.jpg"), c.after);
    }
    EXPECT_EQ(messages.messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(messages.messages[0], kHeaderInstalledMessage);
    }
  }
}

TEST(HeaderPicture, AFailedInstallShowsNoSuccessMessage) {
  TempFolder folder;
  folder.Write("ujfejlec.jpg", "new");
  // A folder named fejlec.jpg cannot be deleted as a file.
  folder.MakeFolder("fejlec.jpg");
  folder.Write("fejlec.jpg/inside", "x");
  RecordingMessageSink messages;
  ScopedMessageSink scoped(messages);
  // When the old fejlec.jpg cannot be removed, the install throws FileError before showing any
  // message, and ujfejlec.jpg stays with its content.
  EXPECT_THROW(InstallNewHeaderPicture(folder.path()), FileError);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(folder.Read("ujfejlec.jpg"), "new");
}

} // namespace
} // namespace pellix
