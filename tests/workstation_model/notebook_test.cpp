// The notebook and the opinion: the collapsible HTML block, the append of
// outside text, loading the current-work files and the rules of closing the
// two windows (files written, record rewritten, guide step).

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/workstation_model/record_fixture.h"
#include "workstation/model/notebook.h"
#include "workstation/model/record_file.h"

#include <filesystem>

namespace pellix::test {
namespace {

using Lines = std::vector<std::string>;

// Examination N1 with current work started, so aktualis/ files belong to it.
class Notebook : public RecordTest {
protected:
  Notebook() {
    session.Exam.ExamCode = "N1";
    session.CodeField = "N1";
    session.CurrentWorkStarted = true; // aktualis/ is this examination's
  }
};

// The block is appended after existing entries. An empty or missing file gives only the head and
// the closing "</DIV><P>", without an error.
TEST_F(Notebook, HtmlBlockOfATextFileThatHasTwoLinesIsEmptyOrIsMissing) {
  // Written in a one-byte encoding; the expected block lines hold the converted letters.
  folder.Write("help/two.txt", "els\xF5 sor\r\nm\xE1sodik\r\n");
  folder.Write("help/empty.txt", "");
  const Lines head = {
      R"(<A NAME="1"><!-- --></A>)",
      R"(<FONT COLOR="#0000a0"><B> <U id=Do)",
      R"( class=Outline style="cursor: hand; ">)",
      "Do: magas érték: 75</U><BR></B></FONT>",
      R"(<DIV id=Dodetails style="display:Yes;">)",
  };
  struct Case {
    const char* file;
    Lines text;
  };
  const Case cases[] = {
      {"help/two.txt", {"első sor<BR>", "második<BR>"}},
      {"help/empty.txt", {}},
      {"help/missing.txt", {}},
  };
  for (const Case& c : cases) {
    Lines blocks = {"before"};
    AddNoteszHtmlBlock(blocks, "Do", "Do: magas érték: 75", folder / c.file, 1);
    Lines expected = {"before"};
    expected.insert(expected.end(), head.begin(), head.end());
    expected.insert(expected.end(), c.text.begin(), c.text.end());
    expected.push_back("</DIV><P>");
    EXPECT_EQ(blocks, expected) << c.file;
  }
}

// The first append creates notesz.txt. Each append adds its text and one empty line, giving four
// lines in all.
TEST_F(Notebook, TwoAppendsOfAOneLineTextToAnEmptyNotebookGiveFourLines) {
  ASSERT_FALSE(folder.Exists("aktualis/notesz.txt"));
  AppendToNotebook(session, "szöveg");
  AppendToNotebook(session, "szöveg");
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), "sz\xF6veg\r\n\r\nsz\xF6veg\r\n\r\n");
  EXPECT_EQ(session.Exam.Notebook, (Lines{"szöveg", "", "szöveg", ""}));
  // Appending writes only the current-work file; saving the record is the caller's task.
  EXPECT_FALSE(folder.Exists("archivum/N1.jb3")); // the caller saves
}

// "\n", "\r\n" and an empty line in the text each become their own line, and the long line is not
// wrapped. The UTF-8 input appears in the file in its one-byte form, and the empty text adds only
// its empty line.
TEST_F(Notebook, AnAppendKeepsTheTextsOwnLinesAndAnEmptyTextAddsTheEmptyLineOnly) {
  folder.Write("aktualis/notesz.txt", "notesz: N1\r\r\n");
  AppendToNotebook(session,
                   "egy\nkett\xC5\x91\r\n\nh\xC3\xA1rom hosszabb sor, amelyet semmi nem t\xC3\xB6r meg");
  AppendToNotebook(session, "");
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), "notesz: N1\r\r\negy\r\nkett\xF5\r\n\r\nh\xE1rom hosszabb "
                                                "sor, amelyet semmi nem t\xF6r meg\r\n\r\n\r\n");
  EXPECT_EQ(session.Exam.Notebook, (Lines{"notesz: N1", "", "egy", "kettő", "",
                                          "három hosszabb sor, amelyet semmi nem tör meg", "", ""}));
}

// Text sent into the notebook from outside is in the record at once: opening
// another examination and this one again finds it there.
TEST_F(Notebook, AnAppendFromOutsideIsKeptInTheRecord) {
  folder.Write("aktualis/notesz.txt", "notesz: N1\r\r\n");
  session.Exam.Notebook = {"notesz: N1", ""};
  EXPECT_TRUE(AppendToNotebookInRecord(session, "a diagram sz\xC3\xB6vege"));
  const Lines kept = {"notesz: N1", "", "a diagram szövege", ""};
  EXPECT_EQ(session.Exam.Notebook, kept);
  EXPECT_EQ(ReadTextLines(folder / "aktualis/notesz.txt"), kept);
  // A second record, M2, is loaded to switch the session away from N1.
  WriteArchive("M2.jb3", RecordBytes("2 40 10 M\xE1sik", '1', {"M2", "<notesz=M2>", "m\xE1sik"}));
  ReadRecord(session, folder / "archivum/M2.jb3");
  ReadRecord(session, folder / "archivum/N1.jb3");
  EXPECT_EQ(session.Exam.Notebook, kept);
  EXPECT_EQ(ReadTextLines(folder / "aktualis/notesz.txt"), kept);
}

// Text that could not be kept enters nothing: without a code there is no
// record (the message says what to do first); a record that cannot be
// written leaves the notebook and its file as they were, and the retry once
// it can adds the text once.
TEST_F(Notebook, AnAppendThatCannotBeKeptInTheRecordEntersNothing) {
  const std::string file = "notesz: N1\r\r\nr\xE9gi\r\n";
  folder.Write("aktualis/notesz.txt", file);
  session.Exam.Notebook = {"notesz: N1", "", "régi"};

  // Without a code the append is refused with kNotebookNeedsCode, and neither the file nor the
  // session changes.
  session.Exam.ExamCode.clear();
  session.CodeField.clear();
  EXPECT_FALSE(AppendToNotebookInRecord(session, "sz\xC3\xB6veg"));
  EXPECT_EQ(sink.messages, Lines{kNotebookNeedsCode});
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), file);
  EXPECT_EQ(session.Exam.Notebook, (Lines{"notesz: N1", "", "régi"}));
  EXPECT_FALSE(folder.Exists("archivum/aktualis.jb3"));

  session.Exam.ExamCode = "N1";
  session.CodeField = "N1";
  const std::string record = WriteArchive("N1.jb3", RecordBytes("1 30 8 x", '1', {"N1"}));
  // A read-only record makes the append throw, and the file and session are restored as they were.
  std::filesystem::permissions(record, std::filesystem::perms::owner_read);
  EXPECT_THROW(AppendToNotebookInRecord(session, "sz\xC3\xB6veg"), FileError);
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), file);
  EXPECT_EQ(session.Exam.Notebook, (Lines{"notesz: N1", "", "régi"}));

  std::filesystem::permissions(record,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The retry on a writable record adds "szöveg" once, and reading the record back gives the same
  // lines.
  EXPECT_TRUE(AppendToNotebookInRecord(session, "sz\xC3\xB6veg"));
  const Lines kept = {"notesz: N1", "", "régi", "szöveg", ""};
  EXPECT_EQ(session.Exam.Notebook, kept);
  ReadRecord(session, record);
  EXPECT_EQ(session.Exam.Notebook, kept);
}

// With no files, loading keeps the texts. An existing empty velem.txt gives an empty opinion.
TEST_F(Notebook, LoadingTakesTheFileWhenItExistsAndKeepsTheTextOtherwise) {
  session.Exam.Notebook = {"eddigi"};
  session.Exam.Opinion = {"eddigi vélemény"};
  LoadNotebook(session);
  LoadOpinion(session);
  EXPECT_EQ(session.Exam.Notebook, Lines{"eddigi"});
  EXPECT_EQ(session.Exam.Opinion, Lines{"eddigi vélemény"});
  folder.Write("aktualis/notesz.txt", "a\r\n\r\n");
  folder.Write("aktualis/velem.txt", "");
  LoadNotebook(session);
  LoadOpinion(session);
  EXPECT_EQ(session.Exam.Notebook, (Lines{"a", ""}));
  EXPECT_EQ(session.Exam.Opinion, Lines{});
}

// As the table shows, the notebook's file and record are written only when modified, while the
// opinion's file is always written. Step 5 moves to 6 on closing the notebook, and step 6 moves to
// 7 on closing the opinion; other steps stay.
TEST_F(Notebook, ClosingRules) {
  enum class Window { Notebook, Opinion };
  struct Case {
    Window window;
    bool modified;
    int step;
    bool fileWritten;
    bool recordWritten;
    int newStep;
  };
  const Case cases[] = {
      {Window::Notebook, false, 5, false, false, 6}, {Window::Notebook, true, 5, true, true, 6},
      {Window::Notebook, true, 0, true, true, 0},    {Window::Notebook, false, 6, false, false, 6},
      {Window::Opinion, false, 6, true, false, 7},   {Window::Opinion, true, 6, true, true, 7},
      {Window::Opinion, false, 5, true, false, 5},   {Window::Opinion, true, 7, true, true, 7},
  };
  const Lines shown = {"látott szöveg", ""};
  for (const Case& c : cases) {
    const bool notebook = c.window == Window::Notebook;
    const std::string file = notebook ? "aktualis/notesz.txt" : "aktualis/velem.txt";
    folder.Write(file, "r\xE9gi\r\n");
    // The record is deleted each round, so its existence shows whether this close wrote it.
    std::filesystem::remove(folder / "archivum/N1.jb3");
    session.WizardStep = c.step;
    const GuideMove move =
        notebook ? CloseNotebook(session, shown, c.modified) : CloseOpinion(session, shown, c.modified);
    const std::string label = std::string(notebook ? "notebook" : "opinion") +
                              (c.modified ? " modified" : " unchanged") + " at step " +
                              std::to_string(c.step);
    EXPECT_EQ(folder.Read(file), c.fileWritten ? "l\xE1tott sz\xF6veg\r\n\r\n" : "r\xE9gi\r\n") << label;
    EXPECT_EQ(folder.Exists("archivum/N1.jb3"), c.recordWritten) << label;
    EXPECT_EQ(session.WizardStep, c.newStep) << label;
    // moved is true exactly when the guide step changed.
    EXPECT_EQ(move.moved, c.newStep != c.step) << label;
    if (c.recordWritten) {
      const Lines record = ReadTextLines(folder / "archivum/N1.jb3");
      const Lines& held = notebook ? session.Exam.Notebook : session.Exam.Opinion;
      EXPECT_EQ(held, shown) << label;
      // The shown lines must appear consecutively in the record.
      EXPECT_NE(std::search(record.begin(), record.end(), shown.begin(), shown.end()), record.end()) << label;
    }
  }
}

TEST_F(Notebook, AFileThatCannotBeWrittenStopsTheClosingBeforeTheRecordAndTheGuide) {
  // Without aktualis/ the file write throws before the record or the guide step is touched.
  std::filesystem::remove_all(folder / "aktualis");
  for (const bool notebook : {true, false}) {
    session.WizardStep = notebook ? 5 : 6;
    const Lines shown = {"megmarad"};
    EXPECT_THROW(notebook ? CloseNotebook(session, shown, true) : CloseOpinion(session, shown, true),
                 FileError);
    EXPECT_FALSE(folder.Exists("archivum/N1.jb3"));
    EXPECT_EQ(session.WizardStep, notebook ? 5 : 6);
    // The text stays in the examination for the next save.
    EXPECT_EQ(notebook ? session.Exam.Notebook : session.Exam.Opinion, shown);
  }
}

TEST_F(Notebook, ARecordIsWrittenOnlyUpToTheSizeItIsReadBack) {
  // A notebook of many collections (1.3 MB) is saved and read back whole.
  const Lines big(100, std::string(13000, 'j'));
  // 100 lines of 13000 characters, about 1.3 MB, stay under the reader's bound and read back
  // whole.
  CloseNotebook(session, big, true);
  session.Exam.Notebook.clear();
  ReadRecord(session, folder / "archivum/N1.jb3");
  EXPECT_EQ(session.Exam.Notebook, big);

  // One that would make the record larger than the reader takes is refused,
  // naming the record and the bound; the typed text stays in the
  // examination and in its current-work file, the record as it was.
  const std::string record = folder.Read("archivum/N1.jb3");
  // 1100 × 16000 is 17.6 MB, above the 16 MB the reader takes. The text is reset to "rövid" after
  // each round so that the opinion's round is over the bound only through its own text.
  const Lines huge(1100, std::string(16000, 'h')); // 17.6 MB
  for (const bool notebook : {true, false}) {
    try {
      notebook ? CloseNotebook(session, huge, true) : CloseOpinion(session, huge, true);
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Túl nagy fájl (egy jegyzőkönyvből legfeljebb 16 MB-ot olvas a program): " +
                    folder / "archivum/N1.jb3");
    }
    // The size check comes after the current-work file is written but before the record, so the
    // record keeps its old bytes.
    EXPECT_EQ(folder.Read("archivum/N1.jb3"), record);
    EXPECT_EQ(notebook ? session.Exam.Notebook : session.Exam.Opinion, huge);
    EXPECT_EQ(ReadTextLines(folder / (notebook ? "aktualis/notesz.txt" : "aktualis/velem.txt")), huge);
    (notebook ? session.Exam.Notebook : session.Exam.Opinion) = {"rövid"};
  }
  // Reading the unchanged record restores the 1.3 MB notebook.
  ReadRecord(session, folder / "archivum/N1.jb3");
  EXPECT_EQ(session.Exam.Notebook, big);
}

} // namespace
} // namespace pellix::test
