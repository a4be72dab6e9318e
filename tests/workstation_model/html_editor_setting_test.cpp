/*
 * Tests the HTML editor setting kept in htmledit.cfg. ReadHtmlEditorPath returns the file's first
 * line, or an empty string when the file is missing or empty. WriteHtmlEditorPath replaces the
 * whole file with one line.
 */
#include "workstation/model/html_editor_setting.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

TEST(HtmlEditorSetting, FirstLineIsTheEditorAndAMissingFileNone) {
  test::TempFolder folder;
  EXPECT_EQ(ReadHtmlEditorPath(folder.path()), "");
  folder.Write("htmledit.cfg", "");
  EXPECT_EQ(ReadHtmlEditorPath(folder.path()), "");
  folder.Write("htmledit.cfg", "/usr/bin/szerkeszt\xF5\r\nm\xE1sodik sor\r\n");
  EXPECT_EQ(ReadHtmlEditorPath(folder.path()), "/usr/bin/szerkesztő");
}

TEST(HtmlEditorSetting, WritingReplacesTheFileWithOneLine) {
  test::TempFolder folder;
  // The existing file under a different letter case is rewritten in place, and no second file
  // appears, so the name is matched without regard to case.
  folder.Write("HtmlEdit.CFG", "/old\r\nmore\r\n");
  WriteHtmlEditorPath(folder.path(), "/usr/bin/új");
  EXPECT_EQ(folder.Read("HtmlEdit.CFG"), "/usr/bin/\xFAj\r\n");
  EXPECT_FALSE(folder.Exists("htmledit.cfg"));
  EXPECT_EQ(ReadHtmlEditorPath(folder.path()), "/usr/bin/új");
}

} // namespace
} // namespace pellix
