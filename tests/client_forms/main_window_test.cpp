// The client's start-up and main window: the windows, the menus' short cuts,
// the new-examination reset with its work files, and the three test modes.

#include "client/forms/k_bevitel.h"
#include "client/forms/k_main.h"
#include "client/forms/k_szemadat.h"
#include "platform/ui/placement.h"
#include "shared/hatter.h"
#include "shared/utoteszt.h"
#include "tests/client_forms/running_client.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include <filesystem>

namespace pellix::client::test {
namespace {

using MainWindow = RunningClient;

TEST_F(MainWindow, StartsWithEveryWindowAndTheClientsCaption) {
  const ClientForms& f = F();
  // Casting to const void* lets pointers of different form types share one list.
  for (const void* window :
       {static_cast<const void*>(f.BevitelForm), static_cast<const void*>(f.BevHelpForm),
        static_cast<const void*>(f.InstrukForm), static_cast<const void*>(f.FigyForm),
        static_cast<const void*>(f.SzemAd), static_cast<const void*>(f.HatterForm),
        static_cast<const void*>(f.ProgHibaForm), static_cast<const void*>(f.HelpForm),
        static_cast<const void*>(f.KodKellForm), static_cast<const void*>(f.AboutForm),
        static_cast<const void*>(f.BefejezForm), static_cast<const void*>(f.UtotesztForm),
        static_cast<const void*>(f.InternetForm)})
    EXPECT_NE(window, nullptr);
  EXPECT_EQ(Main().windowTitle(), QStringLiteral("Quorlith Pellix for Win, nem számoló kliensprogram"));
  EXPECT_TRUE(Fakes().boxes.empty()); // the sample installation's setting is read without a word
  EXPECT_EQ(session.Exam.ExamCode, "");
  // Start values: an empty code, schooling 0 and age 30.
  EXPECT_EQ(session.Exam.Schooling, 0);
  EXPECT_EQ(session.Exam.Age, 30);
}

TEST_F(MainWindow, MenuItemsCarryTheirShortCutsAndOpeningDoesNothing) {
  const std::pair<const char*, QKeySequence> shortcuts[] = {
      {"jPellix1", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"megyit1", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"szemlyiadatok1", QKeySequence(Qt::CTRL | Qt::Key_A)},
      {"vizsglatVSZagpeltt1", QKeySequence(Qt::CTRL | Qt::Key_G)},
      {"vizsglatfzetbl1", QKeySequence(Qt::CTRL | Qt::Key_F)},
      {"kilp1", QKeySequence()}};
  for (const auto& [name, keys] : shortcuts)
    EXPECT_EQ(Item(name)->shortcut(), keys) << name;
  // megyit1 opens no window and shows no box.
  Run("megyit1");
  EXPECT_TRUE(Fakes().modalWindows.isEmpty());
  EXPECT_TRUE(Fakes().boxes.empty());
}

TEST_F(MainWindow, UnMaximisedItTakesItsNormalBoundsWithItsFrameAtTheTopLeft) {
  ui::ShowMaximized(Main());
  Settle();
  ASSERT_TRUE(Main().isMaximized());
  Main().showNormal();
  Settle();
  // After maximising and restoring, the frame sits at (1, 1) with size 416 × 82.
  EXPECT_EQ(Main().frameGeometry(), QRect(1, 1, 416, 82));
}

TEST_F(MainWindow, ThePopUpOpensAtTheButtonsPlaceInTheToolStripTakenAsAScreenPoint) {
  auto* button = FindChild<QToolButton>(Main(), "SpeedButton3");
  button->click();
  auto* popup = FindChild<QMenu>(Main(), "PopupMenu2");
  ASSERT_TRUE(popup->isVisible());
  // The button's coordinates inside the tool strip are used directly as a screen point, plus its
  // height and 20. A button at (40, 2) with height 22 opens the popup at (40, 44).
  EXPECT_EQ(popup->pos(), QPoint(button->x(), button->y() + button->height() + 20));
  popup->close();
}

TEST_F(MainWindow, PersonalDataBeforeAnyNewExaminationShowsTheStartValuesAndKeepsSchoolingZero) {
  onModal["SzemAd"] = [this](QDialog& dialog) {
    EXPECT_EQ(FindChild<QLineEdit>(dialog, "Edit1")->text(), QString());
    EXPECT_EQ(FindChild<QLineEdit>(dialog, "Edit2")->text(), QString());
    EXPECT_EQ(FindChild<QLineEdit>(dialog, "SpinEdit1")->text(), QStringLiteral("30"));
    EXPECT_TRUE(FindChild<QRadioButton>(dialog, "RadioButton1")->isChecked());
    // No ComboBox3 entry is selected before the first new examination.
    EXPECT_EQ(FindChild<QComboBox>(dialog, "ComboBox3")->currentIndex(), -1);
    EXPECT_EQ(FindChild<QLabel>(dialog, "Label1")->text(), QStringLiteral("elvégzett osztály: 0"));
    AnswerPersonalData(dialog, QStringLiteral("K1"));
  };
  Run("szemlyiadatok1");
  EXPECT_EQ(ModalCount(QStringLiteral("SzemAd")), 1);
  EXPECT_EQ(session.Exam.ExamCode, "K1");
  EXPECT_EQ(session.Exam.Schooling, 0);
  // The caption carries the code and age once the dialog is answered.
  EXPECT_EQ(Main().windowTitle(), QStringLiteral("Quorlith Pellix for Win >> K1: , 30 éves férfi"));
}

TEST_F(MainWindow, NewExaminationResetsTheAnswersAndStartsTheWorkFilesOfTheWorkingFolder) {
  session.Exam.Answers.fill(1);
  session.CurrentItem = 77;
  NewExamination(QStringLiteral("Kód7"));
  // The reset clears every answer, puts item 1 on screen, names the examinee "Anonim" and sets
  // schooling to 8.
  EXPECT_TRUE(NoAnswersYet(session.Exam));
  EXPECT_EQ(session.CurrentItem, 1);
  EXPECT_EQ(session.Exam.ExamineeName, "Anonim");
  EXPECT_EQ(session.Exam.Schooling, 8);
  // Row 299 of Memo2 lists item 300 as '3'.
  EXPECT_EQ(FindChild<QListWidget>(*F().BevitelForm, "Memo2")->item(299)->text(), QStringLiteral("300: 3"));
  // The work files hold the code in Latin-1, with ó as byte 0xF3. The literal is split after \xF3
  // because a hex escape would otherwise also swallow the following "d7".
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), "notesz: K\xF3"
                                                "d7\r\r\n");
  EXPECT_EQ(folder.Read("aktualis/velem.txt"), "v\xE9lem\xE9ny: K\xF3"
                                               "d7\r\r\n");

  // "mégse" right after the reset: an empty code.
  onModal["SzemAd"] = [](QDialog& dialog) { Click(dialog, "BitBtn7"); };
  Run("jPellix1");
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), "notesz: \r\r\n");
}

TEST_F(MainWindow, AWorkFolderThatCannotBeWrittenIsShownAndTheResetStays) {
  std::filesystem::remove_all(folder / "aktualis");
  // With aktualis removed, one box names notesz.txt, and velem.txt is not written. The new code is
  // still kept.
  NewExamination(QStringLiteral("ABC"));
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.contains(QStringLiteral("aktualis/notesz.txt")));
  EXPECT_EQ(session.Exam.ExamCode, "ABC");
  EXPECT_FALSE(folder.Exists("aktualis/velem.txt"));
}

TEST_F(MainWindow, TheThreeTestModesShowTheBackgroundAndTheAnswerWindow) {
  NewExamination(QStringLiteral("M"));
  bool mainShown = true;
  bool backgroundShown = false;
  // Records whether the main and background windows are visible while the answer window is open,
  // then leaves with Shift+Q.
  onModal["BevitelForm"] = [&](QDialog& answers) {
    mainShown = Main().isVisible();
    backgroundShown = F().HatterForm->isVisible();
    Key(answers, Qt::Key_Q, Qt::ShiftModifier);
  };
  // Both VSZ items hide the main window during the test and show it again afterwards, with the
  // background hidden.
  for (const char* item : {"vizsglatVSZagpeltt1", "VSZagpeltt1"}) {
    Run(item);
    EXPECT_FALSE(session.BookletMode) << item;
    EXPECT_FALSE(mainShown) << item;
    EXPECT_TRUE(backgroundShown) << item;
    EXPECT_TRUE(Main().isVisible()) << item;
    EXPECT_FALSE(F().HatterForm->isVisible()) << item;
  }
  // Both booklet items keep the main window visible during the test.
  for (const char* item : {"vizsglatfzetbl1", "fzetbl1"}) {
    Run(item);
    EXPECT_TRUE(session.BookletMode) << item;
    EXPECT_TRUE(mainShown) << item;
    EXPECT_TRUE(backgroundShown) << item;
  }
  // Four modal runs of the answer window, one for each item.
  EXPECT_EQ(ModalCount(QStringLiteral("BevitelForm")), 4);

  // The post-test: nothing modal; the post-test window stays after the close.
  Run("utteszt1");
  EXPECT_TRUE(session.BookletMode);
  EXPECT_TRUE(F().BevitelForm->isVisible());
  EXPECT_TRUE(F().UtotesztForm->isVisible());
  EXPECT_TRUE(F().HatterForm->isVisible());
  Key(*F().BevitelForm, Qt::Key_Q, Qt::ShiftModifier);
  EXPECT_FALSE(F().BevitelForm->isVisible());
  EXPECT_TRUE(F().UtotesztForm->isVisible());
  EXPECT_EQ(ModalCount(QStringLiteral("BevitelForm")), 4);
}

TEST_F(MainWindow, StartUpRemovesTheTemporaryFilesOfCrashedSaves) {
  // Started in another folder: its aktualis/ is cleared too.
  pellix::test::TempFolder work;
  // Left-over save copies in the data folder's root and its archivum.
  const std::string left[] = {"archivum/.pellix-AbC123", "archivum/.pellix-save-2147483600-x9Y8z7",
                              ".pellix-save-2147483601-Q1w2E3"};
  for (const std::string& name : left)
    folder.Write(name, "a copy of a record");
  work.Write("aktualis/.pellix-save-2147483602-R4t5Y6", "notesz: ");
  work.Write("aktualis/notesz.txt", "notesz: ");
  std::filesystem::current_path(work.path());
  ClientSession second;
  second.Folder = folder.path();
  // Building the windows removes the save copies from the data folder and from the working
  // folder's aktualis. Ordinary files such as notesz.txt and szolgaltato.cfg stay.
  ClientWindows windows(second);
  for (const std::string& name : left)
    EXPECT_FALSE(folder.Exists(name)) << name;
  EXPECT_FALSE(work.Exists("aktualis/.pellix-save-2147483602-R4t5Y6"));
  EXPECT_TRUE(work.Exists("aktualis/notesz.txt"));
  EXPECT_TRUE(folder.Exists("szolgaltato.cfg"));
}

} // namespace
} // namespace pellix::client::test
