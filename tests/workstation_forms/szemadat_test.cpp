// The personal-data dialog driven as the examiner drives it: the code check at
// every change, the mark, the age limits, the overwrite and code-required
// warnings, and what closing stores, writes and moves on.

#include "workstation/forms/szemadat.h"

#include "platform/ui/shape.h"
#include "platform/ui/spin_edit.h"
#include "tests/support/current_folder.h"
#include "tests/support/fake_services.h"
#include "tests/support/golden.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/help.h"
#include "workstation/forms/kalend.h"
#include "workstation/forms/kodkell.h"
#include "workstation/forms/overwrite.h"
#include "workstation/forms/vv_lista.h"
#include "workstation/model/session.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using pellix::test::Fakes;

// The fixture builds a temporary program folder holding empty aktualis and help folders and an
// empty archived record archivum/kv01.jb3. It points the session at that folder, registers every
// form in the Forms table and connects them, so each test drives the dialog against real sibling
// windows and the fake services.
class SzemAdTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The reset comes first so that boxes, modal-window names and an onModal callback left by a
    // previous test cannot show up in this test's checks.
    Fakes().Reset();
    folder.MakeFolder("aktualis");
    folder.MakeFolder("help");
    // Later tests rely on this file: the code KV01 counts as an archived record (CodeExists) only
    // because it exists.
    folder.Write("archivum/kv01.jb3", "");
    session.ProgramFolder = folder.path();
    forms.SzemAd = &szemAd;
    forms.KodKellForm = &kodKell;
    forms.OverWriteForm = &overWrite;
    forms.KalendForm = &kalend;
    forms.VV_lista = &vvLista;
    forms.HelpForm = &help;
    // The connections are made only after every window pointer has been stored in forms.
    pellix::ConnectWindows(forms);
  }

  // The search runs inside the given widget, or inside the dialog when none is given.
  template <typename T> T* Find(const char* name, QWidget* in = nullptr) {
    return pellix::test::FindChild<T>(in ? *in : szemAd, name);
  }
  QLineEdit* Code() { return Find<QLineEdit>("Edit1"); }
  pellix::ui::SpinEdit* Age() { return Find<pellix::ui::SpinEdit>("SpinEdit1"); }
  QStringList BoxTexts() const {
    QStringList texts;
    for (const auto& box : Fakes().boxes)
      texts << box.text;
    return texts;
  }
  // Invoking timeout runs one blink step at once, so a test need not wait for the timer's
  // interval.
  void Tick() { QMetaObject::invokeMethod(Find<QTimer>("Timer1"), "timeout"); }
  // One tick comes first, so the answer reflects the latest code check. Visibility is judged
  // relative to the dialog, not the screen.
  bool MarkShown() {
    Tick();
    return Find<pellix::ui::Shape>("Shape99")->isVisibleTo(&szemAd);
  }
  // Types text key by key, accented letters too (which QTest::keyClicks
  // cannot name).
  static void Type(QWidget* field, const QString& text) {
    // Each character is sent as a press and a release with Key_unknown and the character as its
    // text, so the field reacts to the text alone.
    for (const QChar ch : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(field, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(field, &release);
    }
  }
  // The synthetic focus-out runs the field's leave handling without moving real focus to another
  // widget.
  static void LeaveField(QWidget* field) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
  }
  // The events are processed so that the show and activation handlers have run before a test
  // checks anything.
  void Open() {
    szemAd.show();
    QApplication::processEvents();
  }
  void Press(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }

  pellix::test::TempFolder folder;
  pellix::Session session;
  // Declared before the windows: their connections look windows up here.
  pellix::Forms forms;
  // The windows are built after forms and destroyed before it, because members are destroyed in
  // reverse order.
  TSzemAd szemAd{session};
  TKodKellForm kodKell{session};
  TOverWriteForm overWrite{session};
  TKalendForm kalend{session};
  TVV_lista vvLista{session};
  THelpForm help{session};
  // Closing the dialog enters the program folder.
  pellix::test::CurrentFolderGuard folderGuard;
};

// A space is forbidden: "ab " leaves "AB" and one box whose text ends with the offending
// character, here the space. The exam code already follows each change.
TEST_F(SzemAdTest, TypedLettersTurnToUpperCaseAndAForbiddenCharacterIsCutOff) {
  Open();
  QTest::keyClicks(Code(), "ab ");
  EXPECT_EQ(Code()->text(), "AB");
  EXPECT_EQ(BoxTexts(), QStringList{"tiltott karakter:  "});
  EXPECT_EQ(session.Exam.ExamCode, "AB");

  // The reset clears the first box, so the accented part can check that it produces no box at all.
  Fakes().Reset();
  Code()->clear();
  Type(Code(), QString::fromUtf8("kövér"));
  EXPECT_EQ(Code()->text(), QString::fromUtf8("KÖVÉR"));
  EXPECT_TRUE(Fakes().boxes.empty());

  // í arrives as the forbidden Í.
  Type(Code(), QString::fromUtf8("í"));
  // The forbidden character is dropped and the field keeps what it had before.
  EXPECT_EQ(Code()->text(), QString::fromUtf8("KÖVÉR"));
  EXPECT_EQ(BoxTexts(), QStringList{QString::fromUtf8("tiltott karakter: Í")});
  szemAd.CloseForm();
}

// For "ab#cd" everything from the first forbidden character on is lost, "cd" included. "/etc"
// starts with one, so both the field and the exam code end up empty.
TEST_F(SzemAdTest, PastedCodesKeepTheCharactersBeforeTheFirstForbiddenOne) {
  Open();
  Code()->insert(QStringLiteral("ab#cd"));
  EXPECT_EQ(Code()->text(), "AB");
  EXPECT_EQ(BoxTexts(), QStringList{"tiltott karakter: #"});

  Code()->clear();
  Code()->insert(QStringLiteral("/etc"));
  EXPECT_EQ(Code()->text(), "");
  EXPECT_EQ(session.Exam.ExamCode, "");
  szemAd.CloseForm();
}

// With 260 letters, the field keeps 251 and reports the 255-byte limit. The stored code is cut the
// same way.
TEST_F(SzemAdTest, ACodeTooLongForAFileNameIsCutWhereItStillFits) {
  Open();
  Code()->insert(QString(260, QChar('a')));
  EXPECT_EQ(Code()->text(), QString(251, QChar('A')));
  EXPECT_EQ(BoxTexts(),
            QStringList{QString::fromUtf8("túl hosszú kód: a fájlnév legfeljebb 255 bájt lehet")});
  EXPECT_EQ(session.Exam.ExamCode, std::string(251, 'A'));
  szemAd.CloseForm();
}

// Typing "kv01" matches the archived record even though the field shows upper case.
TEST_F(SzemAdTest, ACodeOfAnArchivedRecordBlinksUntilItChanges) {
  Open();
  EXPECT_FALSE(MarkShown());
  QTest::keyClicks(Code(), "kv01");
  EXPECT_TRUE(szemAd.Flags().CodeExists);
  EXPECT_TRUE(MarkShown());
  // The mark alternates between a yellow circle and a green square.
  auto* mark = Find<pellix::ui::Shape>("Shape99");
  const auto firstKind = mark->kind();
  Tick();
  EXPECT_NE(mark->kind(), firstKind);
  // Only the circle's colour is checked: when the mark is a square, both sides are yellow by
  // construction.
  EXPECT_EQ(mark->kind() == pellix::ui::Shape::Kind::Circle ? mark->brushColor() : QColor(255, 255, 0),
            QColor(255, 255, 0));

  // Appending "2" gives KV012, which no record has, so the flag clears and the next tick hides the
  // mark.
  QTest::keyClicks(Code(), "2");
  EXPECT_FALSE(szemAd.Flags().CodeExists);
  EXPECT_FALSE(MarkShown());
  EXPECT_EQ(session.Exam.ExamCode, "KV012");

  // "kész" with the code of the record: the overwrite warning, then closed.
  QTest::keyClick(Code(), Qt::Key_Backspace);
  EXPECT_TRUE(szemAd.Flags().CodeExists);
  // The overwrite dialog is shown modally. The callback records the code it shows in its own Edit1
  // and then confirms it with its BitBtn1.
  QString warnedCode;
  Fakes().onModal = [&](QDialog& dialog) {
    warnedCode = dialog.findChild<QLineEdit*>("Edit1")->text();
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
  };
  Press("BitBtn1");
  EXPECT_EQ(Fakes().modalWindows, QStringList{"OverWriteForm"});
  EXPECT_EQ(warnedCode, "KV01");
  EXPECT_FALSE(szemAd.isVisible());
  EXPECT_EQ(session.Exam.ExamCode, "KV01");
}

// Typing into the overwrite dialog's edit passes through the dialog's code check. The main field
// becomes KV01B and the existing-code flag drops before the warning is confirmed.
TEST_F(SzemAdTest, TheOverwriteWarningCanChangeTheCodeThroughTheCodeCheck) {
  Open();
  QTest::keyClicks(Code(), "KV01");
  Fakes().onModal = [&](QDialog& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>("Edit1");
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "b");
    EXPECT_EQ(Code()->text(), "KV01B");
    EXPECT_FALSE(szemAd.Flags().CodeExists);
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
  };
  Press("BitBtn1");
  EXPECT_FALSE(szemAd.isVisible());
  EXPECT_EQ(session.Exam.ExamCode, "KV01B");
}

// Esc with an archived record's code still shows the overwrite warning first, then closes.
TEST_F(SzemAdTest, CancellingWithTheCodeOfAnotherRecordWarnsFirst) {
  Open();
  QTest::keyClicks(Code(), "KV01");
  QTest::keyClick(&szemAd, Qt::Key_Escape);
  EXPECT_EQ(Fakes().modalWindows, QStringList{"OverWriteForm"});
  EXPECT_FALSE(szemAd.isVisible());

  // Without such a code, "mégse" closes at once.
  Fakes().Reset();
  // On reopening, the field still holds KV01, taken from the session. End plus X makes KV01X, and
  // the cancel button BitBtn7 keeps the code the check stored.
  Open();
  QTest::keyClick(Code(), Qt::Key_End);
  QTest::keyClicks(Code(), "X");
  Press("BitBtn7");
  EXPECT_TRUE(Fakes().modalWindows.isEmpty());
  EXPECT_FALSE(szemAd.isVisible());
  EXPECT_EQ(session.Exam.ExamCode, "KV01X");
}

// The mark's timer wakes the program only while the shown dialog has a mark
// to show or to hide.
TEST_F(SzemAdTest, TheMarksTimerRunsOnlyWhileTheShownDialogHasAMark) {
  // The timer runs only while the dialog is shown and a mark is on or must be taken down.
  auto* timer = Find<QTimer>("Timer1");
  EXPECT_FALSE(timer->isActive()); // created, not shown
  Open();
  EXPECT_FALSE(timer->isActive()); // no record's code
  QTest::keyClicks(Code(), "KV01");
  EXPECT_TRUE(timer->isActive());
  EXPECT_TRUE(MarkShown());
  QTest::keyClicks(Code(), "X");
  EXPECT_TRUE(timer->isActive()); // the next tick hides the mark
  EXPECT_FALSE(MarkShown());
  // The timer stops once the tick that hid the mark has been processed.
  QApplication::processEvents();
  EXPECT_FALSE(timer->isActive());
  QTest::keyClick(Code(), Qt::Key_Backspace);
  EXPECT_TRUE(timer->isActive());
  szemAd.hide();
  EXPECT_FALSE(timer->isActive());
}

// The code set in the session before showing is displayed upper-cased but is not checked against
// the archive, so no mark appears.
TEST_F(SzemAdTest, ALoadedRecordIsNeverMarkedAtOnce) {
  session.Exam.ExamCode = "kv01";
  session.Exam.ExamineeName = "Minta Anna";
  Open();
  EXPECT_EQ(Code()->text(), "KV01");
  EXPECT_FALSE(szemAd.Flags().CodeExists);
  EXPECT_FALSE(MarkShown());
  // Its own code was not stored by the check; closing stores the field.
  EXPECT_EQ(session.Exam.ExamCode, "kv01");
  szemAd.CloseForm();
  EXPECT_EQ(session.Exam.ExamCode, "KV01");
}

// With an empty code, "kész" shows KodKellForm. The callback sees the warning flag set and the
// mark blinking. Afterwards the flag is cleared, the mark is hidden and the dialog stays open.
TEST_F(SzemAdTest, AnEmptyCodeGetsTheCodeRequiredWarningWhileTheMarkBlinks) {
  Open();
  bool blinkingMeanwhile = false;
  Fakes().onModal = [&](QDialog& dialog) {
    blinkingMeanwhile = szemAd.Flags().CodeWarningShown && MarkShown();
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
  };
  Press("BitBtn1");
  EXPECT_EQ(Fakes().modalWindows, QStringList{"KodKellForm"});
  EXPECT_TRUE(blinkingMeanwhile);
  EXPECT_FALSE(szemAd.Flags().CodeWarningShown);
  EXPECT_FALSE(MarkShown());
  EXPECT_TRUE(szemAd.isVisible());
  szemAd.CloseForm();
}

TEST_F(SzemAdTest, AgeIsLimitedWhenTheFieldIsLeftAndWhenTheDialogCloses) {
  Open();
  struct Case {
    const char* typed;
    const char* shown;
    int age;
  };
  // The limits are 12 and 99, applied when the field is left: 150 gives 99, 5 gives 12, and 45 is
  // kept. Each leave also stores the age in the session.
  for (const Case& c : {Case{"150", "99", 99}, Case{"5", "12", 12}, Case{"45", "45", 45}}) {
    Age()->clear();
    QTest::keyClicks(Age(), c.typed);
    LeaveField(Age());
    EXPECT_EQ(Age()->text(), c.shown) << c.typed;
    EXPECT_EQ(session.Exam.Age, c.age) << c.typed;
  }
  // A text that is no number: the conversion error, the age kept.
  Age()->clear();
  LeaveField(Age());
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Age()->text(), "");
  EXPECT_EQ(session.Exam.Age, 45);
  // Closing with the empty field stores 12, the lower limit, replacing the 45 that the failed
  // conversion had kept.
  szemAd.CloseForm();
  EXPECT_EQ(session.Exam.Age, 12);

  // 150 and Esc at once.
  Open();
  Age()->clear();
  QTest::keyClicks(Age(), "150");
  // Esc straight after typing 150, without leaving the field, still stores the clamped 99, because
  // closing applies the limits too.
  QTest::keyClick(&szemAd, Qt::Key_Escape);
  EXPECT_FALSE(szemAd.isVisible());
  EXPECT_EQ(session.Exam.Age, 99);
}

TEST_F(SzemAdTest, ActivationShowsTheExaminationAndFlagsOnlyRealChanges) {
  session.Exam.ExamCode = "abc12";
  session.Exam.ExamineeName = "Minta Anna";
  session.Exam.IsMale = false;
  session.Exam.Age = 34;
  session.Exam.Schooling = 12;
  session.Exam.ExamDate = "2003.05.12.";
  session.Exam.Examiner = "Minta Béla";
  // Activation fills every field from the session: schooling 12 selects "gimn. IV." and also
  // updates Label1.
  Open();
  EXPECT_EQ(Code()->text(), "ABC12");
  EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), "Minta Anna");
  EXPECT_TRUE(Find<QRadioButton>("RadioButton2")->isChecked());
  EXPECT_EQ(Age()->text(), "34");
  EXPECT_EQ(Find<QComboBox>("ComboBox3")->currentText(), "gimn. IV.");
  EXPECT_EQ(Find<QLabel>("Label1")->text(), QString::fromUtf8("elvégzett osztály: 12"));
  EXPECT_EQ(Find<QLineEdit>("Edit3")->text(), "2003.05.12.");
  EXPECT_EQ(Find<QComboBox>("ComboBox1")->currentText(), QString::fromUtf8("Minta Béla"));
  // Other values than the dialog showed before: changed.
  EXPECT_TRUE(szemAd.Flags().PersonalDataChanged);
  // Closing writes aktualis/szemad.txt, which must match the stored golden copy.
  szemAd.CloseForm();
  EXPECT_TRUE(pellix::test::MatchesGolden(folder.Read("aktualis/szemad.txt"), "personal_data/szemad.txt"));

  // The same examination again: nothing changed.
  Open();
  EXPECT_FALSE(szemAd.Flags().PersonalDataChanged);
  Find<QLineEdit>("Edit3")->setText("2003.05.13.");
  EXPECT_TRUE(szemAd.Flags().PersonalDataChanged);
  EXPECT_EQ(session.Exam.ExamDate, "2003.05.13.");
  szemAd.CloseForm();
}

TEST_F(SzemAdTest, ClosingStoresTheFieldsMovesTheGuideAndEntersTheProgramFolder) {
  // Closing at step 1 moves the guide to step 2.
  session.WizardStep = 1;
  Open();
  QTest::keyClicks(Code(), "a1");
  QTest::keyClicks(Find<QLineEdit>("Edit2"), "Teszt Elek");
  Find<QRadioButton>("RadioButton2")->click();
  // Schooling is stored as the combo index plus one: index 20 gives 21.
  Find<QComboBox>("ComboBox3")->setCurrentIndex(20);
  Find<QComboBox>("ComboBox1")->setEditText("Vizsga Vera");
  Press("BitBtn1");
  EXPECT_FALSE(szemAd.isVisible());
  EXPECT_EQ(session.Exam.ExamCode, "A1");
  EXPECT_EQ(session.Exam.ExamineeName, "Teszt Elek");
  EXPECT_FALSE(session.Exam.IsMale);
  EXPECT_EQ(session.Exam.Schooling, 21);
  EXPECT_EQ(session.Exam.Examiner, "Vizsga Vera");
  EXPECT_EQ(session.WizardStep, 2);
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), folder.path()));

  // At another step the guide stays.
  Open();
  szemAd.CloseForm();
  EXPECT_EQ(session.WizardStep, 2);
}

TEST_F(SzemAdTest, AMissingCurrentWorkFolderIsReportedAndTheDialogStillCloses) {
  // Without aktualis, the file cannot be written there. One box reports this, yet the dialog
  // closes and the code is still stored.
  std::filesystem::remove_all(folder / "aktualis");
  Open();
  QTest::keyClicks(Code(), "A1");
  Press("BitBtn1");
  EXPECT_FALSE(szemAd.isVisible());
  EXPECT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(session.Exam.ExamCode, "A1");
}

TEST_F(SzemAdTest, TheDatePickerWritesTheRecordsDateForm) {
  Open();
  auto* date = Find<QLineEdit>("Edit3");
  auto* calendar = kalend.findChild<QCalendarWidget*>("MonthCalendar1");
  ASSERT_NE(calendar, nullptr);
  // The picker starts on today's date.
  EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
  Fakes().onModal = [&](QDialog& dialog) {
    calendar->setSelectedDate(QDate(2003, 5, 12));
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
  };
  // A click into the empty field opens the picker.
  QTest::mouseClick(date, Qt::LeftButton);
  EXPECT_EQ(Fakes().modalWindows, QStringList{"KalendForm"});
  // The chosen date is written as year.month.day with a closing dot, both to the field and to the
  // session.
  EXPECT_EQ(date->text(), "2003.05.12.");
  EXPECT_EQ(session.Exam.ExamDate, "2003.05.12.");
  // A click into a filled field does not; a double-click does.
  QTest::mouseClick(date, Qt::LeftButton);
  EXPECT_EQ(Fakes().modalWindows.size(), 1);
  Fakes().onModal = [&](QDialog& dialog) {
    calendar->setSelectedDate(QDate(1999, 12, 31));
    // The picker speaks Hungarian; the date it writes keeps its fixed form.
    EXPECT_EQ(calendar->findChild<QToolButton*>("qt_calendar_monthbutton")->text(), "december");
    // Emitting activated, as a double-click on a day would, leaves the picker open; only its
    // BitBtn1 closes it.
    emit calendar->activated(calendar->selectedDate()); // a double-click on the day
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
  };
  QTest::mouseDClick(date, Qt::LeftButton);
  EXPECT_EQ(date->text(), "1999.12.31.");
  szemAd.CloseForm();
}

TEST_F(SzemAdTest, ExaminerListEditorSavesAndTheComboTakesTheListWhenItOpens) {
  // vv.lis holds single-byte text with CRLF line ends, which the editor shows as the accented
  // names in the checks below.
  folder.Write("vv.lis", "Dr. Kert\xe9sz \xc1gnes\r\n");
  Open();
  auto* combo = Find<QComboBox>("ComboBox1");
  combo->setEditText("Valaki");
  Fakes().onModal = [&](QDialog& dialog) {
    auto* memo = dialog.findChild<QPlainTextEdit*>("Memo1");
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("Dr. Kertész Ágnes\n"));
    memo->appendPlainText(QString::fromUtf8("Szőke Benedek"));
    QTest::mouseClick(dialog.findChild<QPushButton*>("kesz"), Qt::LeftButton);
  };
  QTest::mouseClick(Find<QToolButton>("SpeedButton3"), Qt::LeftButton);
  EXPECT_EQ(Fakes().modalWindows, QStringList{"VV_lista"});
  // appendPlainText starts a new block after the trailing newline, so the saved file gains an
  // empty line between the two names.
  EXPECT_EQ(folder.Read("vv.lis"), "Dr. Kert\xe9sz \xc1gnes\r\n\r\nSz\xf5ke Benedek\r\n");

  // The combo reloads the list when its popup opens. The empty line becomes item 1 and the new
  // name item 2, while the typed text stays.
  combo->showPopup();
  combo->hidePopup();
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(2), QString::fromUtf8("Szőke Benedek"));
  EXPECT_EQ(combo->currentText(), "Valaki");
  szemAd.CloseForm();
}

// The editor is left open with an unsaved text. Activating the dialog makes it save the text with
// CRLF and hide.
TEST_F(SzemAdTest, ExaminerListEditorSavesWhenAnotherWindowOfTheProgramIsActivated) {
  vvLista.show();
  QApplication::processEvents();
  vvLista.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&vvLista, 1000));
  vvLista.findChild<QPlainTextEdit*>("Memo1")->setPlainText("Uj Vezeto");
  Open();
  szemAd.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&szemAd, 1000));
  EXPECT_FALSE(vvLista.isVisible());
  EXPECT_EQ(folder.Read("vv.lis"), "Uj Vezeto\r\n");
  szemAd.CloseForm();
}

TEST_F(SzemAdTest, ExaminerListThatCannotBeSavedIsReportedAndTheEditorCloses) {
  // A folder stands where vv.lis should be, so the save fails. Clicking the editor's first push
  // button still closes it and gives one box naming the file.
  folder.MakeFolder("vv.lis"); // a folder in the file's place: the save fails
  vvLista.show();
  QApplication::processEvents();
  QTest::mouseClick(vvLista.findChild<QPushButton*>(), Qt::LeftButton);
  EXPECT_FALSE(vvLista.isVisible());
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_NE(Fakes().boxes[0].text.indexOf("vv.lis"), -1);
}

// SetUp leaves the help folder empty, so h_szemad.txt exists only because pressing BitBtn3 wrote
// it. The caption names its full path.
TEST_F(SzemAdTest, HelpButtonShowsTheDialogsHelpTextModally) {
  Open();
  QString caption;
  Fakes().onModal = [&](QDialog& dialog) { caption = dialog.windowTitle(); };
  Press("BitBtn3");
  EXPECT_EQ(Fakes().modalWindows, QStringList{"HelpForm"});
  EXPECT_EQ(caption,
            QString::fromUtf8("Pellix súgó: ") + QString::fromStdString(folder / "help/h_szemad.txt"));
  EXPECT_TRUE(folder.Exists("help/h_szemad.txt"));
  szemAd.CloseForm();
}

} // namespace
