// Start-up and login of the examiner program: the creation steps of the main
// window, the password step with the login switch, and the login field.

#include "platform/ui/services.h"
#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"
#include "tests/workstation_forms/command_requests.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/main.h"
#include "workstation/model/header_picture.h"
#include "workstation/model/norm_standard_file.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace pellix::test {
namespace {

// Each test gets its own SampleInstallation, and the helpers below read the main window's state
// through the object names of its widgets.
class MainWindowLogin : public ::testing::Test {
protected:
  // Fakes() is shared by every test, so its recorded boxes, modal window names and onModal hook
  // are cleared first. Otherwise counts like boxes.size() would include what an earlier test left
  // behind.
  void SetUp() override { Fakes().Reset(); }

  // findChild returns nullptr when no child has this name, and the callers dereference the result
  // without checking.
  static QLineEdit* LoginField(TMainForm& main) { return main.findChild<QLineEdit*>("Edit2"); }
  // isHidden is used rather than isVisible, so a panel counts as shown even while the main window
  // is not on screen. The login-switch tests rely on this, since they inspect the window before it
  // is ever shown.
  static bool Shown(TMainForm& main, const char* panel) {
    return !main.findChild<QWidget*>(panel)->isHidden();
  }
  // Every menu except PopupMenu2 must have an enabled menu action; PopupMenu2 is left out whatever
  // its state. With no menus found, the result is true.
  static bool MenusEnabled(TMainForm& main) {
    for (QMenu* menu : main.findChildren<QMenu*>())
      if (menu->objectName() != "PopupMenu2" && !menu->menuAction()->isEnabled())
        return false;
    return true;
  }
  // All five conditions must hold together: not logged in, Panel3 shown, Panel1 and Panel2 hidden,
  // and the megyit1 action and SpeedButton4 disabled. A partial unlock therefore still fails the
  // check.
  static bool Locked(TMainForm& main) {
    return !main.LoggedIn() && Shown(main, "Panel3") && !Shown(main, "Panel1") && !Shown(main, "Panel2") &&
           !main.findChild<QAction*>("megyit1")->isEnabled() &&
           !main.findChild<QToolButton*>("SpeedButton4")->isEnabled();
  }

  SampleInstallation install;
};

// Constructing ProgramWindows runs every creation step. It reads "standard=1980;" into
// NormStandard, resets WizardStep from 5 to 0, and copies ujfejlec.jpg over fejlec.jpg. It also
// loads the password file.
TEST_F(MainWindowLogin, CreationStepsAndTheWindowsOfTheRegistry) {
  install.program.Write("standard.cfg", "standard=1980;\r\n");
  install.header.Write("ujfejlec.jpg", "new picture");
  install.session.WizardStep = 5;
  ProgramWindows windows(install.session, CommandLine());
  EXPECT_EQ(install.session.NormStandard, "1980");
  EXPECT_EQ(install.session.WizardStep, 0);
  EXPECT_EQ(install.header.Read("fejlec.jpg"), "new picture");
  // Exactly one box is raised, the note about the installed header picture, so no other step
  // reported anything.
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text, QString::fromUtf8(kHeaderInstalledMessage));
  EXPECT_TRUE(install.session.ProgramPassword.IsLoaded());

  const Forms& forms = windows.All();
  EXPECT_EQ(forms.MainForm, &windows.Main());
  EXPECT_NE(forms.JelszoForm, nullptr);
  EXPECT_NE(forms.AboutForm, nullptr);
  EXPECT_NE(forms.PwForm, nullptr);
  EXPECT_NE(forms.NagyHelpForm, nullptr);
  EXPECT_NE(forms.StandValForm, nullptr);
  EXPECT_EQ(windows.Main().windowTitle(), "Quorlith Pellix for Win");
  // After the creation steps the window starts locked.
  EXPECT_TRUE(Locked(windows.Main()));
}

// Temporary files whose names start with ".pellix-" are removed at any depth, from the program
// folder itself down to help/sub.
TEST_F(MainWindowLogin, StartUpRemovesTheTemporaryFilesOfCrashedSaves) {
  const std::string left[] = {"archivum/.pellix-AbC123", "stat/.pellix-save-2147483600-x9Y8z7",
                              ".pellix-save-2147483601-Q1w2E3", "help/sub/.pellix-Deep01"};
  for (const std::string& name : left)
    install.program.Write(name, "a copy of a record");
  ProgramWindows windows(install.session, CommandLine());
  for (const std::string& name : left)
    EXPECT_FALSE(install.program.Exists(name)) << name;
  // An ordinary record in the same folder survives, so the removal is limited to those names.
  EXPECT_TRUE(install.program.Exists("archivum/MINTA01.jb3"));
}

// The key is read case-sensitively, so "Standard" is rejected. NormStandard stays empty, and the
// file is rewritten with standard=2000.
TEST_F(MainWindowLogin, AWrongSettingsFileIsReportedAndRewritten) {
  install.program.Write("standard.cfg", "Standard=1980;\r\n");
  ProgramWindows windows(install.session, CommandLine());
  EXPECT_EQ(install.session.NormStandard, "");
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text, QString::fromUtf8(kWrongStandardCfgMessage));
  EXPECT_EQ(install.program.Read("standard.cfg"), "standard=2000;\r\n");
  // The later steps ran all the same.
  EXPECT_EQ(install.session.ProgramFolder, install.program.path());
}

TEST_F(MainWindowLogin, TypingThePasswordLogsInAtTheCompletingKeystroke) {
  ProgramWindows windows(install.session, CommandLine());
  TMainForm& main = windows.Main();
  main.show();
  QLineEdit* field = LoginField(main);
  const std::string password = kTestPassword;
  // The loop stops one character early: i + 1 < size means that for a six-digit password only five
  // digits are typed here. The window must still be locked after each of them.
  for (std::size_t i = 0; i + 1 < password.size(); ++i) {
    QTest::keyClick(field, password[i]);
    ASSERT_TRUE(Locked(main)) << "after " << i + 1 << " digits";
  }
  // The last digit completes the text, and the login happens inside this keystroke.
  QTest::keyClick(field, password.back());
  EXPECT_TRUE(main.LoggedIn());
  EXPECT_FALSE(Shown(main, "Panel3"));
  EXPECT_TRUE(Shown(main, "Panel1"));
  EXPECT_TRUE(Shown(main, "Panel2"));
  EXPECT_TRUE(MenusEnabled(main));
  EXPECT_TRUE(main.findChild<QAction*>("megyit1")->isEnabled());
  EXPECT_TRUE(main.findChild<QToolButton*>("SpeedButton4")->isEnabled());
  // The password does not stay in the hidden field.
  EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(MainWindowLogin, BeforeTheLoginNoCommandRunsWhicheverWayItIsAskedFor) {
  ProgramWindows windows(install.session, CommandLine());
  TMainForm& main = windows.Main();
  main.show();
  // Fakes is cleared after construction, so only what the command requests cause is counted.
  Fakes().Reset();
  // File lists are taken before the requests, so any file written or removed by a command shows up
  // in the comparisons below.
  const auto files = install.program.Files();
  const auto headerFiles = install.header.Files();

  // The returned record lists every way each command was asked for (asked) and any command that
  // actually ran (ran).
  const CommandRequests requests = AskForEveryCommand(main);
  EXPECT_TRUE(requests.ran.isEmpty()) << requests.ran.join(", ").toStdString();
  // Every menu and item was asked for through the accessible interface too.
  for (const char* name :
       {"press fájlműveletek", "press régi jkv-ek csoportos csatolása", "press személyi adatok",
        "press notesz (csak olvasásra)", "press vélemény megírása", "press profil, skálák, együttjárások",
        "press jelszó", "press VSZ. a gép előtt", "trigger rgijkvekcsoportoscsatolsa1",
        "trigger wizfilementse1", "click SpeedButton1"})
    EXPECT_TRUE(requests.asked.contains(QString::fromUtf8(name))) << name;
  EXPECT_TRUE(Fakes().modalWindows.isEmpty()) << Fakes().modalWindows.join(", ").toStdString();
  EXPECT_TRUE(install.program.Files() == files) << "a file of the installation was written";
  EXPECT_TRUE(install.header.Files() == headerFiles) << "a file of the header folder was written";
  EXPECT_TRUE(Locked(main));

  // The login unlocks them.
  main.SetLoginText(kTestPassword);
  // Once the password is set, the group-attach action and SpeedButton1 become enabled.
  EXPECT_TRUE(main.findChild<QAction*>("rgijkvekcsoportoscsatolsa1")->isEnabled());
  EXPECT_TRUE(main.findChild<QToolButton*>("SpeedButton1")->isEnabled());
}

// While typing "1" followed by the password, the text never equals the password at any keystroke,
// so no login happens. Setting the text in one step is tested too, both with an extra digit and
// with the last digit cut off.
TEST_F(MainWindowLogin, APrefixOrALongerTextDoesNotLogIn) {
  ProgramWindows windows(install.session, CommandLine());
  TMainForm& main = windows.Main();
  main.show();
  QLineEdit* field = LoginField(main);
  QTest::keyClicks(field, QStringLiteral("1") + kTestPassword);
  EXPECT_TRUE(Locked(main));
  field->clear();
  // Pasted at once: the text holds the password and one more digit.
  field->setText(QString(kTestPassword) + "0");
  EXPECT_TRUE(Locked(main));
  field->setText(QString(kTestPassword).chopped(1));
  EXPECT_TRUE(Locked(main));
}

// The switch "_mrv=<password>;" works only as the first of exactly two parameters. It logs in
// during construction, before show(), and then opens the second parameter as a record.
TEST_F(MainWindowLogin, TheLoginSwitchLogsInBeforeTheWindowIsShown) {
  ProgramWindows windows(install.session, CommandLine({std::string("_mrv=") + kTestPassword + ";",
                                                       install.program / "archivum/MINTA02.jb3"}));
  EXPECT_TRUE(windows.Main().LoggedIn());
  // The record and its personal data came first (their close rewrote the
  // record and showed the diagrams).
  EXPECT_EQ(install.session.Exam.ExamCode, "MINTA02");
  // The personal data dialog comes before the diagrams, and both open while the main window is
  // still hidden.
  EXPECT_EQ(Fakes().modalWindows, (QStringList{"SzemAd", "DiagForm"}));
  EXPECT_FALSE(windows.Main().isVisible());
  EXPECT_TRUE(MenusEnabled(windows.Main()));
}

// A wrong password in the switch is left in the login field, and the window stays locked.
TEST_F(MainWindowLogin, AWrongPasswordInTheSwitchLeavesTheFieldFilled) {
  ProgramWindows windows(install.session, CommandLine({"_mrv=135791;", install.program / "x.jb3"}));
  EXPECT_TRUE(Locked(windows.Main()));
  EXPECT_EQ(LoginField(windows.Main())->text(), "135791");
}

// A single parameter is taken as a record, the upper-case "_MRV" is not the switch, and three
// parameters are not accepted either. None of these fill the field.
TEST_F(MainWindowLogin, OtherCommandLinesLogNobodyIn) {
  const std::vector<std::vector<std::string>> lines = {
      {std::string("_mrv=") + kTestPassword + ";"}, // one parameter: a record, not the switch
      {std::string("_MRV=") + kTestPassword + ";", "x.jb3"},
      {std::string("_mrv=") + kTestPassword + ";", "x.jb3", "y"},
  };
  for (const auto& line : lines) {
    // Each line builds fresh windows over the same session.
    ProgramWindows windows(install.session, CommandLine(line));
    EXPECT_TRUE(Locked(windows.Main())) << ::testing::PrintToString(line);
    EXPECT_TRUE(LoginField(windows.Main())->text().isEmpty());
  }
}

TEST_F(MainWindowLogin, WithoutAPasswordFileNothingLogsIn) {
  // Without standard.dat the password step stops with a "File not found" box. The switch in the
  // same step is skipped, and a later correct password does not log in.
  std::remove((install.program / "standard.dat").c_str());
  ProgramWindows windows(install.session, CommandLine({std::string("_mrv=") + kTestPassword + ";", "x.jb3"}));
  EXPECT_FALSE(install.session.ProgramPassword.IsLoaded());
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.startsWith("File not found")) << Fakes().boxes[0].text.toStdString();
  // The switch was skipped with the rest of the step.
  EXPECT_TRUE(LoginField(windows.Main())->text().isEmpty());
  LoginField(windows.Main())->setText(kTestPassword);
  EXPECT_TRUE(Locked(windows.Main()));
}

TEST_F(MainWindowLogin, TheLoginOpensTheRecordOfTheCommandLine) {
  ProgramWindows windows(install.session, CommandLine({install.program / "archivum/MINTA01.jb3"}));
  TMainForm& main = windows.Main();
  // The record's personal data are answered before the tool bar appears.
  bool toolBarWhileAsked = true;
  // The hook runs for each modal dialog and overwrites the flag each time, so the value kept is
  // the one seen by the last dialog (DiagForm).
  Fakes().onModal = [&](QDialog&) { toolBarWhileAsked = Shown(main, "Panel1"); };
  main.SetLoginText(kTestPassword);
  // The hook is cleared before the captured locals go out of scope.
  Fakes().onModal = nullptr;
  ASSERT_TRUE(main.LoggedIn());
  EXPECT_EQ(Fakes().modalWindows, (QStringList{"SzemAd", "DiagForm"}));
  EXPECT_FALSE(toolBarWhileAsked);
  EXPECT_EQ(install.session.Exam.ExamCode, "MINTA01");
  EXPECT_TRUE(main.windowTitle().startsWith("Quorlith Pellix for Win >> MINTA01: "))
      << main.windowTitle().toStdString();
}

TEST_F(MainWindowLogin, TheLoginSwitchsPersonalDataDialogIsCentredOnTheScreen) {
  // The main window is not shown yet: the dialog must not centre on it.
  bool centred = false;
  // The dialog opens during construction of ProgramWindows, so it must be centred on the screen
  // rather than on the unshown main window.
  Fakes().onModal = [&](QDialog& dialog) {
    if (dialog.objectName() == "SzemAd")
      centred = IsCentredOnScreen(dialog);
  };
  ProgramWindows windows(install.session, CommandLine({std::string("_mrv=") + kTestPassword + ";",
                                                       install.program / "archivum/MINTA01.jb3"}));
  Fakes().onModal = nullptr;
  ASSERT_FALSE(Fakes().modalWindows.isEmpty());
  EXPECT_EQ(Fakes().modalWindows[0], "SzemAd");
  EXPECT_TRUE(centred);
}

TEST_F(MainWindowLogin, NothingIsOpenedForTwoParametersWithoutTheSwitch) {
  // With two parameters whose first is not the switch, the login still works but no record is
  // opened and the title stays plain.
  ProgramWindows windows(install.session, CommandLine({"other", install.program / "archivum/MINTA01.jb3"}));
  windows.Main().SetLoginText(kTestPassword);
  EXPECT_TRUE(windows.Main().LoggedIn());
  EXPECT_EQ(install.session.Exam.ExamCode, "");
  EXPECT_EQ(windows.Main().windowTitle(), "Quorlith Pellix for Win");
}

TEST_F(MainWindowLogin, ARecordThatCannotBeReadShowsItsErrorAndTheLoginCompletes) {
  // An unreadable record raises its own "File not found" box, yet the login completes and the
  // menus are enabled.
  ProgramWindows windows(install.session, CommandLine({install.program / "archivum/NINCS.jb3"}));
  windows.Main().SetLoginText(kTestPassword);
  EXPECT_TRUE(windows.Main().LoggedIn());
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.startsWith("File not found"));
  EXPECT_TRUE(MenusEnabled(windows.Main()));
}

TEST_F(MainWindowLogin, TheShippedPasswordFileHoldsTheReadmePassword) {
  // The README names 123456 for the sample installation.
  install.program.CopyFrom(PELLIX_SOURCE_DATA_DIR "/pellix");
  const std::string shipped = install.program.Read("standard.dat");
  // The shipped password file must not hold this text in plain form; the stored form must be a
  // hash.
  EXPECT_EQ(shipped.find("123456"), std::string::npos);
  ProgramWindows windows(install.session, CommandLine());
  EXPECT_EQ(install.session.ProgramPassword.form(), StoredPassword::Form::Hash);
  // setText alone triggers the check, without any keystroke.
  LoginField(windows.Main())->setText("123456");
  EXPECT_TRUE(windows.Main().LoggedIn());
}

} // namespace
} // namespace pellix::test
