// The main window after the login: menus, tool bar, pop-up, enabled states,
// caption, guide, and the commands that write documents or open windows.

#include "platform/text/files.h"
#include "platform/ui/memo_lines.h"
#include "tests/support/fake_services.h"
#include "tests/support/sample_examination.h"
#include "tests/workstation_forms/running_program.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/diag.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/main.h"
#include "workstation/forms/skmutat.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace pellix::test {
namespace {

// Each test starts logged in, and the helpers find the main window's widgets by object name, so a
// renamed widget shows up as a failure naming it.
class MainWindowCommands : public RunningProgram {
protected:
  // ASSERT_NO_FATAL_FAILURE stops the test here if the login failed, before any widget lookup
  // runs.
  void SetUp() override {
    RunningProgram::SetUp();
    ASSERT_NO_FATAL_FAILURE(LogIn());
  }
  // Returns the action with this object name; a missing one is reported with its name and nullptr
  // comes back to the caller.
  QAction* Item(const char* name) {
    auto* item = Main().findChild<QAction*>(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  QToolButton* Button(const char* name) {
    auto* button = Main().findChild<QToolButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  QPlainTextEdit* GuideMemo() { return Main().findChild<QPlainTextEdit*>("Memo1"); }
  // Emits the timer's timeout signal directly, so each call is exactly one blink step with no
  // waiting on the interval.
  void Tick() { QMetaObject::invokeMethod(Main().findChild<QTimer*>("Timer1"), "timeout"); }
};

// One expected menu item: its object name, its caption as UTF-8 bytes, and whether it is shown.
struct ItemSpec {
  const char* name;
  const char* caption;
  bool visible;
};

TEST_F(MainWindowCommands, FiveMenusWithEveryItem) {
  // Menus are listed in menu-bar order and items in their order within each menu; separators are
  // not listed.
  const std::vector<std::pair<const char*, std::vector<ItemSpec>>> menus = {
      {"&fájlműveletek",
       {{"jPellix1", "új Pellix", true},
        {"megyit1", "megyitás", true},
        {"nyomtatsWinWorddel1", "nyomtatás WinWord-del", true},
        {"ACoutput1", "AC output", true},
        {"VeluneQELoutput1", "Velune QEL output", true},
        {"erssgekgyengesgek1", "erősségek, gyengeségek", true},
        {"HTMLnyomtatsa1", "HTML nyomtatása", true},
        {"wizfilementse1", "wizfile mentése", false},
        {"kilp1", "kilép", true}}},
      {"&vizsgálat",
       {{"szemlyiadatok1", "személyi adatok", true},
        {"vizsglatVSZagpeltt1", "vizsgálat (VSZ. a gép előtt)", true},
        {"vizsglatfzetbl1", "vizsgálat (füzetből)", true},
        {"uttesztmegnemvlaszoltkrdsekptlsa1", "utóteszt (meg nem válaszolt kérdések pótlása)", true},
        {"profilsklkegyttjrsok1", "profil, skálák, együttjárások", true},
        {"mutasdasklaitemeket1", "mutasd a skálaitem-eket!", true},
        {"vlemnymegrsa1", "vélemény megírása", true},
        {"keresrobot1", "keresőrobot", true},
        {"noteszcsakolvassra1", "notesz (csak olvasásra)", true},
        {"noteszszerkesztse1", "notesz szerkesztése", true},
        {"BraskoOlvikkrse1", "Brasko Olvik kérése", false}}},
      {"&statisztika",
       {{"aktulisjkvcsatolsa1", "aktuális jkv. csatolása", true},
        {"rgijkvekcsoportoscsatolsa1", "régi jkv-ek csoportos csatolása", true}}},
      {"&beállítások", {{"jelszo", "jelszó", true}, {"standardvlasztsa1", "standard választása", true}}},
      {"&súgó",
       {{"AzegyesJUBsklkjelentse1", "Az egyes JUB-skálák jelentése", true},
        {"tmutataJUBprofilrtelmezshez1", "Útmutató a JUB-profil értelmezéséhez", true},
        {"aprogramnvjegye1", "a program névjegye", true}}},
  };
  // The menu bar must hold exactly as many menus as the table, five here.
  const QList<QAction*> bar = Main().menuBar()->actions();
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus.size()));
  for (std::size_t m = 0; m < menus.size(); ++m) {
    EXPECT_EQ(bar[m]->text(), QString::fromUtf8(menus[m].first));
    std::vector<ItemSpec> found;
    for (QAction* item : bar[m]->menu()->actions()) {
      // Separators are skipped, so they neither count as items nor shift the order.
      if (item->isSeparator())
        continue;
      // No menu item may carry a keyboard shortcut.
      EXPECT_TRUE(item->shortcut().isEmpty()) << item->objectName().toStdString();
      // found grows by one per non-separator item, so found.size() - 1 is that item's position;
      // for example the third real item is compared with menus[m].second[2].
      found.push_back({nullptr, nullptr, item->isVisible()});
      const auto& want = menus[m].second[found.size() - 1];
      EXPECT_EQ(item->objectName(), want.name);
      EXPECT_EQ(item->text(), QString::fromUtf8(want.caption));
      EXPECT_EQ(item->isVisible(), want.visible) << want.name;
    }
    // Catches a menu that has fewer items than the table lists.
    EXPECT_EQ(found.size(), menus[m].second.size()) << menus[m].first;
  }
}

TEST_F(MainWindowCommands, TwelveToolButtonsFromLeftToRight) {
  struct ButtonSpec {
    const char* name;
    const char* caption;
    const char* hint;
  };
  const ButtonSpec expected[] = {
      {"SpeedButton11", "", "Pellix varázsló"},
      {"SpeedButton1", "új Pellix", "új Pellix vizsgálatot kezdeményez"},
      {"SpeedButton4", "megnyit", "megnyit egy vizsgálati jkv.-t az archívumból"},
      {"SpeedButton9", "k-robot", "szakirodalom összegyűjtése"},
      {"SpeedButton10", "szerkeszt", "Jkv szerkesztése WinWord-del"},
      {"SpeedButton5", "HTML", "Jkv nyomtatása internet böngészővel"},
      {"SpeedButton12", "V1..V6", ""},
      {"SpeedButton2", "szem. adat", "kitölti a személyi adatokat"},
      {"SpeedButton3", "vizsg.", "beviszi a válaszokat"},
      {"SpeedButton6", "profillap", "megnézi a kész profillapot"},
      {"SpeedButton7", "vélemény", "megírja az összefoglaló véleményt"},
      {"SpeedButton8", "notesz", "kiszámolt skálaértékek"},
  };
  // Starting at -1 lets a first button at x = 0 pass; each later button must sit strictly to the
  // right of the one before it.
  int left = -1;
  for (const auto& want : expected) {
    QToolButton* button = Button(want.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8(want.caption));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(want.hint));
    EXPECT_GT(button->x(), left) << want.name;
    left = button->x();
  }
}

// Eight buttons wait for the personal-data dialog; the four examination-mode items stay disabled
// even after that, until EnableExaminationCommands.
TEST_F(MainWindowCommands, EnabledStatesFollowThePersonalDataDialog) {
  const char* const waiting[] = {"SpeedButton9", "SpeedButton10", "SpeedButton2", "SpeedButton3",
                                 "SpeedButton5", "SpeedButton6",  "SpeedButton7", "SpeedButton8"};
  const char* const modes[] = {"vizsglatVSZagpeltt1", "vizsglatfzetbl1", "VSZagpeltt1", "fzetbl1"};
  for (const char* name : waiting)
    EXPECT_FALSE(Button(name)->isEnabled()) << name;
  for (const char* name : modes)
    EXPECT_FALSE(Item(name)->isEnabled()) << name;
  for (const char* name : {"SpeedButton11", "SpeedButton1", "SpeedButton4", "SpeedButton12"})
    EXPECT_TRUE(Button(name)->isEnabled()) << name;
  // Every other menu item works right after the login.
  EXPECT_TRUE(Item("HTMLnyomtatsa1")->isEnabled());
  EXPECT_TRUE(Item("utteszt1")->isEnabled());

  // Enabling the personal-data buttons must not yet enable the mode items, which the loop below
  // checks.
  Main().EnablePersonalDataButtons();
  for (const char* name : waiting)
    EXPECT_TRUE(Button(name)->isEnabled()) << name;
  for (const char* name : modes)
    EXPECT_FALSE(Item(name)->isEnabled()) << name;
  Main().EnableExaminationCommands();
  for (const char* name : modes)
    EXPECT_TRUE(Item(name)->isEnabled()) << name;
}

// The buttons act as one exclusive group: clicking the checked button again leaves it checked, and
// clicking another unchecks the first.
TEST_F(MainWindowCommands, TheButtonClickedLastStaysPressed) {
  Main().EnablePersonalDataButtons();
  QTest::mouseClick(Button("SpeedButton12"), Qt::LeftButton);
  EXPECT_TRUE(Button("SpeedButton12")->isChecked());
  QTest::mouseClick(Button("SpeedButton12"), Qt::LeftButton);
  EXPECT_TRUE(Button("SpeedButton12")->isChecked());
  QTest::mouseClick(Button("SpeedButton3"), Qt::LeftButton);
  EXPECT_TRUE(Button("SpeedButton3")->isChecked());
  EXPECT_FALSE(Button("SpeedButton12")->isChecked());
  // The guide button is in a group of its own.
  QTest::mouseClick(Button("SpeedButton11"), Qt::LeftButton);
  EXPECT_TRUE(Button("SpeedButton11")->isChecked());
  EXPECT_TRUE(Button("SpeedButton3")->isChecked());
  // Closes every pop-up left open by the clicks, one at a time until none is active.
  for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
    popup->close();
}

// The pop-up is placed with the button's coordinates inside the tool bar used as if they were
// screen coordinates.
TEST_F(MainWindowCommands, ThePopUpOpensAtTheButtonsPlaceInTheToolBarTakenAsAScreenPoint) {
  Main().EnableExaminationCommands();
  QToolButton* button = Button("SpeedButton3");
  QTest::mouseClick(button, Qt::LeftButton);
  auto* popup = Main().findChild<QMenu*>("PopupMenu2");
  ASSERT_TRUE(popup->isVisible());
  // The button's left edge, and its bottom edge plus 20, within the tool bar.
  EXPECT_EQ(popup->pos(), QPoint(button->x(), button->y() + button->height() + 20));
  // Confirms the point is not the button's bottom-left corner mapped to global coordinates.
  EXPECT_NE(popup->pos(), button->mapToGlobal(QPoint(0, button->height())));
  QStringList captions;
  for (QAction* item : popup->actions())
    captions << item->text();
  EXPECT_EQ(captions, (QStringList{"VSZ. a gép előtt", "füzetből", "utóteszt"}));
  popup->close();
}

// The caption is the program name, the examination code, the examinee's name, the age and the sex
// word.
TEST_F(MainWindowCommands, TheCaptionNamesTheExamination) {
  install.session.Exam = SampleExamination();
  Main().SetExamCaption();
  EXPECT_EQ(Main().windowTitle(), "Quorlith Pellix for Win >> ABC12: Minta Anna, 34 éves nő");
  install.session.Exam.IsMale = true;
  Main().SetExamCaption();
  EXPECT_EQ(Main().windowTitle(), "Quorlith Pellix for Win >> ABC12: Minta Anna, 34 éves férfi");
  // A forged name of a megabyte: the title bar shows its first 255 characters.
  install.session.Exam.ExamineeName = std::string(1u << 20, 'N');
  Main().SetExamCaption();
  EXPECT_EQ(Main().windowTitle(), QString::fromStdString("Quorlith Pellix for Win >> ABC12: " +
                                                         std::string(255, 'N') + "..., 34 éves férfi"));
}

// Clicking the guide button starts at step 1 and shows h_wiz_1.txt line for line in the guide
// memo.
TEST_F(MainWindowCommands, TheGuideButtonTheStepTextsAndTheBlinking) {
  QToolButton* guide = Button("SpeedButton11");
  QTest::mouseClick(guide, Qt::LeftButton);
  EXPECT_EQ(install.session.WizardStep, 1);
  EXPECT_TRUE(guide->isChecked());
  EXPECT_FALSE(GuideMemo()->isHidden());
  EXPECT_EQ(ui::MemoLines(*GuideMemo()), ReadTextLines(install.program / "help/h_wiz_1.txt"));

  // At step 1 the first tick blanks SpeedButton1's caption and the second restores it.
  Tick();
  EXPECT_EQ(Button("SpeedButton1")->text(), "");
  Tick();
  EXPECT_EQ(Button("SpeedButton1")->text(), "új Pellix");

  // The hand-over window's "bezár" ends the guide but leaves the button's look.
  install.session.WizardStep = 7;
  Tick();
  EXPECT_EQ(Button("SpeedButton5")->text(), "");
  EXPECT_EQ(Button("SpeedButton10")->text(), "");
  // The hand-over window's close event sets the step to 0 and hides the memo, while the guide
  // button stays checked.
  Main().ApplyGuideEvent(GuideEvent::HandOverWindowClosed);
  EXPECT_EQ(install.session.WizardStep, 0);
  EXPECT_TRUE(GuideMemo()->isHidden());
  EXPECT_TRUE(guide->isChecked());
  // After the guide ends, one more tick restores the captions that a blink had blanked.
  Tick();
  EXPECT_EQ(Button("SpeedButton5")->text(), "HTML");
  EXPECT_EQ(Button("SpeedButton10")->text(), "szerkeszt");
  // One click starts the guide again at step 1 and leaves the button pressed.
  QTest::mouseClick(guide, Qt::LeftButton);
  EXPECT_EQ(install.session.WizardStep, 1);
  EXPECT_TRUE(guide->isChecked());
  // A second click turns the guide off and unchecks the button.
  QTest::mouseClick(guide, Qt::LeftButton);
  EXPECT_EQ(install.session.WizardStep, 0);
  EXPECT_FALSE(guide->isChecked());
  EXPECT_TRUE(GuideMemo()->isHidden());
}

// The guide's timer wakes the program only while a caption blinks or waits
// to be restored, and only while the main window is shown.
TEST_F(MainWindowCommands, TheGuidesTimerRunsOnlyWhileACaptionBlinksOrWaitsToBeRestored) {
  // The timer runs only while the guide is on and the main window is shown.
  auto* timer = Main().findChild<QTimer*>("Timer1");
  QToolButton* guide = Button("SpeedButton11");
  EXPECT_FALSE(timer->isActive()); // the guide is off
  QTest::mouseClick(guide, Qt::LeftButton);
  EXPECT_TRUE(timer->isActive());
  Main().hide(); // a test at the computer
  EXPECT_FALSE(timer->isActive());
  Main().show();
  EXPECT_TRUE(timer->isActive());
  Tick();
  EXPECT_EQ(Button("SpeedButton1")->text(), "");
  // Turning the guide off while a caption is blank keeps the timer running so the caption can be
  // restored.
  QTest::mouseClick(guide, Qt::LeftButton); // off, with the caption blank
  EXPECT_TRUE(timer->isActive());
  Tick();
  EXPECT_EQ(Button("SpeedButton1")->text(), "új Pellix");
  // After the restoring tick, processing events lets the timer stop.
  QApplication::processEvents();
  EXPECT_FALSE(timer->isActive());
}

// Without h_wiz_5.txt, moving from step 4 to 5 shows an empty memo and creates the file empty.
TEST_F(MainWindowCommands, TheHiddenItemSavesTheGuideText) {
  std::remove((install.program / "help/h_wiz_5.txt").c_str());
  QTest::mouseClick(Button("SpeedButton11"), Qt::LeftButton);
  install.session.WizardStep = 4;
  Main().ApplyGuideEvent(GuideEvent::DiagramClosed);
  EXPECT_EQ(install.session.WizardStep, 5);
  EXPECT_TRUE(GuideMemo()->toPlainText().isEmpty());
  EXPECT_EQ(install.program.Read("help/h_wiz_5.txt"), "");
  GuideMemo()->setPlainText("saját szöveg");
  // The hidden item writes the memo's text to the current step's file as single-byte text ending
  // in CR LF.
  Item("wizfilementse1")->trigger();
  EXPECT_EQ(install.program.Read("help/h_wiz_5.txt"), "saj\xE1t sz\xF6veg\r\n");
}

// Right after the login the examination code is empty, so the document is html/.htm; scoring also
// writes stat/_sum.dat, the document is opened through the shell, and the guide ends.
TEST_F(MainWindowCommands, HtmlRightAfterTheLoginScoresWritesAndOpens) {
  install.session.WizardStep = 7;
  Item("HTMLnyomtatsa1")->trigger();
  const std::string document = install.program / "html/.htm";
  EXPECT_TRUE(FileExists(document));
  EXPECT_EQ(Fakes().shellOpened, QStringList{QString::fromStdString(document)});
  EXPECT_TRUE(FileExists(install.program / "stat/_sum.dat"));
  EXPECT_EQ(install.session.WizardStep, 0);
  EXPECT_FALSE(Button("SpeedButton11")->isChecked());
}

// Without skala.txt the scoring fails: no document, nothing opened, and the guide stays at step 7.
TEST_F(MainWindowCommands, HtmlWritesNoDocumentWhenTheScoringFails) {
  std::remove((install.program / "skala.txt").c_str());
  install.session.WizardStep = 7;
  Item("HTMLnyomtatsa1")->trigger();
  EXPECT_FALSE(FileExists(install.program / "html/.htm"));
  EXPECT_TRUE(Fakes().shellOpened.isEmpty());
  EXPECT_EQ(install.session.WizardStep, 7);
}

// Both outputs use the scores computed earlier: answering every item true changes no T score and
// writes no _sum.dat.
TEST_F(MainWindowCommands, TheOtherOutputsUseTheScoresAsLastComputed) {
  install.session.Exam.ExamCode = "KV01";
  install.session.Exam.Answers.fill(kTrue);
  const ScoreSet before = install.session.Scores;
  Item("VeluneQELoutput1")->trigger();
  Item("ACoutput1")->trigger();
  EXPECT_EQ(install.session.Scores.TScores, before.TScores);
  EXPECT_FALSE(FileExists(install.program / "stat/_sum.dat"));
  // Each output is named by the examination code inside its own folder, and the two are opened in
  // the order triggered.
  EXPECT_EQ(Fakes().shellOpened, (QStringList{QString::fromStdString(install.program / "velune/KV01.htm"),
                                              QString::fromStdString(install.program / "AC/KV01.htm")}));
}

// Edits in the large help window are never saved, so reopening it shows the file's first line
// again.
TEST_F(MainWindowCommands, LargeHelpTexts) {
  Item("AzegyesJUBsklkjelentse1")->trigger();
  QWidget* help = Main().findChild<QWidget*>("NagyHelpForm");
  ASSERT_NE(help, nullptr);
  const std::string path = install.program / "help/h_jubsk.txt";
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), QString::fromStdString("Pellix súgó: " + path));
  auto* memo = help->findChild<QPlainTextEdit*>("Memo1");
  EXPECT_EQ(memo->toPlainText().split('\n').first().toStdString(), ReadTextLines(path).front());
  memo->setPlainText("edited");
  help->close();
  Item("AzegyesJUBsklkjelentse1")->trigger(); // nothing was saved: the file again
  EXPECT_EQ(memo->toPlainText().split('\n').first().toStdString(), ReadTextLines(path).front());
  help->close();

  // With the file removed, the window stays hidden and a message box starting "File not found" is
  // shown.
  std::remove((install.program / "help/h_utmut.txt").c_str());
  Item("tmutataJUBprofilrtelmezshez1")->trigger();
  EXPECT_FALSE(help->isVisible());
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.startsWith("File not found"));
}

// Each command opens exactly its own modal window; the record is cleared before each command so
// windows from earlier ones do not count.
TEST_F(MainWindowCommands, CommandsThatOpenTheirWindowsModally) {
  const std::pair<const char*, const char*> commands[] = {
      {"jelszo", "PwForm"},
      {"standardvlasztsa1", "StandValForm"},
      {"aprogramnvjegye1", "AboutForm"},
      {"erssgekgyengesgek1", "VeluneKiegForm"},
  };
  for (const auto& [item, window] : commands) {
    Fakes().modalWindows.clear();
    Item(item)->trigger();
    EXPECT_EQ(Fakes().modalWindows, QStringList{window}) << item;
  }
}

// The diagram window opens without being modal and writes aktualis/Akt_Di_3.bmp.
TEST_F(MainWindowCommands, TheDiagramWindowOpensWithoutWaitingAndItsCloseMovesTheGuide) {
  QTest::mouseClick(Button("SpeedButton11"), Qt::LeftButton);
  install.session.WizardStep = 4;
  TDiagForm& diagrams = *Windows().DiagForm;
  Item("profilsklkegyttjrsok1")->trigger();
  EXPECT_TRUE(diagrams.isVisible());
  EXPECT_FALSE(diagrams.isModal());
  EXPECT_TRUE(Fakes().modalWindows.isEmpty());
  EXPECT_TRUE(FileExists(install.program / "aktualis/Akt_Di_3.bmp"));
  // A pressed page 1 bar chooses its scale in the hidden scale-items viewer;
  // "kérdéslisták" shows the viewer.
  TSkMutatForm& viewer = *Windows().SkMutatForm;
  ASSERT_FALSE(viewer.isVisible());
  // Pressing the page 1 bar Shape25 selects the Sc scale in the viewer while the viewer stays
  // hidden; its first true item reads "Sc - igaz".
  QTest::mousePress(diagrams.findChild<QWidget*>("Shape25"), Qt::LeftButton); // Sc
  auto* trueItems = viewer.findChild<QListWidget*>("igenBox");
  ASSERT_GT(trueItems->count(), 0);
  EXPECT_EQ(trueItems->item(0)->text(), "Sc - igaz");
  // BitBtn1 then shows the viewer, also without a modal window.
  QTest::mouseClick(diagrams.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_TRUE(Fakes().modalWindows.isEmpty());
  // Closing the diagrams acts as the diagram-closed step, moving the guide from 4 to 5 and loading
  // h_wiz_5.txt.
  diagrams.close();
  // The close moved the guide from step 4 and showed the new text.
  EXPECT_EQ(install.session.WizardStep, 5);
  EXPECT_EQ(ui::MemoLines(*GuideMemo()), ReadTextLines(install.program / "help/h_wiz_5.txt"));
}

// The exit item hides the main window.
TEST_F(MainWindowCommands, ExitClosesTheMainWindow) {
  Item("kilp1")->trigger();
  EXPECT_FALSE(Main().isVisible());
}

} // namespace
} // namespace pellix::test
