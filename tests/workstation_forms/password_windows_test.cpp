// The password prompt, the password change dialog and the hot key's prompt.

#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/jelszo.h"
#include "workstation/forms/main.h"
#include "workstation/forms/pw.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace pellix::test {
namespace {

class PasswordWindows : public ::testing::Test {
protected:
  void SetUp() override { Fakes().Reset(); }

  void Login(TMainForm& main, const char* password = kTestPassword) {
    main.SetLoginText(password);
    ASSERT_TRUE(main.LoggedIn());
  }

  // Runs the password change dialog with the three fields filled and "kész"
  // clicked; returns the panel that shows then ("Panel1", "Panel2" or
  // "Panel3"). The panel's "rendben" has the keyboard: the key closes it.
  QString RunChange(TPwForm& dialog, const QString& old, const QString& fresh, const QString& confirmation,
                    Qt::Key closeKey = Qt::Key_Return) {
    QString panel;
    bool closedByKey = false;
    Fakes().onModal = [&](QDialog& dialog) {
      QTest::keyClicks(dialog.findChild<QLineEdit*>("Edit1"), old);
      QTest::keyClicks(dialog.findChild<QLineEdit*>("Edit2"), fresh);
      QTest::keyClicks(dialog.findChild<QLineEdit*>("Edit3"), confirmation);
      QTest::mouseClick(dialog.findChild<QPushButton*>("Button1"), Qt::LeftButton);
      for (const char* name : {"Panel1", "Panel2", "Panel3"})
        if (!dialog.findChild<QFrame*>(name)->isHidden())
          panel = name;
      const QString rendben = panel == "Panel2" ? "Button2" : "Button3";
      EXPECT_EQ(dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString(), rendben);
      QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, closeKey);
      closedByKey = !dialog.isVisible();
    };
    dialog.ShowModal();
    Fakes().onModal = nullptr;
    EXPECT_TRUE(closedByKey) << panel.toStdString() << " stayed open at its key";
    return panel;
  }

  // Answers the password prompt with text and Enter.
  void AnswerPromptWith(const QString& text) {
    Fakes().onModal = [text](QDialog& dialog) {
      if (dialog.objectName() != "JelszoForm")
        return;
      auto* field = dialog.findChild<QLineEdit*>("MaskEdit1");
      QTest::keyClicks(field, text);
      QTest::keyClick(field, Qt::Key_Return);
    };
  }

  SampleInstallation install;
};

TEST_F(PasswordWindows, ThePromptAcceptsOnlyThePasswordAndEmptiesItsField) {
  ProgramWindows windows(install.session, CommandLine());
  TJelszoForm& prompt = *windows.All().JelszoForm;
  auto* field = prompt.findChild<QLineEdit*>("MaskEdit1");
  EXPECT_EQ(prompt.windowTitle(), "Jogosultság ellenőrzése");

  AnswerPromptWith("111111");
  EXPECT_FALSE(prompt.Ask());
  EXPECT_FALSE(prompt.isVisible());
  EXPECT_TRUE(field->text().isEmpty());

  AnswerPromptWith(kTestPassword);
  EXPECT_TRUE(prompt.Ask());
  EXPECT_FALSE(prompt.isVisible());
  EXPECT_TRUE(field->text().isEmpty());

  // Closed without an answer (no Esc, no close box: only the program can do
  // that), the earlier right answer does not count.
  Fakes().onModal = nullptr;
  EXPECT_FALSE(prompt.Ask());
}

TEST_F(PasswordWindows, EscDoesNotAnswerThePrompt) {
  ProgramWindows windows(install.session, CommandLine());
  TJelszoForm& prompt = *windows.All().JelszoForm;
  bool stillShown = false;
  Fakes().onModal = [&](QDialog& dialog) {
    QTest::keyClick(dialog.findChild<QLineEdit*>("MaskEdit1"), Qt::Key_Escape);
    stillShown = dialog.isVisible();
  };
  prompt.ShowModal();
  EXPECT_TRUE(stillShown);
}

TEST_F(PasswordWindows, EveryRefusalShowsTheFailurePanelAndWritesNothing) {
  const std::string before = install.WritePasswordFile("6135790");
  ProgramWindows windows(install.session, CommandLine());
  Login(windows.Main(), "135790"); // the older form: the digits in the clear
  struct Case {
    const char* old;
    const char* fresh;
    const char* confirmation;
  };
  const Case refusals[] = {
      {"135791", "222222", "222222"},         // wrong old password
      {"135790", "22222", "22222"},           // five digits
      {"135790", "2222222222", "2222222222"}, // ten digits
      {"135790", "22222x", "22222x"},         // not only digits
      {"135790", "222222", "222223"},         // another confirmation
  };
  for (const auto& c : refusals) {
    // The failure panel closes with Enter and with Esc.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
      EXPECT_EQ(RunChange(*windows.All().PwForm, c.old, c.fresh, c.confirmation, key), "Panel3") << c.fresh;
    EXPECT_EQ(install.program.Read("standard.dat"), before) << c.fresh;
    EXPECT_TRUE(install.session.ProgramPassword.Matches("135790"));
  }
}

TEST_F(PasswordWindows, TheChangeDialogIsCentredOnTheScreenEachTimeItIsShown) {
  ProgramWindows windows(install.session, CommandLine());
  Login(windows.Main());
  for (int shown = 1; shown <= 2; ++shown) {
    bool centred = false;
    Fakes().onModal = [&](QDialog& dialog) {
      centred = IsCentredOnScreen(dialog);
      dialog.move(3, 3); // the examiner moves it away
      QTest::keyClicks(dialog.findChild<QLineEdit*>("Edit1"), "1");
      QTest::mouseClick(dialog.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    };
    windows.All().PwForm->ShowModal();
    Fakes().onModal = nullptr;
    EXPECT_TRUE(centred) << shown;
  }
}

TEST_F(PasswordWindows, AnOlderFormFileConvertsAtTheFirstChange) {
  const std::string before = install.WritePasswordFile("6135790 and more");
  ProgramWindows windows(install.session, CommandLine());
  Login(windows.Main(), "135790");
  EXPECT_EQ(RunChange(*windows.All().PwForm, "135790", "97531024", "97531024"), "Panel2");

  // In this run: the new password, not the old one.
  EXPECT_FALSE(install.session.ProgramPassword.Matches("135790"));
  EXPECT_TRUE(install.session.ProgramPassword.Matches("97531024"));
  AnswerPromptWith("135790");
  EXPECT_FALSE(windows.All().JelszoForm->Ask());
  AnswerPromptWith("97531024");
  EXPECT_TRUE(windows.All().JelszoForm->Ask());

  // The file: every other byte as before, line 20's first 20 characters kept,
  // the current form after them, and no digit of the password in the clear.
  const std::string after = install.program.Read("standard.dat");
  const std::size_t line20 = before.rfind("\r\n", before.size() - 3) + 2;
  ASSERT_EQ(after.compare(0, line20 + 20, before, 0, line20 + 20), 0);
  EXPECT_EQ(after.compare(line20 + 20, 10, "$argon2id$"), 0);
  EXPECT_EQ(after.substr(after.size() - 2), "\r\n");
  EXPECT_EQ(after.find("97531024"), std::string::npos);

  // The next start reads the new password.
  Session next;
  next.ProgramFolder = install.program.path();
  next.HeaderFolder = install.header.path();
  Fakes().onModal = nullptr;
  ProgramWindows again(next, CommandLine());
  again.Main().SetLoginText("135790");
  EXPECT_FALSE(again.Main().LoggedIn());
  again.Main().SetLoginText("97531024");
  EXPECT_TRUE(again.Main().LoggedIn());
}

TEST_F(PasswordWindows, AnAcceptedChangeThatCannotBeSavedIsReportedAndHoldsForTheRun) {
  ProgramWindows windows(install.session, CommandLine());
  Login(windows.Main());
  // standard.dat has lost its line 20 since the start.
  std::string nineteen;
  for (int i = 1; i <= 19; ++i)
    nineteen += "sor\r\n";
  install.program.Write("standard.dat", nineteen);
  EXPECT_EQ(RunChange(*windows.All().PwForm, kTestPassword, "97531024", "97531024", Qt::Key_Escape),
            "Panel2");
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(install.program.Read("standard.dat"), nineteen);
  EXPECT_TRUE(install.session.ProgramPassword.Matches("97531024"));
  EXPECT_FALSE(install.session.ProgramPassword.Matches(kTestPassword));
}

TEST_F(PasswordWindows, PasswordFieldsShowAStarForEveryCharacter) {
  ProgramWindows windows(install.session, CommandLine());
  const std::pair<QWidget*, const char*> fields[] = {
      {&windows.Main(), "Edit2"},      {windows.All().JelszoForm, "MaskEdit1"},
      {windows.All().PwForm, "Edit1"}, {windows.All().PwForm, "Edit2"},
      {windows.All().PwForm, "Edit3"},
  };
  for (const auto& [window, name] : fields) {
    auto* field = window->findChild<QLineEdit*>(name);
    ASSERT_NE(field, nullptr) << name;
    field->setText("12a");
    EXPECT_EQ(field->displayText(), "***") << window->objectName().toStdString() << "." << name;
  }
}

TEST_F(PasswordWindows, TheOldPasswordFieldSwitchesDone) {
  ProgramWindows windows(install.session, CommandLine());
  TPwForm& dialog = *windows.All().PwForm;
  auto* done = dialog.findChild<QPushButton*>("Button1");
  auto* old = dialog.findChild<QLineEdit*>("Edit1");
  bool enabledAtFirstShow = false;
  bool afterTyping = false;
  bool afterEmptying = true;
  Fakes().onModal = [&](QDialog&) {
    enabledAtFirstShow = done->isEnabled();
    QTest::keyClick(old, '1');
    afterTyping = done->isEnabled();
    QTest::keyClick(old, Qt::Key_Backspace);
    afterEmptying = done->isEnabled();
  };
  dialog.ShowModal();
  EXPECT_TRUE(enabledAtFirstShow);
  EXPECT_TRUE(afterTyping);
  EXPECT_FALSE(afterEmptying);
}

TEST_F(PasswordWindows, TheHotKeyAsksThePasswordWhileTheExaminerIsNotInCharge) {
  ProgramWindows windows(install.session, CommandLine());
  TMainForm& main = windows.Main();
  main.show();
  // The key works in every window of the program.
  QWidget other;
  other.show();
  const auto pressHotKey = [&] {
    Fakes().modalWindows.clear();
    other.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other, 1000));
    QTest::keyClick(&other, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    return Fakes().modalWindows.contains("JelszoForm");
  };
  AnswerPromptWith("000000");
  EXPECT_TRUE(pressHotKey()); // before the login
  EXPECT_FALSE(main.LoggedIn());

  Login(main);
  EXPECT_FALSE(pressHotKey()); // the examiner is in charge

  main.hide(); // a test at the computer hides the main window
  EXPECT_TRUE(pressHotKey());
  EXPECT_FALSE(Fakes().modalWindows.contains("DatCsinalForm")); // wrong answers
  // A right answer opens the export and keeps the test's windows as they are.
  AnswerPromptWith(kTestPassword);
  EXPECT_TRUE(pressHotKey());
  EXPECT_TRUE(Fakes().modalWindows.contains("DatCsinalForm"));
  EXPECT_FALSE(main.isVisible());
}

} // namespace
} // namespace pellix::test
