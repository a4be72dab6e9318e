// The client's personal-data dialog, its code-required warning and its
// two-memo help window.

#include "client/forms/k_main.h"
#include "client/forms/k_szemadat.h"
#include "tests/client_forms/running_client.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

namespace pellix::client::test {
namespace {

using PersonalData = RunningClient;

// Each code in the loop is refused by the dialog. The warning handler notes where the warning
// appears and whether the dialog was hidden while it was shown. The dialog handler then checks
// that the dialog stayed open with the typed text and leaves it with "mégse" (BitBtn7).
TEST_F(PersonalData, ACodeThatCannotNameTheRecordIsRefusedWithTheWarningAndTheCaptionStillSet) {
  for (const QString& code :
       {QString(), QStringLiteral("A\\B"), QStringLiteral("C:X"), QStringLiteral("../X")}) {
    // Clears the modal windows recorded for the previous code, so ModalCount counts only this
    // code's warnings.
    ForgetCalls();
    int closedWhileWarned = 0;
    QPoint warningAt;
    // This handler runs while the personal-data dialog is still open, so closedWhileWarned stays 0
    // only if the dialog is never hidden behind the warning.
    onModal["KodKellForm"] = [&](QDialog& warning) {
      warningAt = warning.pos();
      closedWhileWarned += F().SzemAd->isVisible() ? 0 : 1;
      Click(warning, "BitBtn1");
    };
    onModal["SzemAd"] = [&](QDialog& dialog) {
      // The dialog is placed at a known position so the warning's position can be checked against
      // it. If the dialog stays at (300, 200), the warning is expected at (230, 230).
      dialog.move(300, 200);
      FindChild<QLineEdit>(dialog, "Edit1")->setText(code);
      Click(dialog, "BitBtn1");
      EXPECT_TRUE(dialog.isVisible()) << code.toStdString();
      EXPECT_EQ(FindChild<QLineEdit>(dialog, "Edit1")->text(), code);
      EXPECT_EQ(warningAt, dialog.pos() + QPoint(-70, 30));
      Click(dialog, "BitBtn7");
    };
    // Run triggers the menu item and settles, and both handlers fire inside that call.
    Run("szemlyiadatok1");
    // Exactly one warning is expected per refused code, with no retry or second warning.
    EXPECT_EQ(ModalCount(QStringLiteral("KodKellForm")), 1) << code.toStdString();
    EXPECT_EQ(closedWhileWarned, 0);
    EXPECT_FALSE(F().SzemAd->isVisible());
    // The values taken before the refusal stay in force.
    EXPECT_EQ(session.Exam.ExamCode, code.toStdString());
    // The caption is built from the refused code, an empty name, age 30 and the male form.
    EXPECT_EQ(Main().windowTitle(),
              QStringLiteral("Quorlith Pellix for Win >> ") + code + QStringLiteral(": , 30 éves férfi"));
  }
}

// NewExamination first takes "ELSO" through the dialog. The second opening then changes every
// field and leaves with "mégse".
TEST_F(PersonalData, CancelKeepsTheNameSexAndAgeTakenOnTheWayButNotTheCodeAndSchooling) {
  NewExamination(QStringLiteral("ELSO"));
  onModal["SzemAd"] = [](QDialog& dialog) {
    FindChild<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("MASIK"));
    FindChild<QLineEdit>(dialog, "Edit2")->setText(QStringLiteral("Kiss Éva"));
    FindChild<QRadioButton>(dialog, "RadioButton2")->click();
    // This is the same index that "kész" stores as schooling 13 in the next test. Here it is
    // dropped, so Schooling stays 8.
    FindChild<QComboBox>(dialog, "ComboBox3")->setCurrentIndex(12);
    auto* age = FindChild<QLineEdit>(dialog, "SpinEdit1");
    age->setFocus();
    // The age field keeps focus here, so the out-of-range 150 is handled only when the cancel
    // button takes the focus.
    age->setText(QStringLiteral("150"));
    Click(dialog, "BitBtn7"); // the button takes the focus: the age field is left first
  };
  Run("szemlyiadatok1");
  EXPECT_EQ(session.Exam.ExamCode, "ELSO");
  EXPECT_EQ(session.Exam.ExamineeName, "Kiss Éva");
  EXPECT_FALSE(session.Exam.IsMale);
  // 99 shows that the typed 150 was taken, cut back, when the focus left the age field, even
  // though the dialog was then cancelled.
  EXPECT_EQ(session.Exam.Age, 99);
  EXPECT_EQ(session.Exam.Schooling, 8);
  // Leaving the dialog with "mégse" raises AbortFlag.
  EXPECT_TRUE(session.AbortFlag);
}

// With the age field emptied, the stored age becomes 12. Schooling index 12 is stored as 13.
TEST_F(PersonalData, DoneTakesEveryFieldAndAnAgeFieldWithoutANumberAsTwelve) {
  onModal["SzemAd"] = [this](QDialog& dialog) {
    FindChild<QLineEdit>(dialog, "SpinEdit1")->setText(QString());
    FindChild<QComboBox>(dialog, "ComboBox3")->setCurrentIndex(12);
    // "kód-1" is accepted, so the first click of "kész" closes the dialog and the helper's "mégse"
    // click is skipped.
    AnswerPersonalData(dialog, QStringLiteral("kód-1"));
  };
  Run("szemlyiadatok1");
  EXPECT_EQ(session.Exam.ExamCode, "kód-1");
  EXPECT_EQ(session.Exam.Age, 12);
  EXPECT_EQ(session.Exam.Schooling, 13);
  EXPECT_FALSE(session.AbortFlag);
  EXPECT_EQ(Main().windowTitle(), QStringLiteral("Quorlith Pellix for Win >> kód-1: , 12 éves férfi"));
}

// The help window opens three times from the dialog's BitBtn3. Memo1 shows help/szemad.txt, and
// Memo2 the notes kept in help/szemad2.txt.
TEST_F(PersonalData, TheHelpWindowSavesOnlyTheMemosThatWereEdited) {
  // The original help text is kept so it can be restored before the second run and compared byte
  // for byte afterwards.
  const std::string helpText = folder.Read("help/szemad.txt");
  // The HelpForm handler is one lambda that calls inHelp by reference, so each phase only
  // reassigns inHelp.
  std::function<void(QDialog&)> inHelp;
  onModal["HelpForm"] = [&](QDialog& help) { inHelp(help); };
  onModal["SzemAd"] = [&](QDialog& dialog) {
    FindChild<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("TYPED"));
    // Opening help must leave the code typed into the dialog untouched.
    Click(dialog, "BitBtn3");
    EXPECT_EQ(FindChild<QLineEdit>(dialog, "Edit1")->text(), QStringLiteral("TYPED"));
    Click(dialog, "BitBtn7");
  };

  // Untouched: nothing is written.
  inHelp = [&](QDialog& help) {
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Pellix súgó: személyi adatok"));
    EXPECT_TRUE(FindChild<QPlainTextEdit>(help, "Memo1")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Személyi adatok")));
    EXPECT_TRUE(FindChild<QPlainTextEdit>(help, "Memo2")->toPlainText().isEmpty());
  };
  Run("szemlyiadatok1");
  // With Memo2 untouched, no notes file is created.
  EXPECT_FALSE(folder.Exists("help/szemad2.txt"));
  EXPECT_EQ(session.Exam.ExamCode, ""); // "mégse": the typed code is not taken

  // Notes typed: only they are saved.
  folder.Write("help/szemad.txt", helpText); // a fresh time stamp would show a rewrite as well
  // The help file's time stamp is set to the default file_time_type, so a rewrite is caught even
  // if it writes identical bytes.
  std::filesystem::last_write_time(folder / "help/szemad.txt", std::filesystem::file_time_type{});
  inHelp = [&](QDialog& help) {
    FindChild<QPlainTextEdit>(help, "Memo2")->insertPlainText(QStringLiteral("saját jegyzet"));
  };
  Run("szemlyiadatok1");
  // The notes are expected in a single-byte encoding, not UTF-8, ending with CR LF.
  EXPECT_EQ(folder.Read("help/szemad2.txt"), "saj\xE1t jegyzet\r\n");
  EXPECT_EQ(std::filesystem::last_write_time(folder / "help/szemad.txt"), std::filesystem::file_time_type{});
  EXPECT_EQ(folder.Read("help/szemad.txt"), helpText);

  // The next opening shows the notes again.
  inHelp = [&](QDialog& help) {
    // Read back, the saved CR LF shows as a single newline in the memo.
    EXPECT_EQ(FindChild<QPlainTextEdit>(help, "Memo2")->toPlainText(), QStringLiteral("saját jegyzet\n"));
  };
  Run("szemlyiadatok1");
  // No ForgetCalls runs between the phases, so all three openings are counted.
  EXPECT_EQ(ModalCount(QStringLiteral("HelpForm")), 3);
}

} // namespace
} // namespace pellix::client::test
