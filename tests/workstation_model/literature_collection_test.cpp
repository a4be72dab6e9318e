// The literature collection: the notebook text and the HTML blocks byte for
// byte for the examples of the scores, the check boxes, the order of the
// other scales, and the runs that stop at a missing text.

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/workstation_model/record_fixture.h"
#include "workstation/model/literature_collection.h"
#include "workstation/model/record_file.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace pellix::test {
namespace {

using Lines = std::vector<std::string>;

// The three lines that open every run's HTML blocks: the profile heading, the "valid" anchor and
// the validity heading. The anchor test below finds "valid" as the first anchor for this reason.
const Lines kHeadings = {
    R"(<P><H2><FONT COLOR="#0000ff">Pellix profil (alapskálák)</FONT></H2>)",
    R"(<A NAME="valid"><!-- --></A>)",
    R"(<P><H2><FONT COLOR="#ff0000">Az eredmények érvényessége:</FONT></H2>)",
};
// The blocks of scales above index 21 stand between this heading and kPairsHeading. Base-scale
// blocks stand before it, and pair blocks after kPairsHeading.
const std::string kOthersHeading = R"(<H2><FONT COLOR="#0000ff">Egyéb skálák, faktorok)</FONT></H2><P>)";
const std::string kPairsHeading = R"(<H2><FONT COLOR="#0000ff">Skálaegyüttjárások)</FONT></H2><P>)";
// The validity lines when none of Wb, Gi and Cm is flagged. Only the last line closes the
// paragraph with <P>; the others end in <BR>.
const Lines kAllRight = {"Wb rendben.<BR>", "Gi rendben.<BR>", "Cm rendben.<P>"};

// Concatenates the parts in the order given, so an expected list reads in the same order as the
// output it describes.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Sets up examination K7 with one answer and every T score at 50. It also writes the three-line
// validity explanation file and six pair texts, so a run has everything it needs unless a test
// removes something.
class Collection : public RecordTest {
protected:
  Collection() {
    // The code field and the examination code agree, which makes the record archivum/K7.jb3, the
    // file that RecordNotebook reads.
    session.Exam.ExamCode = "K7";
    session.CodeField = "K7";
    // An examination with no answers is refused with kNothingToCollect; see the test near the end.
    session.Exam.Answers[1] = 1; // an examination with answers
    // With every score at 50, no scale draws a level text or an alarm in
    // AllScoresNormalWithoutPairs. Each test then moves only the scales it is about.
    session.Scores.TScores.fill(50);
    // One explanation line per flagged scale, in Wb, Gi, Cm order. The file is written in a
    // one-byte encoding, yet the notebook lines compare as "magyarázat ...", so reading converts
    // it.
    folder.Write("help/h_ervenyes.txt", "magyar\xE1zat Wb\r\nmagyar\xE1zat Gi\r\nmagyar\xE1zat Cm\r\n");
    // Pair help files use indices 1 to 6. Each one's first line is its own name, so the expected
    // notebook can tell the six apart.
    const char* pairs[] = {"dosy1", "dosc2", "csre3", "scto4", "sosc1", "acai2"};
    for (int j = 1; j <= 6; ++j)
      session.PairHelpFile[j] = folder / Text(std::string("h_") + pairs[j - 1] + ".txt");
  }

  // A prepared text below help/ of two lines, the first naming the file.
  std::string Text(const std::string& name) {
    // The file's first line is its path below help/, so every prepared text is distinguishable in
    // the output. The returned path is the one Block and TextLines take.
    folder.Write("help/" + name, name + "\r\nm\xE1sodik sor\r\n");
    return "help/" + name;
  }
  // substr(5) drops the "help/" prefix, giving the first line that Text wrote. The second line is
  // the converted "második sor".
  static Lines TextLines(const std::string& path) { return {path.substr(5), "második sor"}; }
  // The block AddNoteszHtmlBlock makes of such a text.
  Lines Block(const std::string& id, const std::string& title, const std::string& path, int anchor) {
    // The anchor is the scale index (Wb 6, Gi 13) or 36+j for pair j. Each text line gets <BR>,
    // and the DIV closes with </DIV><P>.
    return {"<A NAME=\"" + std::to_string(anchor) + "\"><!-- --></A>",
            "<FONT COLOR=\"#0000a0\"><B> <U id=" + id,
            " class=Outline style=\"cursor: hand; \">",
            title + "</U><BR></B></FONT>",
            "<DIV id=" + id + "details style=\"display:Yes;\">",
            path.substr(5) + "<BR>",
            "második sor<BR>",
            "</DIV><P>"};
  }
  // Pair j gets anchor 36+j, so the six pairs use 37 to 42, and each block's title is its id. This
  // matches the order in which PairHelpFile is filled.
  Lines PairBlocks() {
    const char* ids[] = {"Do_Sy", "Do_Sc", "Re_Cs", "Sc_To", "So_Sc", "Ac_Ai"};
    Lines blocks;
    for (int j = 1; j <= 6; ++j) {
      // Strips the temporary folder's prefix from the stored full path before Block takes off its
      // help/ part.
      const std::string path = session.PairHelpFile[j].substr(folder.path().size());
      const Lines block = Block(ids[j - 1], ids[j - 1], path, 36 + j);
      blocks.insert(blocks.end(), block.begin(), block.end());
    }
    return blocks;
  }
  // Each pair text is followed by one empty line, in index order. This is how they follow the
  // scale texts in notesz.txt.
  Lines PairTexts() {
    Lines lines;
    for (int j = 1; j <= 6; ++j)
      lines = Join({lines, TextLines(session.PairHelpFile[j].substr(folder.path().size())), {""}});
    return lines;
  }

  // As the tests use it, the third choice ticks the pair texts and the fourth starts the notebook
  // anew. Every text sent to the clipboard callback is recorded in copied, in order.
  bool Run(CollectionChoices choices = {}) {
    return CollectLiterature(session, choices, [this](const std::string& text) { copied.push_back(text); });
  }
  Lines NotebookFile() const { return ReadTextLines(folder / "aktualis/notesz.txt"); }
  // Takes every line after the "<notesz=K7>" tag to the end of the record. If there is no tag, the
  // result is empty, so a missing notebook never matches a non-empty one.
  Lines RecordNotebook() const {
    const Lines record = ReadTextLines(folder / "archivum/K7.jb3");
    const auto tag = std::find(record.begin(), record.end(), "<notesz=K7>");
    return tag == record.end() ? Lines{} : Lines(tag + 1, record.end());
  }

  // Texts copied to the clipboard during a run, oldest first.
  Lines copied;
};

// Pairs are not ticked and every score is in range, so only the validity section is written.
TEST_F(Collection, AllScoresNormalWithoutPairs) {
  Run({true, true, false, true});
  // Compares raw bytes: CRLF line ends, the one-byte encoding, and an empty line after the header
  // and after the validity lines.
  EXPECT_EQ(folder.Read("aktualis/notesz.txt"),
            "notesz: K7\r\n\r\nAz eredm\xE9nyek \xE9rv\xE9nyess\xE9ge:\r\nWb rendben.\r\nGi rendben.\r\n"
            "Cm rendben.\r\n\r\n");
  // Both section headings follow each other directly because no scale has a text and pairs are not
  // ticked.
  EXPECT_EQ(session.NotebookHtmlBlocks, Join({kHeadings, kAllRight, {kOthersHeading, kPairsHeading}}));
  // The record's notebook, the examination's notebook and notesz.txt must all hold the same lines
  // after a run.
  EXPECT_EQ(RecordNotebook(), session.Exam.Notebook);
  EXPECT_EQ(session.Exam.Notebook, NotebookFile());
  EXPECT_TRUE(copied.empty());
}

// Wb is index 6. At 25 it raises the alarm line with the value in parentheses, and it also gets
// the low text.
TEST_F(Collection, WbBelowThirtyIsFlaggedAndGetsItsLowText) {
  session.Scores.TScores[6] = 25;
  const std::string wb = Text("ferfi/alacsony/c_wb.txt");
  Run();
  // The alarm replaces "Wb rendben." and the first explanation line follows it. The scale text and
  // then the pair texts come after the validity section, because the default choices include pairs
  // here.
  EXPECT_EQ(NotebookFile(),
            Join({{"notesz: K7", "", "Az eredmények érvényessége:", "!!! Wb nagyon alacsony (25) !!!",
                   "magyarázat Wb", "Gi rendben.", "Cm rendben.", "", "alacsony érték: 25", ""},
                  TextLines(wb),
                  {""},
                  PairTexts()}));
  // Only the alarm and its explanation are red. The explanation line closes the FONT and the
  // paragraph, and Gi and Cm keep their plain form. The low Wb block uses the lower-case id "wb".
  EXPECT_EQ(session.NotebookHtmlBlocks,
            Join({kHeadings,
                  {R"(<FONT COLOR="#ff0000"><B>!!! Wb nagyon alacsony (25) !!!</B><BR>)",
                   "magyarázat Wb</FONT><P>", "Gi rendben.<BR>", "Cm rendben.<P>"},
                  Block("wb", "wb: alacsony érték: 25", wb, 6),
                  {kOthersHeading, kPairsHeading},
                  PairBlocks()}));
  EXPECT_EQ(RecordNotebook(), NotebookFile());
  // The clipboard holds the last text copied: the last pair text.
  ASSERT_FALSE(copied.empty());
  // Clipboard text uses "\n" line ends and converted letters, unlike the CRLF one-byte file.
  EXPECT_EQ(copied.back(), "h_acai2.txt\nmásodik sor\n");
}

// Gi is index 13. At 70 its validity line still reads "rendben", yet it gets a high text with the
// capitalised id "Gi".
TEST_F(Collection, GiAtSeventyIsAllRightAndGetsItsHighText) {
  session.Scores.TScores[13] = 70;
  const std::string gi = Text("ferfi/magas/m_gi.txt");
  Run({true, true, false, true});
  EXPECT_EQ(NotebookFile(), Join({{"notesz: K7", "", "Az eredmények érvényessége:", "Wb rendben.",
                                   "Gi rendben.", "Cm rendben.", "", "emelkedett érték: 70", ""},
                                  TextLines(gi),
                                  {""}}));
  EXPECT_EQ(session.NotebookHtmlBlocks, Join({kHeadings,
                                              kAllRight,
                                              Block("Gi", "Gi: emelkedett érték: 70", gi, 13),
                                              {kOthersHeading, kPairsHeading}}));
}

// Each case moves one scale and checks its level words, file and block position. Do at 35 reads
// "csökkent" but at 29 reads "alacsony", so a bound lies between them. IsMale picks the ferfi/ or
// no/ folder for Do's texts.
TEST_F(Collection, DoHighForAWomanDoLowAndKonfHigh) {
  struct Case {
    bool male;
    int scale;
    std::int32_t t;
    const char* file;
    const char* id;
    const char* levelLine;
  };
  const Case cases[] = {
      {false, 1, 65, "no/magas/g_do.txt", "Do", "emelkedett érték: 65"},
      {true, 1, 35, "ferfi/alacsony/c_do.txt", "do", "csökkent érték: 35"},
      {false, 1, 29, "no/alacsony/o_do.txt", "do", "alacsony érték: 29"},
      {true, 24, 72, "h_konf.txt", "konv", "magas érték: 72"},
      {true, 24, 12, "h_konf.txt", "konv", "alacsony érték: 12"},
      {true, 36, 61, "magas/z_bf5.txt", "bf5", "emelkedett érték: 61"},
  };
  for (const Case& c : cases) {
    // Scores are reset each round so only this case's scale is out of range. Starting anew each
    // run keeps earlier cases' texts out of the notebook.
    session.Scores.TScores.fill(50);
    session.Scores.TScores[c.scale] = c.t;
    session.Exam.IsMale = c.male;
    const std::string path = Text(c.file);
    Run({true, true, false, true});
    EXPECT_EQ(NotebookFile(), Join({{"notesz: K7", "", "Az eredmények érvényessége:", "Wb rendben.",
                                     "Gi rendben.", "Cm rendben.", "", c.levelLine, ""},
                                    TextLines(path),
                                    {""}}))
        << c.file;
    const Lines block = Block(c.id, std::string(c.id) + ": " + c.levelLine, path, c.scale);
    // Scales up to 21 (Do is 1) go before kOthersHeading. Konf (24) and bf5 (36) go between the
    // two section headings.
    const Lines expected = c.scale <= 21
                               ? Join({kHeadings, kAllRight, block, {kOthersHeading, kPairsHeading}})
                               : Join({kHeadings, kAllRight, {kOthersHeading}, block, {kPairsHeading}});
    EXPECT_EQ(session.NotebookHtmlBlocks, expected) << c.file;
  }
}

// The expected anchors are valid, 1, 2, 23, 32, 22. Base scales Do (1) and Cs (2) come by index
// whether high or low, while among the other scales the highs 23 and 32 precede the low 22.
TEST_F(Collection, BaseScalesGoByScaleTheOtherScalesAllHighThenAllLow) {
  auto& t = session.Scores.TScores;
  t[2] = 30;  // Cs low
  t[1] = 80;  // Do high
  t[22] = 30; // Stab low
  t[23] = 70; // Extr high
  t[32] = 75; // BF1 high
  for (const char* file :
       {"ferfi/magas/m_do.txt", "ferfi/alacsony/c_cs.txt", "h_stab.txt", "h_extr.txt", "magas/z_bf1.txt"})
    Text(file);
  Run({true, true, false, true});
  Lines anchors;
  // An anchor entry starts with `<A NAME="`, which is 9 characters. The name runs from there to
  // the next quote.
  for (const std::string& entry : session.NotebookHtmlBlocks)
    if (entry.rfind("<A NAME=\"", 0) == 0)
      anchors.push_back(entry.substr(9, entry.find('"', 9) - 9));
  EXPECT_EQ(anchors, (Lines{"valid", "1", "2", "23", "32", "22"}));
}

TEST_F(Collection, WithoutStartingAnewTheNotebookKeepsItsTextAndGetsNoValidityLines) {
  // The literal is split because \xE1 followed directly by "bb" would read as a single longer hex
  // escape. The "\r\r\n" reads back as a line plus an empty line.
  folder.Write("aktualis/notesz.txt", "notesz: K7\r\r\nkor\xE1"
                                      "bbi jegyzet\r\n");
  session.Scores.TScores[6] = 20;
  const std::string wb = Text("ferfi/alacsony/c_wb.txt");
  // Without starting anew, the earlier text stays and the level text follows it, with no validity
  // lines in the file.
  Run({true, true, false, false});
  EXPECT_EQ(NotebookFile(),
            Join({{"notesz: K7", "", "korábbi jegyzet", "alacsony érték: 20", ""}, TextLines(wb), {""}}));
  // Index 3 is the first entry after the three kHeadings. The HTML still carries the Wb alarm even
  // though the notebook file has no validity lines.
  EXPECT_EQ(session.NotebookHtmlBlocks[3],
            R"(<FONT COLOR="#ff0000"><B>!!! Wb nagyon alacsony (20) !!!</B><BR>)");
  EXPECT_EQ(RecordNotebook(), NotebookFile());
}

// Only pairs are ticked, so Do at 90 gets no text. Cm (index 14) at 10 is still flagged, because
// the validity section is written regardless.
TEST_F(Collection, OnlyThePairsTicked) {
  session.Scores.TScores[1] = 90;
  session.Scores.TScores[14] = 10;
  Run({false, false, true, true});
  EXPECT_EQ(session.NotebookHtmlBlocks,
            Join({kHeadings,
                  {"Wb rendben.<BR>", "Gi rendben.<BR>",
                   R"(<FONT COLOR="#ff0000"><B>!!! Cm nagyon alacsony (10) !!!</B><BR>)",
                   "magyarázat Cm</FONT><P>", kOthersHeading, kPairsHeading},
                  PairBlocks()}));
  // No Do level text appears; the validity section is followed directly by the pair texts.
  EXPECT_EQ(NotebookFile(), Join({{"notesz: K7", "", "Az eredmények érvényessége:", "Wb rendben.",
                                   "Gi rendben.", "!!! Cm nagyon alacsony (10) !!!", "magyarázat Cm", ""},
                                  PairTexts()}));
}

// What the notebook, its file, its blocks and the record hold before a run.
struct Before {
  // A snapshot of the session notebook, notesz.txt, the HTML blocks and the record bytes, compared
  // after a failed run.
  Lines notebook, file, blocks;
  std::string record;
};

// Writes the record while the examination has scores, then leaves only Es (index 12) out of range
// at 75. Es's text therefore comes first and exists on disk.
class StoppedCollection : public Collection {
protected:
  StoppedCollection() {
    es = Text("ferfi/magas/m_es.txt");
    folder.Write("aktualis/notesz.txt", "notesz: K7\r\r\nkor\xE1"
                                        "bbi jegyzet\r\n");
    session.Exam.Notebook = NotebookFile();
    session.NotebookHtmlBlocks = {"earlier"};
    // A record must exist so that a stopped run can be checked to leave its bytes untouched.
    WriteRecord(session, "K7"); // which scores the examination
    session.Scores.TScores.fill(50);
    session.Scores.TScores[12] = 75; // Es high: its text is copied first
    before = Now();
  }
  // The record is read as one string so that any change, even outside the notebook, fails the
  // comparison.
  Before Now() const {
    return {session.Exam.Notebook, NotebookFile(), session.NotebookHtmlBlocks,
            folder.Read("archivum/K7.jb3")};
  }
  void ExpectUnchanged(const std::string& what) const {
    const Before now = Now();
    EXPECT_EQ(now.notebook, before.notebook) << what;
    EXPECT_EQ(now.file, before.file) << what;
    EXPECT_EQ(now.blocks, before.blocks) << what;
    EXPECT_EQ(now.record, before.record) << what;
  }
  // How often the Es text's first line stands in the record.
  long EsTextsInRecord() const {
    const Lines notebook = RecordNotebook();
    return std::count(notebook.begin(), notebook.end(), es.substr(5));
  }

  std::string es;
  Before before;
};

// Whatever is missing, the run stops before its first text: nothing is
// appended, the blocks and the record stay, and the message says what to do.
TEST_F(StoppedCollection, SomethingMissingStopsTheRunBeforeItsFirstText) {
  // messageStart is the fixed first 40 characters of the missing-text message before its path.
  // messageHas is the file that must be named.
  struct Case {
    const char* what;
    std::function<void()> breakIt;
    std::string messageStart;
    std::string messageHas;
  };
  const Case cases[] = {
      {"pair texts not chosen", [this] { session.PairHelpFile.fill({}); }, kPairTextsNotChosen, ""},
      {"one pair text not chosen", [this] { session.PairHelpFile[6].clear(); }, kPairTextsNotChosen, ""},
      {"a scale text missing after Es's", [this] { session.Scores.TScores[14] = 66; },
       TextMissingMessage("").substr(0, 40), "ferfi/magas/m_cm.txt"},
      {"a pair text missing", [this] { std::filesystem::remove(session.PairHelpFile[4]); },
       TextMissingMessage("").substr(0, 40), "h_scto4.txt"},
      {"the validity explanations missing",
       [this] { std::filesystem::remove(folder / "help/h_ervenyes.txt"); },
       TextMissingMessage("").substr(0, 40), "h_ervenyes.txt"},
  };
  for (const Case& c : cases) {
    for (const bool startAnew : {true, false}) {
      // breakIt changes the pair files or scores, so they are saved here and restored at the end
      // of each round.
      const auto pairs = session.PairHelpFile;
      const auto scores = session.Scores.TScores;
      // Restores the two files that earlier cases deleted, so only this case's breakage is in
      // effect.
      folder.Write("help/h_ervenyes.txt", "magyar\xE1zat Wb\r\nmagyar\xE1zat Gi\r\nmagyar\xE1zat Cm\r\n");
      Text("h_scto4.txt");
      sink.messages.clear();
      copied.clear();
      c.breakIt();
      // Every choice is ticked, so each case's breakage lies on the run's path in both modes.
      EXPECT_FALSE(Run({true, true, true, startAnew})) << c.what;
      ExpectUnchanged(c.what);
      // Es's text exists and would be copied first, so an empty clipboard log shows that every
      // text is checked before any is copied.
      EXPECT_TRUE(copied.empty()) << c.what;
      // Exactly one message per stopped run.
      ASSERT_EQ(sink.messages.size(), 1u) << c.what;
      EXPECT_EQ(sink.messages[0].rfind(c.messageStart, 0), 0u) << c.what << ": " << sink.messages[0];
      EXPECT_NE(sink.messages[0].find(c.messageHas), std::string::npos) << c.what << ": " << sink.messages[0];
      session.PairHelpFile = pairs;
      session.Scores.TScores = scores;
    }
  }
}

// The run that stopped for want of the pair texts, then the same run once
// the diagrams have chosen them: the record holds Es's text once.
TEST_F(StoppedCollection, ARunAfterAStoppedOneAddsItsTextsOnce) {
  const auto pairs = session.PairHelpFile;
  session.PairHelpFile.fill({});
  // Stops for want of pair texts; Es's text must not reach the record.
  EXPECT_FALSE(Run({true, true, true, false}));
  EXPECT_EQ(EsTextsInRecord(), 0);
  session.PairHelpFile = pairs;
  // The same run with pairs restored succeeds, and Es's text appears once, not twice.
  EXPECT_TRUE(Run({true, true, true, false}));
  EXPECT_EQ(EsTextsInRecord(), 1);
  // The earlier text is kept, then Es's level line for 75, its text and the pair texts.
  EXPECT_EQ(
      NotebookFile(),
      Join({{"notesz: K7", "", "korábbi jegyzet", "magas érték: 75", ""}, TextLines(es), {""}, PairTexts()}));
  EXPECT_EQ(RecordNotebook(), NotebookFile());
}

// A record that cannot be written takes the texts out of the notebook again:
// the error box's retry, once the record is writable, adds them once.
TEST_F(StoppedCollection, ARecordThatCannotBeWrittenLeavesTheNotebookAsItWas) {
  const std::string record = folder / "archivum/K7.jb3";
  // Removes write permission from the record so that writing it throws.
  std::filesystem::permissions(record, std::filesystem::perms::owner_read);
  for (const bool startAnew : {true, false}) {
    EXPECT_THROW(Run({true, true, true, startAnew}), FileError);
    // The failed write must undo the notebook, its file and the blocks in both modes.
    ExpectUnchanged(startAnew ? "started anew" : "appended");
  }
  std::filesystem::permissions(record,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Once the record is writable, the retry adds Es's text once, so the failed attempts left
  // nothing behind.
  EXPECT_TRUE(Run({true, true, true, false}));
  EXPECT_EQ(EsTextsInRecord(), 1);
  EXPECT_EQ(RecordNotebook(), NotebookFile());
}

TEST_F(Collection, TheValidityExplanationsMustBeThreeParagraphs) {
  // A one-line file cannot supply the three explanation lines, so the run must fail with an error
  // naming the file.
  folder.Write("help/h_ervenyes.txt", "csak egy sor\r\n");
  session.NotebookHtmlBlocks = {"earlier"};
  try {
    Run();
    ADD_FAILURE() << "a file of one line ran";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find("h_ervenyes.txt"), std::string::npos) << error.what();
  }
  // Blocks are untouched and no notebook file is created by the failed run.
  EXPECT_EQ(session.NotebookHtmlBlocks, Lines{"earlier"});
  EXPECT_FALSE(folder.Exists("aktualis/notesz.txt"));
}

// A new examination has no scores of its own (the reset leaves them 0): no
// "nagyon alacsony (0)" alarms and "alacsony érték: 0" texts for it.
TEST_F(Collection, AnExaminationWithoutAnswersIsRefusedAndNothingChanges) {
  session.Exam.Answers = Examination::AllNotAnswered();
  // Scores of 0 would otherwise flag Wb and draw low texts. The refusal rests on the answers
  // alone.
  session.Scores.TScores.fill(0);
  session.Exam.Notebook = {"notesz: K7", ""};
  session.NotebookHtmlBlocks = {"earlier"};
  EXPECT_FALSE(Run());
  EXPECT_EQ(sink.messages, Lines{kNothingToCollect});
  EXPECT_EQ(session.Exam.Notebook, (Lines{"notesz: K7", ""}));
  EXPECT_EQ(session.NotebookHtmlBlocks, Lines{"earlier"});
  EXPECT_FALSE(folder.Exists("aktualis/notesz.txt"));
  // No record is created for a refused run.
  EXPECT_FALSE(folder.Exists("archivum/K7.jb3"));
  EXPECT_TRUE(copied.empty());
}

// Starting the notebook anew replaces it only together with its file: after
// a failed write the next record write still stores the notebook.
TEST_F(Collection, AFailedStartKeepsTheNotebookThatTheRecordStores) {
  const Lines notebook = {"notesz: K7", "", "korábbi jegyzet"};
  session.Exam.Notebook = notebook;
  // Without the aktualis folder, writing notesz.txt throws a FileError.
  std::filesystem::remove_all(folder / "aktualis");
  EXPECT_THROW(Run(), FileError);
  // The notebook was not replaced, because its file could not be written.
  EXPECT_EQ(session.Exam.Notebook, notebook);
  // The examiner makes room and closes the opinion: the record is written.
  folder.MakeFolder("aktualis");
  // The next record write stores the kept notebook.
  WriteRecord(session, "K7");
  EXPECT_EQ(RecordNotebook(), notebook);
}

} // namespace
} // namespace pellix::test
