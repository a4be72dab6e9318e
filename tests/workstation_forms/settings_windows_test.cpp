// The norm-standard dialog and the about box.

#include "tests/support/fake_services.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/about.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/standval.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace pellix::test {
namespace {

// Builds every program window on the sample session, without showing the main window, and tests
// the norm-standard dialog and the about box through the modal fake. Service records are cleared
// again after the windows are built, so only what a test does is recorded. ShowStandard installs a
// handler for one dialog run. It reads the checked radio button, optionally clicks another, closes
// with BitBtn1 and is then removed. The case table relies on each call leaving its choice for the
// next one.
class SettingsWindows : public ::testing::Test {
protected:
  void SetUp() override {
    Fakes().Reset();
    windows_ = std::make_unique<ProgramWindows>(install.session, CommandLine());
    Fakes().Reset();
  }

  // Shows the norm-standard dialog and returns the choice it shows ("1980-as"
  // or "2000-es"); when choose is given, that one is chosen before "rendben".
  QString ShowStandard(const char* choose = nullptr) {
    QString shown;
    // The handler captures locals by reference and is cleared right after ShowModal returns, so it
    // never runs after this call ends.
    Fakes().onModal = [&](QDialog& dialog) {
      for (auto* radio : dialog.findChildren<QRadioButton*>())
        if (radio->isChecked())
          shown = radio->text();
      if (choose)
        dialog.findChild<QRadioButton*>(choose)->click();
      QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    };
    windows_->All().StandValForm->ShowModal();
    Fakes().onModal = nullptr;
    return shown;
  }

  SampleInstallation install;
  std::unique_ptr<ProgramWindows> windows_;
};

TEST_F(SettingsWindows, TheDialogShowsTheFilesSetting) {
  struct Case {
    const char* file; // nullptr: no file
    const char* shownAfter1980;
  };
  // The dialog was last closed on "1980-as"; a wrong file leaves that choice.
  const Case cases[] = {
      {"standard=1980;\r\n", "1980-as"},
      {"standard=2000;\r\n", "2000-es"},
      {"standard=1990;\r\n", "2000-es"},
      {"Standard=2000;\r\n", "1980-as"},
      {"", "1980-as"},
      {nullptr, "2000-es"},
  };
  for (const auto& c : cases) {
    // Each round first closes the dialog on RadioButton1, so the next showing starts from 1980-as.
    ShowStandard("RadioButton1");
    // std::remove reports failure only through its return value, so a file already gone causes no
    // error.
    if (c.file)
      install.program.Write("standard.cfg", c.file);
    else
      std::remove((install.program / "standard.cfg").c_str());
    EXPECT_EQ(ShowStandard(), c.shownAfter1980) << (c.file ? c.file : "missing");
  }
}

TEST_F(SettingsWindows, ClosingWritesOneLineAndSetsTheStandard) {
  // The extra lines after the first are dropped when the dialog closes.
  install.program.Write("standard.cfg", "standard=2000;\r\nmore\r\nlines\r\n");
  EXPECT_EQ(ShowStandard(), "2000-es");
  // Written even when nothing changed, as one line.
  EXPECT_EQ(install.program.Read("standard.cfg"), "standard=2000;\r\n");
  EXPECT_EQ(install.session.NormStandard, "2000");
  ShowStandard("RadioButton1");
  EXPECT_EQ(install.program.Read("standard.cfg"), "standard=1980;\r\n");
  EXPECT_EQ(install.session.NormStandard, "1980");
}

TEST_F(SettingsWindows, ASettingThatCannotBeWrittenIsReportedAndTheDialogCloses) {
  install.program.Write("standard.cfg", "standard=2000;\r\n");
  // Leaving the owner only read permission makes the dialog's write fail.
  std::filesystem::permissions(install.program / "standard.cfg", std::filesystem::perms::owner_read);
  ShowStandard("RadioButton1");
  EXPECT_FALSE(windows_->All().StandValForm->isVisible());
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text,
            QString::fromStdString("File access denied: " + install.program / "standard.cfg"));
  // The choice did not take: the file and the standard stay as they were.
  EXPECT_EQ(install.program.Read("standard.cfg"), "standard=2000;\r\n");
  // Checked as not 1980, because the refused choice must not reach the session.
  EXPECT_NE(install.session.NormStandard, "1980");
}

TEST_F(SettingsWindows, TheAboutBoxClosesWithItsButton) {
  TAboutForm& about = *windows_->All().AboutForm;
  EXPECT_EQ(about.windowTitle(), "Pellix programinfó");
  QStringList texts;
  for (auto* label : about.findChildren<QLabel*>())
    texts << label->text();
  EXPECT_TRUE(texts.contains("Quorlith"));
  EXPECT_TRUE(texts.contains("Pellix for Win32"));
  EXPECT_TRUE(texts.contains("utolsó frissítés: 2005.10.02."));
  bool closedByButton = false;
  Fakes().onModal = [&](QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    // Visibility is read right after the click, still inside the modal run, so it shows that the
    // button itself hid the box.
    closedByButton = !dialog.isVisible();
  };
  about.ShowModal();
  EXPECT_TRUE(closedByButton);
}

} // namespace
} // namespace pellix::test
