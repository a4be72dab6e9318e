// The notebook and the opinion windows: the text loaded when shown, typing in
// the read-only and the editable notebook, what closing writes, the guide's
// move, the captions and the help button.

#include "platform/text/files.h"
#include "platform/ui/memo_lines.h"
#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/notesz.h"
#include "workstation/forms/velemeny.h"
#include "workstation/model/current_work.h"
#include "workstation/model/record_file.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace pellix::test {
namespace {

class TextWindows : public ::testing::Test {
protected:
  void SetUp() override {
    Fakes().Reset();
    S().Exam.ExamCode = "NB1";
    S().CodeField = "NB1";
    S().CurrentWorkStarted = true; // aktualis/ is this examination's
    install.program.Write("aktualis/notesz.txt", "notesz: NB1\r\r\nels\xF5\r\n");
    install.program.Write("aktualis/velem.txt", "v\xE9lem\xE9ny: NB1\r\r\n");
  }
  // Run's hook captures the test's locals by reference, so it is cleared here; otherwise a later
  // ShowModal outside the test could call a lambda whose captures are gone.
  void TearDown() override { Fakes().onModal = nullptr; }
  Session& S() { return install.session; }
  // A record counts as written only once archivum/<exam code>.jb3 exists. With the fixture's code
  // NB1, that is archivum/NB1.jb3.
  bool RecordWritten() const { return install.program.Exists("archivum/NB1.jb3"); }

  // Shows the window modally; while it is shown, act runs on its memo and
  // then the button closes it.
  void Run(pellix::ui::Form& form, const std::function<void(QPlainTextEdit&)>& act) {
    // The hook runs while ShowModal is still on the stack, so the captured act and form outlive
    // every call. Clicking BitBtn1 is the only way Run closes a window.
    Fakes().onModal = [&](QDialog& dialog) {
      auto* memo = FindChild<QPlainTextEdit>(dialog, "Memo1");
      ASSERT_NE(memo, nullptr);
      act(*memo);
      FindChild<QPushButton>(dialog, "BitBtn1")->click();
    };
    form.ShowModal();
    EXPECT_FALSE(form.isVisible());
  }

  // Owns the program folder the forms read and write and the session that all forms here share.
  SampleInstallation install;
};

// The seeded notesz.txt ends its heading with "\r\r\n", which the memo shows as one empty line:
// "notesz: NB1\n\nelső\n". Read-only closing leaves those bytes untouched.
TEST_F(TextWindows, NothingCanBeTypedIntoTheReadOnlyNotebookAndClosingOnlyMovesTheGuide) {
  TNoteszForm form(S());
  QSignalSpy moves(&form, &TNoteszForm::guideMoved);
  // Closing moves the guide one step, from 5 to 6, and emits guideMoved once.
  S().WizardStep = 5;
  form.SetReadOnly(true);
  Run(form, [](QPlainTextEdit& memo) {
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("notesz: NB1\n\nelső\n"));
    QTest::keyClicks(&memo, "xyz");
    QTest::keyClick(&memo, Qt::Key_Delete);
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("notesz: NB1\n\nelső\n"));
  });
  EXPECT_EQ(install.program.Read("aktualis/notesz.txt"), "notesz: NB1\r\r\nels\xF5\r\n");
  EXPECT_FALSE(RecordWritten());
  EXPECT_EQ(S().WizardStep, 6);
  EXPECT_EQ(moves.count(), 1);
}

// An edited notebook is saved with each line ending in "\r\n". The seeded "\r\r\n" becomes
// "\r\n\r\n", and the 0xF5 byte is kept as it was read.
TEST_F(TextWindows, ALineAddedInTheEditableNotebookIsSavedAndWrittenIntoTheRecord) {
  TNoteszForm form(S());
  form.SetReadOnly(false);
  Run(form, [](QPlainTextEdit& memo) {
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&memo, "uj sor");
  });
  EXPECT_EQ(install.program.Read("aktualis/notesz.txt"), "notesz: NB1\r\n\r\nels\xF5\r\nuj sor\r\n");
  ASSERT_TRUE(RecordWritten());
  const auto record = ReadTextLines(install.program / "archivum/NB1.jb3");
  // The notebook is the record's last section, so its four lines close the file.
  EXPECT_EQ(std::vector<std::string>(record.end() - 4, record.end()),
            (std::vector<std::string>{"notesz: NB1", "", "első", "uj sor"}));
  // The fixture never sets WizardStep, so it stays 0.
  EXPECT_EQ(S().WizardStep, 0); // the guide is off: no move
}

// With NotebookCaption unset, the window uses its own title. BitBtn3 emits helpRequested with the
// path of help/h_notesz.txt.
TEST_F(TextWindows, TheNotebookShowsTheRecordsCaptionOrItsOwnAndAsksForItsHelp) {
  TNoteszForm form(S());
  QSignalSpy help(&form, &TNoteszForm::helpRequested);
  Run(form, [&](QPlainTextEdit&) {
    EXPECT_EQ(form.windowTitle(), "Pellix notesz");
    FindChild<QPushButton>(form, "BitBtn3")->click();
  });
  ASSERT_EQ(help.count(), 1);
  EXPECT_EQ(help[0][0].value<std::string>(), install.program / "help/h_notesz.txt");

  // The caption is read at each show, so the same form object takes the new title the second time.
  S().NotebookCaption = "notesz: MINTA01";
  Run(form, [&](QPlainTextEdit&) { EXPECT_EQ(form.windowTitle(), "notesz: MINTA01"); });
}

// The appended text is kept in the record at once, as the notebook's own
// closing keeps what was typed.
TEST_F(TextWindows, TheClipboardsTextIsAppendedKeptInTheRecordAndShownByAShownNotebook) {
  TNoteszForm form(S());
  Fakes().clipboardText = QString::fromUtf8("másolt szöveg");
  // Appending works without the window shown. The clipboard text becomes one line and is followed
  // by an empty line. Three seeded lines plus two give the five lines of the file and of the
  // record's tail.
  form.AppendClipboardToNotesz();
  const std::vector<std::string> appended = {"notesz: NB1", "", "első", "másolt szöveg", ""};
  EXPECT_EQ(ReadTextLines(install.program / "aktualis/notesz.txt"), appended);
  ASSERT_TRUE(RecordWritten());
  const auto record = ReadTextLines(install.program / "archivum/NB1.jb3");
  EXPECT_EQ(std::vector<std::string>(record.end() - 5, record.end()), appended);
  Run(form, [&](QPlainTextEdit& memo) {
    Fakes().clipboardText = "tovabbi\nsor";
    // While the window is shown, the memo is refreshed too. "tovabbi\nsor" adds two lines plus the
    // empty one.
    form.AppendClipboardToNotesz();
    EXPECT_EQ(memo.toPlainText(),
              QString::fromUtf8("notesz: NB1\n\nelső\nmásolt szöveg\n\ntovabbi\nsor\n\n"));
  });
  EXPECT_EQ(ReadTextLines(install.program / "archivum/NB1.jb3").back(), "");
  // The record was read before the second append, which grew it by exactly those three lines,
  // ending with "".
  EXPECT_EQ(ReadTextLines(install.program / "archivum/NB1.jb3").size(), record.size() + 3);
}

// The opinion window is always editable, and its memo gets the focus. Its heading's "\r\r\n" is
// rewritten as "\r\n\r\n" even when nothing was typed, yet no record is written. The guide moves
// from 6 to 7.
TEST_F(TextWindows, ClosingTheOpinionWithoutTypingRewritesItsFileButNotTheRecord) {
  TVelemenyForm form(S());
  QSignalSpy moves(&form, &TVelemenyForm::guideMoved);
  QSignalSpy help(&form, &TVelemenyForm::helpRequested);
  S().WizardStep = 6;
  Run(form, [&](QPlainTextEdit& memo) {
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("A vizsgálatvezető összefoglaló véleménye"));
    EXPECT_FALSE(memo.isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), &memo);
    // Esc is sent to the form itself; it must not close it.
    QTest::keyClick(&form, Qt::Key_Escape); // no Esc
    EXPECT_TRUE(form.isVisible());
    FindChild<QPushButton>(form, "BitBtn3")->click();
  });
  EXPECT_EQ(install.program.Read("aktualis/velem.txt"), "v\xE9lem\xE9ny: NB1\r\n\r\n");
  EXPECT_FALSE(RecordWritten());
  EXPECT_EQ(S().WizardStep, 7);
  EXPECT_EQ(moves.count(), 1);
  ASSERT_EQ(help.count(), 1);
  EXPECT_EQ(help[0][0].value<std::string>(), install.program / "help/h_velem.txt");
}

TEST_F(TextWindows, ATypedOpinionIsWrittenIntoTheRecord) {
  TVelemenyForm form(S());
  S().OpinionCaption = "vélemény: MINTA02";
  Run(form, [&](QPlainTextEdit& memo) {
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("vélemény: MINTA02"));
    // The caret stands at the end of the text, below its heading.
    EXPECT_TRUE(memo.textCursor().atEnd());
    QTest::keyClicks(&memo, "rendben van");
  });
  EXPECT_EQ(install.program.Read("aktualis/velem.txt"), "v\xE9lem\xE9ny: NB1\r\n\r\nrendben van\r\n");
  ASSERT_TRUE(RecordWritten());
  // Exam.Opinion holds the lines as UTF-8, with no trailing empty line.
  EXPECT_EQ(S().Exam.Opinion, (std::vector<std::string>{"vélemény: NB1", "", "rendben van"}));
}

// The captions a record gives belong to its examination: after a new
// examination, or a record without the two sections, the windows show their
// own captions, not the code of the record read before.
TEST_F(TextWindows, ARecordsCaptionsEndWithItsExamination) {
  TVelemenyForm opinion(S());
  TNoteszForm notebook(S());
  const QString opinionOwn = QString::fromUtf8("A vizsgálatvezető összefoglaló véleménye");
  const QString notebookOwn = QString::fromUtf8("Pellix notesz");
  // Shows both windows once, opinion first, and collects their titles in that order.
  const auto captions = [&] {
    QStringList shown;
    for (pellix::ui::Form* form : std::initializer_list<pellix::ui::Form*>{&opinion, &notebook})
      Run(*form, [&](QPlainTextEdit&) { shown << form->windowTitle(); });
    return shown;
  };
  const std::string tagged = install.program / "archivum/MINTA02.jb3";
  // MINTA02.jb3 in the sample installation carries both sections, so both captions name MINTA02.
  ASSERT_NO_THROW(ReadRecord(S(), tagged));
  ASSERT_EQ(captions(), QStringList({QString::fromUtf8("vélemény: MINTA02"), "notesz: MINTA02"}));

  ResetExamination(S());
  S().Exam.ExamCode = S().CodeField = "UJ1";
  StartCurrentWork(S());
  EXPECT_EQ(captions(), QStringList({opinionOwn, notebookOwn}));

  // The captions are loaded again here. The following check thus proves that a record without
  // sections clears them; the earlier reset alone would not show that.
  ASSERT_NO_THROW(ReadRecord(S(), tagged));
  // MINTA03's personal line, answers and code, without its sections.
  const std::string record = install.program.Read("archivum/MINTA03.jb3");
  // After the loop, end is the index just past the sixth '\n', so substr keeps the first six
  // lines.
  std::size_t end = 0;
  for (int line = 0; line < 6; ++line)
    end = record.find('\n', end) + 1;
  install.program.Write("archivum/CIMKE.jb3", record.substr(0, end));
  ASSERT_NO_THROW(ReadRecord(S(), install.program / "archivum/CIMKE.jb3"));
  EXPECT_EQ(captions(), QStringList({opinionOwn, notebookOwn}));
}

// The hook looks up Memo1 on form rather than on the dialog it is given. The caret starts at the
// beginning, so "fontos " is typed into the heading line.
TEST_F(TextWindows, AFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
  TNoteszForm form(S());
  form.SetReadOnly(false);
  Fakes().onModal = [&](QDialog&) {
    auto* memo = FindChild<QPlainTextEdit>(form, "Memo1");
    QTest::keyClicks(memo, "fontos ");
    // With the folder gone, writing notesz.txt fails. One message box naming the file is shown,
    // and the guide stays at 5.
    std::filesystem::remove_all(install.program / "aktualis");
    FindChild<QPushButton>(form, "BitBtn1")->click();
  };
  S().WizardStep = 5;
  form.ShowModal();
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_NE(Fakes().boxes[0].text.indexOf("notesz.txt"), -1);
  EXPECT_FALSE(RecordWritten());
  EXPECT_EQ(S().WizardStep, 5);
  // What was typed stays in the examination for the next save.
  EXPECT_EQ(S().Exam.Notebook.front(), "fontos notesz: NB1");
}

TEST_F(TextWindows, TextThatAWriteProtectedFileRefusedIsShownAgainAndSavedWhenTheFileTakesIt) {
  // Both windows go through the same steps. SetReadOnly affects only the notebook, which it makes
  // editable; the opinion is editable anyway.
  for (const bool notebook : {true, false}) {
    const char* file = notebook ? "aktualis/notesz.txt" : "aktualis/velem.txt";
    TNoteszForm notes(S());
    TVelemenyForm opinion(S());
    // The cast gives both branches of the conditional the common type ui::Form.
    ui::Form& form = notebook ? static_cast<ui::Form&>(notes) : opinion;
    notes.SetReadOnly(false);
    const std::string before = install.program.Read(file);
    const auto path = std::filesystem::path(install.program / file);
    // Owner-read only, so the close's write is refused, and the file keeps its earlier bytes.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    Run(form, [](QPlainTextEdit& memo) {
      // The seeded file ends with a line break, so typing at End fills a new last line with
      // "fontos".
      memo.moveCursor(QTextCursor::End);
      QTest::keyClicks(&memo, "fontos");
    });
    EXPECT_EQ(Fakes().boxes.size(), 1u) << file;
    EXPECT_EQ(install.program.Read(file), before) << file;
    // Opened again, it shows what could not be saved, not the old file.
    std::vector<std::string> shown;
    Run(form, [&](QPlainTextEdit& memo) { shown = ui::MemoLines(memo); });
    ASSERT_FALSE(shown.empty()) << file;
    EXPECT_EQ(shown.back(), "fontos") << file;
    // Reopening shows the kept text. Closing it again is still refused, which makes a second box.
    EXPECT_EQ(Fakes().boxes.size(), 2u) << file;
    // Once the file can be written, closing saves it and the record.
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Closing without typing saves the kept text, because it still awaits saving.
    Run(form, [](QPlainTextEdit&) {});
    EXPECT_EQ(ReadTextLines(install.program / file).back(), "fontos") << file;
    EXPECT_TRUE(RecordWritten()) << file;
    // Removes the record and the recorded boxes so the second round again starts from none.
    std::filesystem::remove(install.program / "archivum/NB1.jb3");
    Fakes().Reset();
  }
}

TEST_F(TextWindows, AnotherExaminationDropsTheTextThatCouldNotBeSaved) {
  TNoteszForm form(S());
  form.SetReadOnly(false);
  const auto path = std::filesystem::path(install.program / "aktualis/notesz.txt");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  Run(form, [](QPlainTextEdit& memo) { QTest::keyClicks(&memo, "fontos"); });
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  std::filesystem::permissions(path,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  install.program.Write("aktualis/notesz.txt", "notesz: NB2\r\r\n");
  // A loaded record drops the unsaved text. The memo then shows the new file unmodified, and
  // closing it writes no record.
  S().Events.Notify(ModelEvent::RecordLoaded);
  Run(form, [](QPlainTextEdit& memo) {
    EXPECT_EQ(memo.toPlainText(), "notesz: NB2\n\n");
    EXPECT_FALSE(memo.document()->isModified());
  });
  EXPECT_FALSE(RecordWritten());
}

} // namespace
} // namespace pellix::test
