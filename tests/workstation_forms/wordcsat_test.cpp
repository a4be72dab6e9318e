// The word-processor hand-over: the hand-over window with its menu bar,
// instructions and two buttons, the links imitation and its notice.

#include "workstation/forms/csatdiag.h"
#include "workstation/forms/ezaz.h"
#include "workstation/forms/wordcsat.h"

#include "platform/ui/bitmap_canvas.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"
#include "workstation/forms/forms.h"
#include "workstation/model/session.h"

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using pellix::test::Fakes;
using pellix::test::FindChild;

// "Teendők": Windows-1250 text, as the installation ships it.
constexpr const char* kInstructions = "Teend\xF5k\r\n1. ind\xEDtsa a WORD-\xF6t\r\n";
// This is the shipped explanation for the links imitation, in the same single-byte encoding. It is
// written as help/h_csat.txt, and the dialog is expected to show it decoded as "Jelölje ki a
// fájlokat".
constexpr const char* kExplanation = "Jel\xF6lje ki a f\xE1jlokat\r\n";

// The fixture builds the hand-over window, the links imitation and the notice on one Session and
// wires them together through Forms before each test.
class HandOverTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Fakes() is shared by every test, so it is reset before anything records into it.
    Fakes().Reset();
    folder.Write("help/h_word1.txt", kInstructions);
    folder.Write("help/h_csat.txt", kExplanation);
    // Two folders are created. doc/ is where the proposed document path points, and aktualis/
    // holds the template path and the copies that the start button writes.
    folder.MakeFolder("doc");
    folder.MakeFolder("aktualis");
    session.ProgramFolder = folder.path();
    session.Exam.ExamCode = "ABC";
    forms.WordCsatForm = &word;
    forms.CsatDiagForm = &links;
    forms.EzAzForm = &notice;
    // This runs only after the three pointers are set, so the wiring sees the fixture's own
    // windows.
    pellix::ConnectWindows(forms);
  }
  // The onModal lambdas capture a test's locals by reference, so clearing the callback keeps them
  // from outliving the test.
  void TearDown() override { Fakes().onModal = nullptr; }

  template <typename T> static T* In(QWidget& window, const char* name) { return FindChild<T>(window, name); }
  void ShowWord() {
    word.ShowNonModal();
    pellix::test::Settle();
  }
  // The edit menu's items are found by object name, because four of them share the caption "...".
  QAction* EditItem(const char* name) {
    return In<QMenu>(word, "Szerkeszts1")->findChild<QAction*>(QString::fromLatin1(name));
  }

  pellix::test::TempFolder folder;
  pellix::Session session;
  pellix::Forms forms;
  // The windows are declared after folder and session, so they are destroyed before the objects
  // they refer to.
  TWordCsatForm word{session};
  TCsatDiagForm links{session};
  TEzAzForm notice;
};

TEST_F(HandOverTest, TheWindowItsMenuBarAndItsInstructions) {
  ShowWord();
  EXPECT_EQ(word.windowTitle(), "Pellix jkv. szerkesztése WORD-del");
  EXPECT_EQ(In<QLabel>(word, "Label1")->text(), "Teendők a WORD-del");
  EXPECT_EQ(In<QPushButton>(word, "BitBtn1")->text(), "indulhat a WORD");
  EXPECT_EQ(In<QPushButton>(word, "BitBtn2")->text(), "bezár");
  EXPECT_FALSE(In<QWidget>(word, "Edit1")->isVisible());
  QTest::keyClick(&word, Qt::Key_Escape); // a single fixed border: no Esc
  EXPECT_TRUE(word.isVisible());
  // The file's CRLF pairs come out as single newlines, and its bytes come out as decoded letters.
  EXPECT_EQ(In<QPlainTextEdit>(word, "Memo1")->toPlainText(), "Teendők\n1. indítsa a WORD-öt\n");

  QStringList menus;
  for (QAction* menu : In<QMenuBar>(word, "MainMenu1")->actions())
    menus << menu->text();
  // Only the edit menu is examined item by item. The other four menus only need to exist, in this
  // order.
  EXPECT_EQ(menus, (QStringList{"&Fájl", "S&zerkesztés", "&Nézet", "&Beszúrás", "Formá&tum"}));
  QStringList items;
  for (QAction* item : In<QMenu>(word, "Szerkeszts1")->actions())
    items << item->text();
  EXPECT_EQ(items, (QStringList{"...", "...", "...", "&Csatolások . . .", "..."}));

  // The items captioned "..." do nothing; "&Csatolások . . ." shows the links
  // imitation modally.
  for (const char* item : {"N1", "N2", "N3", "N4"})
    EditItem(item)->trigger();
  EXPECT_TRUE(Fakes().modalWindows.isEmpty());
  EditItem("Csatolsok1")->trigger();
  // modalWindows records object names, so the links imitation appears as CsatDiagForm.
  EXPECT_EQ(Fakes().modalWindows, QStringList{"CsatDiagForm"});
  EXPECT_TRUE(word.isVisible());
}

// Each case is one press of the start button. It gives the exam code, an optional document already
// in doc/ whose name differs in case, whether the shell opens the template, and the path expected
// on the clipboard.
struct StartCase {
  const char* code;
  const char* existingDocument; // below doc/, nullptr for none
  bool shellSucceeds;
  const char* proposed; // below the program folder
};

TEST_F(HandOverTest, IndulhatAWordProposesThePathOpensTheTemplateAndCloses) {
  // Worked examples: code ABC proposes doc/ABC.doc, and with doc/abc.doc present the spelling on
  // disk wins. An empty code gives doc/.doc, and a shell that fails still proposes the path and
  // closes the window.
  const StartCase cases[] = {
      {"ABC", nullptr, true, "doc/ABC.doc"},
      {"ABC", "abc.doc", true, "doc/abc.doc"}, // the name on disk: saving replaces it
      {"", nullptr, true, "doc/.doc"},
      {"XY01", nullptr, false, "doc/XY01.doc"}, // no program opened the template
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.code);
    Fakes().Reset();
    // The clipboard starts with other text, so a match proves that the button replaced it.
    Fakes().clipboardText = "the examiner's own text";
    Fakes().shellSucceeds = c.shellSucceeds;
    if (c.existingDocument)
      folder.Write(std::string("doc/") + c.existingDocument, "");
    session.Exam.ExamCode = c.code;
    ShowWord();
    QTest::mouseClick(In<QPushButton>(word, "BitBtn1"), Qt::LeftButton);
    // The proposal is an absolute path under the program folder.
    EXPECT_EQ(Fakes().clipboardText, QString::fromStdString(folder / c.proposed));
    // Opened as a Word template, not by its extension, which Graphviz shares.
    EXPECT_EQ(Fakes().shellOpenedAs, (std::vector<std::pair<QString, QString>>{
                                         {QString::fromStdString(folder / "aktualis/aktualis.dot"),
                                          "application/msword-template"}}));
    // The window closes whether or not the shell managed to open the template.
    EXPECT_FALSE(word.isVisible());
    if (c.existingDocument)
      std::remove((folder / "doc/" + c.existingDocument).c_str());
  }
}

// Before the template opens, two kinds of copies are written: UTF-8 copies with a byte-order mark
// of notesz.txt and szemad.txt, and RTF copies of the diagram bitmap.
TEST_F(HandOverTest, IndulhatAWordWritesTheCopiesTheTemplateLinksBeforeOpeningIt) {
  folder.Write("aktualis/notesz.txt", "notesz: ABC\r\r\n\xC1rv\xEDzt\xFBr\xF5\r\n");
  // A diagram as the diagram window saves it.
  QImage diagram(600, 398, QImage::Format_RGB32);
  diagram.fill(Qt::red);
  pellix::ui::SaveBitmap(diagram, folder / "aktualis/Akt_Diag.bmp");
  ShowWord();
  QTest::mouseClick(In<QPushButton>(word, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(folder.Read("aktualis/notesz.utf8.txt"),
            "\xEF\xBB\xBFnotesz: ABC\r\r\n\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91\r\n");
  // No szemad.txt was written, so its copy holds only the byte-order mark.
  EXPECT_EQ(folder.Read("aktualis/szemad.utf8.txt"), "\xEF\xBB\xBF");
  // The RTF picture group must start 29 bytes in and describe a 600 by 398 device-independent
  // bitmap, with a goal width of 9071 twips.
  EXPECT_EQ(folder.Read("aktualis/Akt_Diag.rtf").find("\\pict\\dibitmap0\\picw600\\pich398\\picwgoal9071"),
            29u);
  EXPECT_TRUE(folder.Exists("aktualis/Akt_Di_2.rtf"));
  ASSERT_EQ(Fakes().shellOpenedAs.size(), 1u);
  EXPECT_EQ(Fakes().shellOpenedAs[0].first, QString::fromStdString(folder / "aktualis/aktualis.dot"));
  EXPECT_FALSE(word.isVisible());

  // Copies that cannot be written: the error box names the file, the
  // template is not opened and the window stays.
  Fakes().Reset();
  // The bitmap file now holds bytes that are not a BMP, so making its RTF copy fails.
  folder.Write("aktualis/Akt_Diag.bmp", "GIF89a");
  ShowWord();
  QTest::mouseClick(In<QPushButton>(word, "BitBtn1"), Qt::LeftButton);
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_NE(Fakes().boxes[0].text.indexOf("Akt_Diag.bmp"), -1);
  EXPECT_TRUE(Fakes().shellOpenedAs.empty());
  EXPECT_TRUE(word.isVisible());
  EXPECT_FALSE(folder.Exists("aktualis/Akt_Di_2.rtf")) << "no copy of an earlier hand-over stays";
}

// The instructions are saved back to help/h_word1.txt whenever the window closes, whether by the
// close box or by the start button.
TEST_F(HandOverTest, EditsOfTheInstructionsSurviveAClose) {
  ShowWord();
  auto* memo = In<QPlainTextEdit>(word, "Memo1");
  // Ctrl+End puts the caret after the final newline, so the typed text becomes a new last line.
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(memo, "2. mentse el");
  word.close(); // the close box
  EXPECT_FALSE(word.isVisible());
  // The file is saved with CRLF line ends, and a CRLF is added after the last line.
  EXPECT_EQ(folder.Read("help/h_word1.txt"), std::string(kInstructions) + "2. mentse el\r\n");
  ShowWord();
  EXPECT_EQ(memo->toPlainText(), "Teendők\n1. indítsa a WORD-öt\n2. mentse el\n");
  // "indulhat a WORD" closes the window and saves as well.
  memo->setPlainText("csak ez");
  QTest::mouseClick(In<QPushButton>(word, "BitBtn1"), Qt::LeftButton);
  // A single line with no newline is saved with one CRLF appended.
  EXPECT_EQ(folder.Read("help/h_word1.txt"), "csak ez\r\n");
}

// When the file is missing, one box reports it and the window still opens with the memo's earlier
// text. Closing the window then creates the file from that text, encoded back to single bytes.
TEST_F(HandOverTest, MissingInstructionsAreReportedAndTheCloseCreatesTheFile) {
  std::remove((folder / "help/h_word1.txt").c_str());
  auto* memo = In<QPlainTextEdit>(word, "Memo1");
  memo->setPlainText("előző szöveg");
  ShowWord();
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.startsWith("File not found"));
  EXPECT_NE(Fakes().boxes[0].text.indexOf("h_word1.txt"), -1);
  EXPECT_TRUE(word.isVisible());
  EXPECT_EQ(memo->toPlainText(), "előző szöveg");
  word.close();
  EXPECT_EQ(folder.Read("help/h_word1.txt"), "el\xF5z\xF5 sz\xF6veg\r\n");
}

TEST_F(HandOverTest, InstructionsThatCannotBeSavedAreReportedAndTheWindowClosesAllTheSame) {
  ShowWord();
  std::filesystem::remove_all(folder / "help");
  // A file now stands where the help folder was, so saving help/h_word1.txt fails. The box names
  // the file, and the window closes all the same.
  folder.Write("help", ""); // a file where the folder was
  QTest::mouseClick(In<QPushButton>(word, "BitBtn2"), Qt::LeftButton);
  EXPECT_FALSE(word.isVisible());
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_NE(Fakes().boxes[0].text.indexOf("h_word1.txt"), -1);
}

// The bezár button sets WizardStep to 0 and emits exactly one guideMoved, which hides the guide
// memo and keeps its button. The template is never opened.
TEST_F(HandOverTest, BezarEndsTheGuideThenCloses) {
  std::vector<pellix::GuideMove> moves;
  bool visibleWhenMoved = false;
  // The slot records whether the window was still visible, which shows that the move comes before
  // the close.
  QObject::connect(&word, &TWordCsatForm::guideMoved, [&](const pellix::GuideMove& move) {
    moves.push_back(move);
    visibleWhenMoved = word.isVisible();
  });
  session.WizardStep = 5;
  ShowWord();
  QTest::mouseClick(In<QPushButton>(word, "BitBtn2"), Qt::LeftButton);
  EXPECT_EQ(session.WizardStep, 0);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].memo, pellix::GuideMove::Show::Hidden);
  EXPECT_EQ(moves[0].button, pellix::GuideMove::Button::Keep);
  EXPECT_TRUE(visibleWhenMoved);
  EXPECT_FALSE(word.isVisible());
  EXPECT_TRUE(Fakes().shellOpenedAs.empty());
  // The close box leaves the guide alone.
  session.WizardStep = 4;
  ShowWord();
  word.close();
  EXPECT_EQ(session.WizardStep, 4);
  EXPECT_EQ(moves.size(), 1u);
}

TEST_F(HandOverTest, TheLinksImitationListsTheFiveLinksWithOnlyRefreshEnabled) {
  // All the checks run inside onModal, while the links imitation is shown modally.
  Fakes().onModal = [&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Csatolások");
    auto* list = In<QListWidget>(dialog, "ListBox1");
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
      lines << list->item(i)->text();
    // The lines are padded with spaces so that the type column lines up.
    EXPECT_EQ(lines, (QStringList{"C:\\...\\SZEMAD.TXT          szöveg", "AKT_DIAG.BMP               graphic",
                                  "AKT_DI2.BMP                graphic", "C:\\...\\NOTESZ.TXT          szöveg",
                                  "C:\\...\\VELEM.TXT           szöveg"}));
    const QFontMetrics pitch(list->font()); // the column of the types needs a fixed pitch
    // Narrow and wide letters having equal widths shows that the font is fixed-pitch.
    EXPECT_EQ(pitch.horizontalAdvance("iiii"), pitch.horizontalAdvance("WWWW"));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->item(0)->isSelected());
    const std::pair<const char*, const char*> buttons[] = {
        {"Button1", "OK"},        {"Button2", "mégse"},        {"Button3", "F&rissítés"},
        {"Button4", "Megnyitás"}, {"Button5", "Forrásváltás"}, {"Button6", "Leválasztás"}};
    for (const auto& [name, caption] : buttons) {
      auto* button = In<QPushButton>(dialog, name);
      EXPECT_EQ(button->text(), QString::fromUtf8(caption));
      // Only Button3, captioned F&rissítés, is enabled.
      EXPECT_EQ(button->isEnabled(), qstrcmp(name, "Button3") == 0) << name;
    }
    EXPECT_EQ(In<QPlainTextEdit>(dialog, "Memo1")->toPlainText(), "Jelölje ki a fájlokat\n");
    // Esc does nothing: "mégse" is disabled.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
  };
  EditItem("Csatolsok1")->trigger();
  EXPECT_EQ(Fakes().modalWindows, QStringList{"CsatDiagForm"});
}

// Edits go to a copy. help/csat.txt is rewritten at every change, while the shipped
// help/h_csat.txt stays unchanged.
TEST_F(HandOverTest, EditingTheExplanationSavesToCsatTxtOnly) {
  Fakes().onModal = [&](QDialog& dialog) {
    auto* memo = In<QPlainTextEdit>(dialog, "Memo1");
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, "sa");
    // After two typed letters, the file already holds both of them followed by CRLF.
    EXPECT_EQ(folder.Read("help/csat.txt"), std::string(kExplanation) + "sa\r\n"); // at every change
    QTest::keyClicks(memo, "jat");
  };
  EditItem("Csatolsok1")->trigger();
  EXPECT_EQ(folder.Read("help/h_csat.txt"), kExplanation);
  EXPECT_EQ(folder.Read("help/csat.txt"), std::string(kExplanation) + "sajat\r\n");

  // The next opening shows the shipped explanation again; loading it is a
  // change, which csat.txt follows.
  Fakes().onModal = [&](QDialog& dialog) {
    EXPECT_EQ(In<QPlainTextEdit>(dialog, "Memo1")->toPlainText(), "Jelölje ki a fájlokat\n");
  };
  EditItem("Csatolsok1")->trigger();
  EXPECT_EQ(folder.Read("help/csat.txt"), kExplanation);
}

// Without help/h_csat.txt the dialog still opens with an empty memo. One box names the missing
// file, and no csat.txt is written.
TEST_F(HandOverTest, AMissingExplanationIsReportedAndNothingIsSaved) {
  std::remove((folder / "help/h_csat.txt").c_str());
  Fakes().onModal = [&](QDialog& dialog) {
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(In<QPlainTextEdit>(dialog, "Memo1")->toPlainText().isEmpty());
  };
  EditItem("Csatolsok1")->trigger();
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.startsWith("File not found"));
  EXPECT_NE(Fakes().boxes[0].text.indexOf("h_csat.txt"), -1);
  EXPECT_FALSE(folder.Exists("help/csat.txt"));
  EXPECT_FALSE(folder.Exists("help/h_csat.txt"));
}

// Button3 of the links imitation brings up the notice, and only the notice's BitBtn1 ends it.
// Afterwards both windows are gone, and the hand-over window remains.
TEST_F(HandOverTest, RendbenClosesTheLinksImitationThenTheNotice) {
  QStringList closed;
  for (QDialog* dialog : {static_cast<QDialog*>(&links), static_cast<QDialog*>(&notice)})
    QObject::connect(dialog, &QDialog::finished, [&closed, dialog] { closed << dialog->objectName(); });
  QStringList noticeLines;
  Fakes().onModal = [&](QDialog& dialog) {
    // One callback serves both modal windows, and it tells them apart by object name.
    if (dialog.objectName() == "CsatDiagForm") {
      QTest::mouseClick(In<QPushButton>(dialog, "Button3"), Qt::LeftButton);
      return;
    }
    EXPECT_EQ(dialog.windowTitle(), "Ez aaaz...");
    for (const char* label : {"Label1", "Label2", "Label3", "Label4"})
      noticeLines << In<QLabel>(dialog, label)->text();
    // Neither Esc nor the close box ends it.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialog.isVisible());
    // The links imitation is still visible while the notice is up.
    EXPECT_TRUE(links.isVisible());
    QTest::mouseClick(In<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
  };
  ShowWord();
  EditItem("Csatolsok1")->trigger();
  EXPECT_EQ(Fakes().modalWindows, (QStringList{"CsatDiagForm", "EzAzForm"}));
  EXPECT_EQ(noticeLines,
            (QStringList{"Ugyanezzel a néhány egérkattintással", "frissítheti fel Word dokumrntumában",
                         "a csatolt fájlokat.", "Zárja be ezt az ablakot és indulhat a WORD."}));
  EXPECT_FALSE(notice.isVisible());
  EXPECT_FALSE(links.isVisible());
  // finished is recorded first for the links imitation, then for the notice.
  EXPECT_EQ(closed, (QStringList{"CsatDiagForm", "EzAzForm"}));
  EXPECT_TRUE(word.isVisible());
}

} // namespace
