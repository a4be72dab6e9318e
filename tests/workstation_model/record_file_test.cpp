// The record file: writing (byte for byte), reading back, the cases the
// reader must survive, and a broken record that changes nothing.

#include "core/statistics_line.h"
#include "platform/text/cp1250.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/support/golden.h"
#include "tests/support/sample_examination.h"
#include "tests/workstation_model/record_fixture.h"
#include "workstation/model/current_work.h"
#include "workstation/model/record_file.h"
#include "workstation/model/record_tags.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace pellix::test {
namespace {

// Traced from the cases: a tag line is any line starting with '<'. TagName is the text from the
// second character up to the first '=', or empty when there is no '='. TagValue runs from after
// the first '=' up to the last '>', and is empty when no '>' follows.
TEST(RecordTags, NameAndValueOfTagLines) {
  struct Case {
    const char* line;
    bool tag;
    const char* name;
    const char* value;
  };
  const Case cases[] = {
      {"<date=2003.05.12.>", true, "date", "2003.05.12."},
      {"<vv=>", true, "vv", ""},
      {"<vv=Minta Béla>", true, "vv", "Minta Béla"},
      {"<vv=a>b>", true, "vv", "a>b"}, // up to the last ">"
      {"<vv=a", true, "vv", ""},
      {"<=x>", true, "", "x"},
      {"<velem>", true, "", ""},
      {"<a=b=c>", true, "a", "b=c"},
      {"", false, "", ""},
      {"x<vv=a>", false, "<vv", "a"},
      {"=a>", false, "", "a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsTagLine(c.line), c.tag) << c.line;
    EXPECT_EQ(TagName(c.line), c.name) << c.line;
    EXPECT_EQ(TagValue(c.line), c.value) << c.line;
  }
  // IsTag needs both the leading '<' and the exact name.
  EXPECT_TRUE(IsTag("<notesz=A>", "notesz"));
  EXPECT_FALSE(IsTag("notesz=A>", "notesz"));
}

class RecordFile : public RecordTest {
protected:
  // The answers cycle 1, 2, 3, 0 over items 1..kItemCount, so every digit value appears in the
  // written record.
  void FillAbc12() {
    Examination& exam = session.Exam;
    exam = test::SampleExamination();
    session.CodeField = "ABC12";
    exam.Notebook = {"jó"};
    for (int i = 1; i <= kItemCount; ++i)
      exam.Answers[i] = static_cast<std::uint8_t>(i % 4);
  }
};

TEST_F(RecordFile, WritesTheAbc12ExampleByteForByteAndScoresIt) {
  FillAbc12();
  int listRefreshes = 0;
  // The subscription lasts as long as written. The listener checks that the file is already there,
  // which shows RecordWritten fires after the write.
  auto written = session.Events.Subscribe(ModelEvent::RecordWritten, [&] {
    ++listRefreshes;
    EXPECT_TRUE(folder.Exists("archivum/ABC12.jb3"));
  });
  WriteRecord(session, "ABC12");
  EXPECT_TRUE(MatchesGolden(folder.Read("archivum/ABC12.jb3"), "workstation_model/ABC12.jb3"));
  EXPECT_EQ(listRefreshes, 1);
  // The notebook copy in aktualis is single-byte, with ó as 0xF3, and ends in CRLF.
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), "j\xF3\r\n");
  const auto stat = ReadTextLines(folder / "stat/_sum.dat");
  // The record's statistics line is the second of the file's two lines and must equal
  // StatisticsLine for the scored examination.
  ASSERT_EQ(stat.size(), 2u);
  EXPECT_EQ(stat[1], StatisticsLine(session.Exam, session.Scores));
  EXPECT_TRUE(sink.messages.empty());
}

// The fresh session sets CurrentItem and BookletMode so that the load can be shown to leave them
// alone. The load restores the examination and captions, rewrites the aktualis texts, rescores and
// fires RecordLoaded once.
TEST_F(RecordFile, ReadingTheWrittenRecordGivesTheSameExamination) {
  FillAbc12();
  WriteRecord(session, "ABC12");
  const Examination written = session.Exam;
  const ScoreSet scores = session.Scores;
  session = Session{};
  session.ProgramFolder = folder.path();
  session.NormStandard = "2000";
  session.CurrentItem = 77;
  session.BookletMode = true;
  int loads = 0;
  auto loaded = session.Events.Subscribe(ModelEvent::RecordLoaded, [&] { ++loads; });

  EXPECT_TRUE(ReadRecord(session, folder / "archivum/ABC12.jb3"));
  const Examination& exam = session.Exam;
  EXPECT_EQ(exam.ExamCode, "ABC12");
  EXPECT_EQ(exam.ExamineeName, "Minta Anna");
  EXPECT_FALSE(exam.IsMale);
  EXPECT_EQ(exam.Age, 34);
  EXPECT_EQ(exam.Schooling, 12);
  EXPECT_EQ(exam.ExamDate, "2003.05.12.");
  EXPECT_EQ(exam.Examiner, "Minta Béla");
  EXPECT_EQ(exam.Answers, written.Answers);
  EXPECT_TRUE(exam.Opinion.empty());
  EXPECT_EQ(exam.Notebook, std::vector<std::string>{"jó"});
  EXPECT_EQ(session.OpinionCaption, "vélemény: ABC12");
  EXPECT_EQ(session.NotebookCaption, "notesz: ABC12");
  EXPECT_EQ(folder.Read("aktualis/velem.txt"), "");
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), "j\xF3\r\n");
  EXPECT_EQ(session.Scores.TScores, scores.TScores);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(session.CurrentItem, 77);
  EXPECT_TRUE(session.BookletMode);
}

TEST_F(RecordFile, CodeComesFromTheFileNameAndThePreviewShowsLineSix) {
  const std::string path =
      WriteArchive("abc.jb3", RecordBytes("1 30 8 Teszt Elek", '1', {"XYZ", "<velem=XYZ>"}));
  ASSERT_TRUE(ReadRecord(session, path));
  EXPECT_EQ(session.Exam.ExamCode, "abc");
  const RecordPreview preview = PreviewRecord(path, folder / "harnwick/");
  EXPECT_EQ(preview.lines, (std::vector<std::string>{"kódja: XYZ", "neve: Teszt Elek", "kora: 30",
                                                     "neme: férfi", "iskolázottsága: 8"}));
  EXPECT_EQ(preview.picture, "");
  folder.Write("harnwick/morvane/vsz/ABC.BMP", "BM");
  EXPECT_EQ(PreviewRecord(path, folder / "harnwick/").picture, folder / "harnwick/morvane/vsz/ABC.BMP");
  const std::string woman = WriteArchive("n.b.jb3", RecordBytes("2 19 21", '3', {}));
  EXPECT_EQ(PreviewRecord(woman, folder / "harnwick/").lines,
            (std::vector<std::string>{"kódja: ", "neve:", "kora: 19", "neme: nő", "iskolázottsága: 21"}));
}

TEST_F(RecordFile, SectionsTheReaderMustSurvive) {
  struct Case {
    const char* what;
    std::vector<std::string> rest; // line 6 on
    bool keepsDate;
    std::vector<std::string> opinion;
    std::vector<std::string> notebook;
  };
  // Traced rules: lines before <velem= are passed over. The opinion runs until a line that is a
  // velem or notesz tag, while other '<' lines stay in it. Everything after the notesz tag is
  // notebook, tags included. A notesz tag as the last line gives one empty notebook line.
  const Case cases[] = {
      {"no date and examiner lines",
       {"K", "<velem=K>", "v1", "<notesz=K>", "n1", "n2"},
       true,
       {"v1"},
       {"n1", "n2"}},
      {"notesz tag last", {"K", "<date=d>", "<vv=e>", "<velem=K>", "<notesz=K>"}, false, {}, {""}},
      {"file ends inside the opinion",
       {"K", "<date=d>", "<vv=e>", "<velem=K>", "v1", "v2"},
       false,
       {"v1", "v2"},
       {}},
      {"no sections", {"K", "<date=d>", "<vv=e>"}, false, {}, {}},
      {"ends after line 5", {}, true, {}, {}},
      {"opinion lines beginning with <",
       {"K", "<date=d>", "<vv=e>", "<velem=K>", "<3 jó", "<date=x>", "v", "<notesz=K>", "n"},
       false,
       {"<3 jó", "<date=x>", "v"},
       {"n"}},
      {"lines between sections are passed over",
       {"K", "<date=d>", "<vv=e>", "x", "<velem=K>", "<notesz=K>", "<velem=Z>"},
       false,
       {},
       {"<velem=Z>"}},
      {"a second velem tag ends the opinion and is passed over",
       {"K", "<date=d>", "<vv=e>", "<velem=K>", "a", "<velem=K>", "b", "<notesz=K>", "n"},
       false,
       {"a"},
       {"n"}},
  };
  // Each case starts from earlier values. The date and examiner survive only when the record has
  // no such lines. The opinion and notebook are always replaced, even by nothing, and are copied
  // into aktualis/velem.txt and notesz.txt.
  for (const auto& c : cases) {
    session.Exam.ExamDate = "earlier date";
    session.Exam.Examiner = "earlier examiner";
    session.Exam.Opinion = {"old opinion"};
    session.Exam.Notebook = {"old notebook"};
    std::vector<std::string> encoded;
    for (const auto& line : c.rest)
      encoded.push_back(Utf8ToCp1250(line));
    ASSERT_NO_THROW(ReadRecord(session, WriteArchive("K.jb3", RecordBytes("1 30 8 x", '2', encoded))))
        << c.what;
    EXPECT_EQ(session.Exam.ExamDate, c.keepsDate ? "earlier date" : "d") << c.what;
    EXPECT_EQ(session.Exam.Examiner, c.keepsDate ? "earlier examiner" : "e") << c.what;
    EXPECT_EQ(session.Exam.Opinion, c.opinion) << c.what;
    EXPECT_EQ(session.Exam.Notebook, c.notebook) << c.what;
    EXPECT_EQ(ReadTextLines(folder / "aktualis/velem.txt"), c.opinion) << c.what;
    EXPECT_EQ(ReadTextLines(folder / "aktualis/notesz.txt"), c.notebook) << c.what;
  }
}

// The date takes everything up to the last '>' ("a>b"). With no vv line, the examiner keeps its
// earlier value.
TEST_F(RecordFile, DateWithoutExaminerLineAndTextsHoldingAngleBrackets) {
  session.Exam.Examiner = "earlier";
  ReadRecord(session,
             WriteArchive("K.jb3", RecordBytes("1 30 8 x", '2', {"K", "<date=a>b>", "<velem=K>", "v"})));
  EXPECT_EQ(session.Exam.ExamDate, "a>b");
  EXPECT_EQ(session.Exam.Examiner, "earlier");
  EXPECT_EQ(session.Exam.Opinion, std::vector<std::string>{"v"});

  // An opinion line beginning with "<" and a date holding ">" survive a save.
  session.CodeField = "K";
  // These lines begin with '<' but are not a velem or notesz tag, so they are written unchanged
  // and read back as opinion.
  session.Exam.Opinion = {"<ez is vélemény>", "<date=x>"};
  session.Exam.Examiner = "Kovács > Szabó";
  WriteRecord(session, "K");
  session.Exam.Opinion.clear();
  session.Exam.Examiner.clear();
  ReadRecord(session, folder / "archivum/K.jb3");
  EXPECT_EQ(session.Exam.Opinion, (std::vector<std::string>{"<ez is vélemény>", "<date=x>"}));
  EXPECT_EQ(session.Exam.Examiner, "Kovács > Szabó");
}

// An opinion line that reads as a section tag would end the opinion on the
// next load and turn the rest of it into the notebook: it is saved with a
// blank before it, and the opinion and the notebook come back whole.
TEST_F(RecordFile, OpinionLinesThatReadAsSectionTagsAreSavedWithABlankAndLoseNothing) {
  session.CodeField = "K";
  session.Exam.ExamCode = "K";
  session.Exam.Opinion = {"első", "<notesz=", "<velem=K>", "utolsó"};
  session.Exam.Notebook = {"jegyzet", "<velem=x>"};
  WriteRecord(session, "K");
  // Only the opinion lines that would read as section tags get a leading blank. The notebook's
  // "<velem=x>" is written unchanged, because everything after the notesz tag is notebook anyway.
  EXPECT_EQ(folder.Read("archivum/K.jb3").substr(folder.Read("archivum/K.jb3").find("<velem=K>\r\n")),
            "<velem=K>\r\nels\xF5\r\n <notesz=\r\n "
            "<velem=K>\r\nutols\xF3\r\n<notesz=K>\r\njegyzet\r\n<velem=x>\r\n");
  session.Exam.Opinion.clear();
  session.Exam.Notebook.clear();
  ReadRecord(session, folder / "archivum/K.jb3");
  // The added blanks stay after reading back, so each such line is one character longer than
  // before the save.
  EXPECT_EQ(session.Exam.Opinion, (std::vector<std::string>{"első", " <notesz=", " <velem=K>", "utolsó"}));
  EXPECT_EQ(session.Exam.Notebook, (std::vector<std::string>{"jegyzet", "<velem=x>"}));
}

// A tab (or another control character) in the date or examiner line is the
// record's text: it loads and saves unchanged, but is no field of the
// statistics line.
TEST_F(RecordFile, ControlCharactersOfTheDateAndExaminerStayInTheRecordButSplitNoStatisticsField) {
  const std::string bytes = RecordBytes(
      "1 30 8 x", '1', {"T", "<date=2024.\t05.12.\x01>", "<vv=Kiss\tAnna>", "<velem=T>", "<notesz=T>", ""});
  ReadRecord(session, WriteArchive("T.jb3", bytes));
  EXPECT_EQ(session.Exam.ExamDate, "2024.\t05.12.\x01");
  EXPECT_EQ(session.Exam.Examiner, "Kiss\tAnna");
  const auto stat = ReadTextLines(folder / "stat/_sum.dat");
  ASSERT_EQ(stat.size(), 2u);
  // In the statistics line, the tab and 0x01 are written as the escapes \t and \x01, so a tab
  // still separates fields. The 61 tabs mean 62 fields, whatever the date holds.
  EXPECT_EQ(stat[1].rfind("T\t2024.\\t05.12.\\x01\t1\t30\t8\t", 0), 0u) << stat[1];
  EXPECT_EQ(std::count(stat[1].begin(), stat[1].end(), '\t'), 61);

  session.CodeField = "T";
  WriteRecord(session, "T");
  // The record itself keeps the raw control characters, and saving again gives the same bytes.
  EXPECT_EQ(folder.Read("archivum/T.jb3"), bytes);
}

TEST_F(RecordFile, EmptyNameAndStrayDigitsRoundTrip) {
  session.CodeField = "E";
  session.Exam.ExamCode = "E";
  session.Exam.ExamineeName = "";
  session.Exam.Schooling = 8;
  session.Exam.Answers[5] = 7;
  WriteRecord(session, "E");
  EXPECT_EQ(ReadTextLines(folder / "archivum/E.jb3")[0], "1 30 8 ");
  session.Exam.ExamineeName = "x";
  session.Exam.Answers[5] = 3;
  ReadRecord(session, folder / "archivum/E.jb3");
  EXPECT_EQ(session.Exam.ExamineeName, "");
  // The answer digit 7 is outside the 0..3 that FillAbc12 uses, yet it is written and read back
  // unchanged.
  EXPECT_EQ(session.Exam.Answers[5], 7);
  // No blank after the schooling: the name is empty too.
  ReadRecord(session, WriteArchive("F.jb3", RecordBytes("2\t40\r\n12", '0', {})));
  EXPECT_EQ(session.Exam.ExamineeName, "");
  EXPECT_EQ(session.Exam.Age, 40);
  EXPECT_FALSE(session.Exam.IsMale);
}

// An answer line gives its first 90 (30) characters; what follows them in the
// line is passed over, and the lines after it are read as usual.
TEST_F(RecordFile, AnswerLinesLongerThanTheirAnswersAreReadUpToThem) {
  const std::vector<std::string> rest = {
      "G", "<date=2003.05.12.>", "<vv=Minta Bela>", "<velem=G>", "velemeny", "<notesz=G>", "jo"};
  const std::string plain = RecordBytes("1 30 8 x", '1', rest);
  const std::size_t line2End = plain.find("\r\n") + 2 + 90;
  const std::size_t line4End = line2End + 2 * 92;
  const std::size_t line5End = plain.find("\r\nG\r\n");
  struct Case {
    const char* what;
    std::size_t at;
    std::string extra;
  };
  // Each extra text is inserted at a line end. If the reader took it as answers or as a new line,
  // the answers, the code or the sections after it would shift.
  const Case cases[] = {{"blanks after line 5", line5End, " \t"},
                        {"91 answers in line 2", line2End, "2"},
                        {"301 answers", line5End, "2"},
                        {"1,000 answers", line5End, std::string(700, '1')},
                        {"a note after line 4", line4End, " megjegyzés; 3x"}};
  for (const auto& c : cases) {
    std::string bytes = plain;
    bytes.insert(c.at, c.extra);
    ReadRecord(session, WriteArchive("G.jb3", bytes));
    EXPECT_EQ(session.Exam.ExamCode, "G") << c.what;
    // Answers index 0 is not used, so the check starts at item 1 and expects the 1 that
    // RecordBytes was given.
    EXPECT_TRUE(std::all_of(session.Exam.Answers.begin() + 1, session.Exam.Answers.end(), [](std::uint8_t a) {
      return a == 1;
    })) << c.what;
    EXPECT_EQ(session.Exam.ExamDate, "2003.05.12.") << c.what;
    EXPECT_EQ(session.Exam.Examiner, "Minta Bela") << c.what;
    EXPECT_EQ(session.Exam.Opinion, std::vector<std::string>{"velemeny"}) << c.what;
    EXPECT_EQ(session.Exam.Notebook, std::vector<std::string>{"jo"}) << c.what;
    // Saved again, the record holds its answers in lines of 90 (30).
    session.CodeField = "G";
    WriteRecord(session, "G");
    // Saving again drops all the extra text, and the file equals the plain bytes.
    EXPECT_EQ(ReadFileBytes(folder / "archivum/G.jb3", kRecordFileLimit), plain) << c.what;
  }
}

TEST_F(RecordFile, EmptyCodeFieldSavesAsAktualis) {
  session.Exam.ExamCode = "";
  WriteRecord(session, session.Exam.ExamCode);
  EXPECT_TRUE(folder.Exists("archivum/aktualis.jb3"));
  EXPECT_EQ(session.CodeField, "aktualis");
  EXPECT_EQ(session.Exam.ExamCode, "");
  EXPECT_EQ(ReadTextLines(folder / "archivum/aktualis.jb3")[5], "");
  // A second save of the still empty code goes to the same file, never to ".jb3".
  session.Exam.ExamineeName = "second";
  WriteRecord(session, session.Exam.ExamCode);
  EXPECT_FALSE(folder.Exists("archivum/.jb3"));
  ReadRecord(session, folder / "archivum/aktualis.jb3");
  // The load takes its code from the file name, so the record comes back as "aktualis".
  EXPECT_EQ(session.Exam.ExamCode, "aktualis");
  EXPECT_EQ(session.Exam.ExamineeName, "second");
}

TEST_F(RecordFile, SavingUnderAnotherLetterCaseReplacesTheFileOnDisk) {
  WriteArchive("abc.jb3", RecordBytes("1 30 8 x", '1', {"abc"}));
  session.CodeField = "ABC";
  session.Exam.ExamCode = "ABC";
  WriteRecord(session, "ABC");
  EXPECT_FALSE(folder.Exists("archivum/ABC.jb3"));
  EXPECT_EQ(ReadTextLines(folder / "archivum/abc.jb3")[5], "ABC");
}

TEST_F(RecordFile, BrokenRecordChangesNothing) {
  FillAbc12();
  WriteRecord(session, "ABC12");
  folder.Write("aktualis/velem.txt", "kept");
  session.NotebookHtmlBlocks = {"<p>block</p>"};
  session.PairPicture[1] = "p.jpg";
  // The whole session and the aktualis and statistics files are kept, so that every failing load
  // below can be compared against them.
  const Session before = session;
  const std::string velem = folder.Read("aktualis/velem.txt");
  const std::string notesz = folder.Read("aktualis/notesz.txt");
  const std::string stat = folder.Read("stat/_sum.dat");
  bool loaded = false;
  auto loadedEvent = session.Events.Subscribe(ModelEvent::RecordLoaded, [&] { loaded = true; });

  std::string letter = RecordBytes("1 30 8 x", '1', {"B", "<velem=B>", "v"});
  letter[20] = 'x';
  std::string shortLine = RecordBytes("1 30 8 x", '1', {"B"});
  shortLine.erase(shortLine.find("\r\n") + 2, 1);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {{"a letter in an answer line", letter},
                        {"a short answer line", shortLine},
                        {"a broken number in line 1", RecordBytes("1 3x 8 x", '1', {"B"})},
                        {"an empty file", ""},
                        {"only four answer lines", RecordBytes("1 30 8 x", '1', {}).substr(0, 290)}};
  for (const auto& c : cases) {
    const std::string path = WriteArchive("B.jb3", c.bytes);
    try {
      ReadRecord(session, path);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ConversionError& e) {
      // Each broken record throws ConversionError naming the file, and the session's examination
      // stays as it was.
      EXPECT_EQ(std::string(e.what()), "Invalid numeric input: " + path) << c.what;
    }
    EXPECT_EQ(session.Exam.ExamCode, "ABC12") << c.what;
    EXPECT_EQ(session.Exam.Answers, before.Exam.Answers) << c.what;
    EXPECT_EQ(session.Exam.ExamineeName, "Minta Anna") << c.what;
    EXPECT_EQ(session.Exam.Notebook, before.Exam.Notebook) << c.what;
  }
  // A missing record gives FileError, not ConversionError.
  EXPECT_THROW(ReadRecord(session, folder / "archivum/missing.jb3"), FileError);
  const std::string age = WriteArchive("C.jb3", RecordBytes("1 abc 8 x", '1', {"C"}));
  try {
    // The preview parses the age as well, so a bad age fails there with the same message.
    PreviewRecord(age, folder / "harnwick/");
    ADD_FAILURE() << "the preview read the age abc";
  } catch (const ConversionError& e) {
    EXPECT_EQ(std::string(e.what()), "Invalid numeric input: " + age);
  }
  EXPECT_FALSE(loaded);
  EXPECT_EQ(session.NotebookHtmlBlocks, before.NotebookHtmlBlocks);
  EXPECT_EQ(session.PairPicture, before.PairPicture);
  EXPECT_EQ(session.Scores.TScores, before.Scores.TScores);
  EXPECT_EQ(folder.Read("aktualis/velem.txt"), velem);
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), notesz);
  EXPECT_EQ(folder.Read("stat/_sum.dat"), stat);
}

// The code taken from the file name goes through the code check before anything is read. Control
// characters in the name are shown escaped in the message, and the file, the session and the
// statistics stay unchanged.
TEST_F(RecordFile, ACodeWithForbiddenCharactersFromTheFileNameIsRefusedAndWritesNothing) {
  FillAbc12();
  WriteRecord(session, "ABC12");
  const std::string stat = folder.Read("stat/_sum.dat");
  const std::string notesz = folder.Read("aktualis/notesz.txt");
  struct Case {
    const char* name;
    const char* shown; // the name as the message shows it
    const char* character;
  };
  const Case cases[] = {
      {"NL\nFAKE\t2099.jb3", "NL\\nFAKE\\t2099.jb3", "\\n"},
      {"AB\nCD.jb3", "AB\\nCD.jb3", "\\n"},
      {"TAB\tX.jb3", "TAB\\tX.jb3", "\\t"},
      {"CR\rX.jb3", "CR\\rX.jb3", "\\r"},
      {"A B.jb3", "A B.jb3", " "},
  };
  for (const auto& c : cases) {
    const std::string bytes =
        RecordBytes("1 30 8 x", '1', {"AB", "<date=2003.05.12.>", "<vv=Minta B\xE9la>"});
    const std::string path = WriteArchive(c.name, bytes);
    try {
      ReadRecord(session, path);
      ADD_FAILURE() << c.shown << ": loaded";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("A rekord kódja (a fájl neve az első pontig) tiltott karaktert "
                            "tartalmaz (") +
                    c.character + "), ezért nem tölthető be: " + folder.path() + "archivum/" + c.shown);
    }
    EXPECT_EQ(folder.Read(std::string("archivum/") + c.name), bytes) << c.shown;
  }
  EXPECT_EQ(session.Exam.ExamCode, "ABC12");
  EXPECT_EQ(folder.Read("stat/_sum.dat"), stat);
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"), notesz);
  // The check is the code check's: accented letters, "-" and "_" load.
  EXPECT_TRUE(ReadRecord(session, WriteArchive("Kövér_a-1.jb3", RecordBytes("1 30 8 x", '1', {"K"}))));
  EXPECT_EQ(session.Exam.ExamCode, "Kövér_a-1");
}

TEST_F(RecordFile, FilesThatAreNoRecordsAreRefusedNamingTheFile) {
  const std::string archive = folder / "archivum/";
  // A FIFO and a symbolic link to /dev/zero are not regular files, and both are refused as access
  // denied.
  ASSERT_EQ(::mkfifo((archive + "FIFO.jb3").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", archive + "ZERO.jb3");
  std::string hugeName = RecordBytes("1 30 8 ", '1', {"HUGE"});
  hugeName.insert(7, std::string(17u << 20, 'N')); // a 17 MB name in line 1
  WriteArchive("HUGE.jb3", hugeName);
  const std::string tooLarge =
      "Túl nagy fájl (egy jegyzőkönyvből legfeljebb 16 MB-ot olvas a program): " + archive + "HUGE.jb3";
  struct Case {
    const char* file;
    std::string message;
  };
  const Case cases[] = {{"FIFO.jb3", "File access denied: " + archive + "FIFO.jb3"},
                        {"ZERO.jb3", "File access denied: " + archive + "ZERO.jb3"},
                        {"HUGE.jb3", tooLarge}};
  const Session before = session;
  for (const auto& c : cases) {
    // The load and the preview refuse each file with the same message, and neither writes aktualis
    // or statistics files.
    for (const bool preview : {false, true}) {
      try {
        if (preview)
          PreviewRecord(archive + c.file, folder / "harnwick/");
        else
          ReadRecord(session, archive + c.file);
        ADD_FAILURE() << c.file << ": no error";
      } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), c.message) << c.file << preview;
      }
    }
  }
  EXPECT_EQ(session.Exam.ExamCode, before.Exam.ExamCode);
  EXPECT_FALSE(folder.Exists("aktualis/velem.txt"));
  EXPECT_FALSE(folder.Exists("stat/_sum.dat"));
}

TEST_F(RecordFile, LoadingForgetsThePreviousExaminationsBlocksAndPairTexts) {
  session.NotebookHtmlBlocks = {"<p>block</p>"};
  session.PairHelpFile[2] = "/x/h_dosc2.txt";
  session.PairPicture[2] = "dosc2.jpg";
  // A load clears the notebook HTML blocks and the pair help and picture texts of the examination
  // before it.
  EXPECT_TRUE(ReadRecord(session, WriteArchive("K.jb3", RecordBytes("1 30 8 x", '1', {"K"}))));
  EXPECT_TRUE(session.NotebookHtmlBlocks.empty());
  EXPECT_EQ(session.PairHelpFile[2], "");
  EXPECT_EQ(session.PairPicture[2], "");
  session.GroupAttachActive = true;
  // With a group attach or a list export active, ReadRecord returns false.
  EXPECT_FALSE(ReadRecord(session, folder / "archivum/K.jb3"));
  session.GroupAttachActive = false;
  session.ListExportActive = true;
  EXPECT_FALSE(ReadRecord(session, folder / "archivum/K.jb3"));
}

// A read-only record throws FileError naming the path. The bytes stay, and no statistics line is
// written.
TEST_F(RecordFile, WriteProtectedRecordIsRefusedUnchangedAndNotScored) {
  const std::string bytes = RecordBytes("1 30 8 x", '1', {"A"});
  const std::string path = WriteArchive("A.jb3", bytes);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  session.CodeField = "A";
  session.Exam.ExamCode = "A";
  try {
    WriteRecord(session, "A");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "File access denied: " + path);
  }
  EXPECT_EQ(folder.Read("archivum/A.jb3"), bytes);
  EXPECT_FALSE(folder.Exists("stat/_sum.dat"));
}

TEST_F(RecordFile, TheWriterAndTheReaderTakeARecordOfExactlyTheBoundAndNotOneByteMore) {
  session.CodeField = "B";
  session.Exam.ExamCode = "B";
  session.Exam.Notebook = {""};
  // rest is the encoded size of the record with an empty notebook line. The filling brings the
  // record to exactly kRecordFileLimit.maxBytes.
  const std::size_t rest = Utf8ToCp1250(JoinLinesCrLf(RecordLines(session.Exam))).size();
  const std::string filling(kRecordFileLimit.maxBytes - rest, 'j');
  session.Exam.Notebook = {filling};
  const std::string path = folder / "archivum/B.jb3";
  WriteRecord(session, "B");
  ASSERT_EQ(std::filesystem::file_size(path), kRecordFileLimit.maxBytes);
  session.Exam.Notebook.clear();
  ReadRecord(session, path);
  EXPECT_EQ(session.Exam.Notebook, std::vector<std::string>{filling});

  const std::string tooLarge = FileError::TooLarge(path, kRecordFileLimit.why).what();
  const std::string atTheBound = folder.Read("archivum/B.jb3");
  // One more character makes the writer throw the too-large error and leaves the file at the
  // bound.
  session.Exam.Notebook = {filling + "j"};
  try {
    WriteRecord(session, "B");
    ADD_FAILURE() << "the writer took one byte more";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), tooLarge);
  }
  EXPECT_EQ(folder.Read("archivum/B.jb3"), atTheBound);
  std::string oneMore = atTheBound;
  // Inserting one 'j' at the start of the filling makes the file maxBytes + 1, and the reader
  // refuses it.
  oneMore.insert(oneMore.find(filling), "j");
  folder.Write("archivum/B.jb3", oneMore);
  try {
    ReadRecord(session, path);
    ADD_FAILURE() << "the reader took one byte more";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), tooLarge);
  }
}

// With the archive folder removed the write throws. No RecordWritten fires, and neither the
// statistics line nor aktualis/notesz.txt is written, because both follow a successful write.
TEST_F(RecordFile, RecordThatCannotBeWrittenIsNotScored) {
  std::filesystem::remove_all(folder / "archivum");
  session.CodeField = "A";
  session.Exam.ExamCode = "A";
  bool listed = false;
  auto written = session.Events.Subscribe(ModelEvent::RecordWritten, [&] { listed = true; });
  EXPECT_THROW(WriteRecord(session, "A"), FileError);
  EXPECT_FALSE(listed);
  EXPECT_FALSE(folder.Exists("stat/_sum.dat"));
  EXPECT_FALSE(folder.Exists("aktualis/notesz.txt"));
}

TEST_F(RecordFile, ACodeThatIsNoPlainFileNameWritesNothing) {
  // An installation one level down, so that no write can leave the test's folder.
  session.ProgramFolder = folder / "inst/";
  folder.MakeFolder("inst/archivum/sub");
  // Each code holds a path separator or "..". WriteRecord throws I/O error 123 with the path it
  // would have used.
  for (const std::string code : {"../../x", "../x", "sub/x", "a\\b"}) {
    session.CodeField = code;
    session.Exam.ExamCode = code;
    try {
      WriteRecord(session, code);
      ADD_FAILURE() << code << ": no error";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()),
                "I/O error 123 (érvénytelen fájlnév): " + folder / ("inst/archivum/" + code + ".jb3"))
          << code;
    }
  }
  // None of the places those codes could reach exists afterwards.
  for (const char* outside : {"x.jb3", "inst/x.jb3", "inst/archivum/sub/x.jb3", "inst/stat/_sum.dat"})
    EXPECT_FALSE(folder.Exists(outside)) << outside;
}

} // namespace
} // namespace pellix::test
