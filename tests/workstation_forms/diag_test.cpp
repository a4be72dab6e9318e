// The diagram window on the sample installation: what an activation scores,
// raises, draws, saves and chooses; the styles; the help memos with their
// placement, the raw-score hint, the copy for the notebook; the guide.
// Pixel checks read the saved bitmaps at the positions the geometry gives:
// value 0 at y 342 and 3 pixels a point on the bar pages, 2 pixels a point
// around each pair panel's centre.

#include "workstation/forms/diag.h"

#include "core/quadrants.h"
#include "core/scale_files.h"
#include "platform/text/files.h"
#include "platform/ui/bitmap_canvas.h"
#include "platform/ui/shape.h"
#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/diagram_pictures.h"
#include "workstation/model/current_work.h"
#include "workstation/model/record_file.h"
#include "workstation/model/results.h"
#include "workstation/model/session.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace pellix::test {
namespace {

constexpr int kDO = 1;

// The diagram colour of a score's band, as the window's colour table gives it.
QRgb BandRgb(std::int32_t t) {
  if (t < 30)
    return qRgb(45, 75, 255);
  if (t < 40)
    return qRgb(65, 185, 255);
  if (t <= 60)
    return qRgb(0, 225, 0);
  return t <= 70 ? qRgb(255, 135, 65) : qRgb(255, 20, 75);
}

// A text file's text as a memo holds it: lines ended by "\n".
std::string Lf(std::string text) {
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
    text.erase(at, 1);
  return text;
}

QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

class DiagTest : public ::testing::Test {
protected:
  void SetUp() override {
    Fakes().Reset();
    Session& s = install.session;
    s.NormStandard = "2000";
    s.Exam.ExamCode = "DG01";
    s.Exam.ExamineeName = "Teszt Elek";
    s.Exam.Age = 41;
    s.Exam.Schooling = 8;
    // Every item undecided, DO's items answered against its key: DO scores
    // below 5, the other scales near the middle.
    s.Exam.Answers.fill(kUndecided);
    const ScaleKey key = ParseScaleKeys(ReadTextFile(install.program / "skala.txt"))[kDO - 1];
    for (int item : key.trueItems)
      s.Exam.Answers[item] = kFalse;
    for (int item : key.falseItems)
      s.Exam.Answers[item] = kTrue;
    diag = std::make_unique<TDiagForm>(s);
    QObject::connect(diag.get(), &TDiagForm::baseScaleChosen,
                     [this](int scale) { chosenScales.push_back(scale); });
    QObject::connect(diag.get(), &TDiagForm::notebookAppendRequested, [this] { ++notebookAppends; });
    QObject::connect(diag.get(), &TDiagForm::itemListsRequested, [this] { ++itemListRequests; });
    QObject::connect(diag.get(), &TDiagForm::guideMoved,
                     [this](const GuideMove& move) { guideMoves.push_back(move); });
  }

  Session& S() { return install.session; }
  template <typename T> T* Find(const char* name) { return FindChild<T>(*diag, name); }
  ui::Shape* Bar(int number) { return Find<ui::Shape>(("Shape" + std::to_string(number)).c_str()); }
  QImage Saved(const char* name) {
    return ui::LoadBitmap(install.program / ("aktualis/" + std::string(name)));
  }
  void Show() {
    diag->ShowNonModal();
    Settle();
  }
  static void Press(QWidget* control) { QTest::mousePress(control, Qt::LeftButton, {}, QPoint(2, 2)); }
  static void MoveOver(QWidget* control) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
  }
  // The fields of the examination's line in stat/_sum.dat.
  QStringList StatisticsFields() {
    for (const std::string& line : ReadTextLines(install.program / "stat/_sum.dat"))
      if (line.starts_with("DG01\t"))
        return QString::fromStdString(line).split('\t');
    return {};
  }
  std::string Text(const char* relative) { return ReadTextFile(install.program / relative); }

  SampleInstallation install;
  std::unique_ptr<TDiagForm> diag;
  std::vector<int> chosenScales;
  int notebookAppends = 0;
  int itemListRequests = 0;
  std::vector<GuideMove> guideMoves;
};

TEST_F(DiagTest, ActivationScoresAndRaisesLowScoresButTheStatisticsLineKeepsThem) {
  Show();
  EXPECT_EQ(diag->windowTitle(), QString::fromUtf8("Pellix diagramok (2000-es standard szerint)"));
  EXPECT_EQ(S().Scores.TScores[kDO], 5);
  for (int scale = 1; scale <= kScaleCount; ++scale)
    EXPECT_GE(S().Scores.TScores[scale], 5) << scale;
  const QStringList fields = StatisticsFields();
  ASSERT_EQ(fields.size(), 62);
  EXPECT_LT(fields[5 + kBaseScaleCount + kDO - 1].toInt(), 5); // DO's T as scored
  // A raised score is drawn as a bar of 15 pixels labelled 5.
  EXPECT_EQ(Bar(16)->geometry(), QRect(48, 328, 15, 15));

  S().NormStandard = "1980";
  Find<QAction>("sznesoszlopdiagram1")->trigger();
  EXPECT_EQ(diag->windowTitle(), QString::fromUtf8("Pellix diagramok (1980-as standard szerint)"));
  EXPECT_TRUE(Fakes().boxes.empty());
}

TEST_F(DiagTest, TheSavedBitmapsHoldTheBarsInTheirBandColoursAndTheDots) {
  Show();
  const ScoreSet& scores = S().Scores;
  const QImage page1 = Saved("Akt_Diag.bmp");
  const QImage page2 = Saved("Akt_Di_2.bmp");
  const QImage page3 = Saved("Akt_Di_3.bmp");
  EXPECT_EQ(page1, diag->Picture(1));
  EXPECT_EQ(page2, diag->Picture(2));
  EXPECT_EQ(page3, diag->Picture(3));
  EXPECT_EQ(page1.size(), QSize(600, 398));
  EXPECT_EQ(page2.size(), QSize(500, 400));
  EXPECT_EQ(page3.size(), QSize(600, 400));

  // Bars stand on y 343: outline at the top and at y 342, the band colour
  // inside (1-pixel outline on page 1, 2 pixels on page 2).
  const auto checkBars = [&](const QImage& page, std::span<const BarColumn> columns, int outline) {
    for (const BarColumn& column : columns) {
      const std::int32_t t = scores.TScores[column.scale];
      const int x = column.left + 7;
      const int top = 343 - 3 * t;
      EXPECT_EQ(Pixel(page, x, top + outline - 1), kBlack) << column.scale;
      EXPECT_EQ(Pixel(page, x, 342), kBlack) << column.scale;
      EXPECT_EQ(Pixel(page, x, top + outline), BandRgb(t)) << column.scale;
      EXPECT_EQ(Pixel(page, x, 342 - outline), BandRgb(t)) << column.scale;
      // The value label is drawn at y 362 under the bar.
      bool labelled = false;
      for (int y = 362; y < 376; ++y)
        for (int lx = column.labelX; lx < column.labelX + 14; ++lx)
          labelled = labelled || qGray(page.pixel(lx, y)) < 100;
      EXPECT_TRUE(labelled) << column.scale;
    }
  };
  checkBars(page1, ProfileBars(), 1);
  checkBars(page2, OtherScaleBars(), 2);

  // Each pair's dot: a white centre two pixels a point from the panel's
  // centre, its black outline eight pixels to the left; the dot control lies
  // over it.
  const char* dots[] = {"", "Shape58", "Shape59", "Shape60", "Shape61", "Shape38", "Shape39"};
  for (int k = 1; k <= 6; ++k) {
    const PairPanel& panel = PairPanels()[k];
    const int cx = panel.x0 + 1 + 2 * (scores.TScores[panel.horizontal] - 50);
    const int cy = panel.y0 + 1 - 2 * (scores.TScores[panel.vertical] - 50);
    EXPECT_EQ(Pixel(page3, cx, cy), kWhite) << k;
    EXPECT_EQ(Pixel(page3, cx - 8, cy), kBlack) << k;
    EXPECT_EQ(Find<ui::Shape>(dots[k])->geometry(), QRect(cx - 8, cy - 8, 16, 16)) << k;
  }
}

TEST_F(DiagTest, ActivationChoosesThePairTextsAndPicturesByQuadrant) {
  EXPECT_EQ(S().PairHelpFile[1], "");
  Show();
  const std::array<const char*, 7> stems = {"", "dosy", "dosc", "csre", "scto", "sosc", "acai"};
  const std::array<const char*, 7> pictures = {"", "dosy", "dosc", "recs", "scto", "sosc", "acai"};
  const char* digits[] = {"", "4", "1", "2", "3"}; // by quadrant
  for (int k = 1; k <= 6; ++k) {
    const ScalePair& pair = ScalePairs()[k];
    const bool xHigh = S().Scores.TScores[pair.x] >= 50;
    const bool yHigh = S().Scores.TScores[pair.y] >= 50;
    const int q = xHigh ? (yHigh ? 2 : 1) : (yHigh ? 3 : 4);
    EXPECT_EQ(S().PairHelpFile[k],
              install.program / ("help/h_" + std::string(stems[k]) + std::to_string(q) + ".txt"));
    EXPECT_EQ(S().PairPicture[k], std::string(pictures[k]) + digits[q] + ".gif");
  }
  // DO is low: the first pair lies left of the middle.
  EXPECT_TRUE(S().PairHelpFile[1].ends_with("h_dosy3.txt") || S().PairHelpFile[1].ends_with("h_dosy4.txt"));
}

TEST_F(DiagTest, StylesRedrawAndScoreAgain) {
  Show();
  const std::int32_t t = S().Scores.TScores[2]; // CS
  const int x = 73 + 7;

  DeleteFile(install.program / "stat/_sum.dat");
  Find<QAction>("fekete1")->trigger(); // black-and-white bars
  EXPECT_EQ(diag->Style(), DiagramStyle::BlackWhiteBars);
  EXPECT_FALSE(StatisticsFields().isEmpty()); // scored again
  QImage page1 = Saved("Akt_Diag.bmp");
  EXPECT_EQ(Pixel(page1, x, 343 - 3 * t), kBlack);
  EXPECT_EQ(Pixel(page1, x, 343 - 3 * t + 1), kBlack);
  EXPECT_EQ(Pixel(page1, x, 343 - 3 * t + 2), kWhite);
  EXPECT_EQ(Bar(17)->brushColor(), QColor(Qt::white));
  EXPECT_EQ(Bar(17)->penWidth(), 2);

  Find<QAction>("feketefehrvonaldiagram1")->trigger(); // the line
  page1 = Saved("Akt_Diag.bmp");
  for (const BarColumn& column : ProfileBars())
    EXPECT_EQ(Pixel(page1, column.lineX, 342 - 3 * S().Scores.TScores[column.scale]), kBlack) << column.scale;
  EXPECT_NE(Pixel(page1, x, 343 - 3 * t + 2), kWhite); // no bar drawn
  for (const ui::Shape* shape : diag->findChildren<ui::Shape*>())
    EXPECT_TRUE(shape->isHidden()) << shape->objectName().toStdString();
  // The dots' circles stay on the picture.
  const PairPanel& panel = PairPanels()[1];
  EXPECT_EQ(Pixel(Saved("Akt_Di_3.bmp"), panel.x0 + 1 + 2 * (S().Scores.TScores[3] - 50),
                  panel.y0 + 1 - 2 * (S().Scores.TScores[1] - 50)),
            kWhite);

  Find<QAction>("sznesoszlopdiagram1")->trigger(); // coloured again
  for (const ui::Shape* shape : diag->findChildren<ui::Shape*>())
    EXPECT_FALSE(shape->isHidden()) << shape->objectName().toStdString();
  EXPECT_EQ(Bar(17)->brushColor(), QColor(BandRgb(t)));
  EXPECT_EQ(Bar(17)->penWidth(), 2); // the outline the white bars left
  EXPECT_EQ(Pixel(Saved("Akt_Diag.bmp"), x, 343 - 3 * t + 1), BandRgb(t));
}

TEST_F(DiagTest, BarsOfTheDrawingStandOnTheBaseLine) {
  // A bar of T 99 covers y 46 to 342; on page 2 a score above 100 is cut at
  // the picture's edge in the colour of the highest band.
  QImage page(600, 398, QImage::Format_RGB32);
  page.fill(Qt::white);
  ScoreSet scores;
  scores.TScores.fill(50);
  scores.TScores[kDO] = 99;
  scores.TScores[36] = 130;
  DrawScoreBars(page, ProfileBars(), scores, DiagramStyle::ColouredBars, 1);
  EXPECT_EQ(Pixel(page, 55, 45), kWhite);
  EXPECT_EQ(Pixel(page, 55, 46), kBlack);
  EXPECT_EQ(Pixel(page, 55, 47), BandRgb(99));
  EXPECT_EQ(Pixel(page, 55, 341), BandRgb(99));
  EXPECT_EQ(Pixel(page, 55, 342), kBlack);
  EXPECT_EQ(Pixel(page, 55, 343), kWhite);
  EXPECT_EQ(Pixel(page, 48, 200), kBlack); // the outline's left and right columns
  EXPECT_EQ(Pixel(page, 62, 200), kBlack);
  EXPECT_EQ(Pixel(page, 63, 200), kWhite);

  QImage other(500, 400, QImage::Format_RGB32);
  other.fill(Qt::white);
  DrawScoreBars(other, OtherScaleBars(), scores, DiagramStyle::ColouredBars, 2);
  EXPECT_EQ(Pixel(other, 453, 0), BandRgb(100));
  EXPECT_EQ(Pixel(other, 453, 341), kBlack);
}

TEST_F(DiagTest, APressedBarShowsItsLevelTextBesideIt) {
  Show();
  // DO (raised to 5) of a man: the low text; the viewer chooses DO.
  Press(Bar(16));
  QPlainTextEdit* memo1 = Find<QPlainTextEdit>("Memo1");
  EXPECT_FALSE(memo1->isHidden());
  EXPECT_EQ(memo1->geometry(), QRect(53, 135, 250, 200));
  EXPECT_EQ(memo1->toPlainText().toStdString(), Lf(Text("help/ferfi/alacsony/c_do.txt")));
  EXPECT_EQ(chosenScales, std::vector<int>{kDO});

  struct Placement {
    int bar;
    const char* memo;
    int left;
    int top;
  };
  const Placement placements[] = {{26, "Memo1", 305, 135}, // To, left 300
                                  {27, "Memo1", 79, 135},  // Es, left 324
                                  {8, "Memo2", 249, 153},  // V4, left 244
                                  {9, "Memo2", 23, 153}};  // V5, left 268
  for (const Placement& p : placements) {
    Press(Bar(p.bar));
    auto* memo = Find<QPlainTextEdit>(p.memo);
    EXPECT_EQ(memo->pos(), QPoint(p.left, p.top)) << p.bar;
    EXPECT_FALSE(memo->isHidden()) << p.bar;
  }
  // A factor bar opens its one text.
  Press(Bar(1));
  EXPECT_EQ(Find<QPlainTextEdit>("Memo2")->toPlainText().toStdString(), Lf(Text("help/h_stab.txt")));
  // Activating again hides the page 1 memo only.
  Find<QAction>("sznesoszlopdiagram1")->trigger();
  EXPECT_TRUE(memo1->isHidden());
  EXPECT_FALSE(Find<QPlainTextEdit>("Memo2")->isHidden());
}

TEST_F(DiagTest, AMissingTextIsCreatedEmptyAMissingFolderIsAnError) {
  Show();
  DeleteFile(install.program / "help/h_konf.txt");
  Press(Bar(3)); // Konf
  EXPECT_TRUE(install.program.Exists("help/h_konf.txt"));
  EXPECT_EQ(install.program.Read("help/h_konf.txt"), "");
  EXPECT_FALSE(Find<QPlainTextEdit>("Memo2")->isHidden());
  EXPECT_TRUE(Find<QPlainTextEdit>("Memo2")->toPlainText().isEmpty());

  std::filesystem::remove_all(install.program / "help/ferfi");
  Press(Bar(16));
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.contains("ferfi/alacsony/c_do.txt"))
      << Fakes().boxes[0].text.toStdString();
  EXPECT_TRUE(Find<QPlainTextEdit>("Memo1")->isHidden());
}

TEST_F(DiagTest, DotsAndQuestionMarksShowThePairTexts) {
  Show();
  auto* memo3 = Find<QPlainTextEdit>("Memo3");
  auto* dot = Find<ui::Shape>("Shape60"); // RE - CS, top right
  Press(dot);
  EXPECT_EQ(memo3->pos(), dot->pos() + QPoint(-192, 8));
  EXPECT_EQ(memo3->size(), QSize(200, 150));
  EXPECT_EQ(memo3->toPlainText().toStdString(), Lf(ReadTextFile(S().PairHelpFile[3])));

  auto* picture = Find<QLabel>("Image8"); // SO - SC, bottom middle: the shared general text
  Press(picture);
  EXPECT_EQ(memo3->pos(), picture->pos() + QPoint(14, -136));
  EXPECT_EQ(memo3->toPlainText().toStdString(), Lf(Text("help/h_sctoss.txt")));
  Press(Find<QLabel>("Image9"));
  EXPECT_EQ(memo3->pos(), Find<QLabel>("Image9")->pos() + QPoint(-186, -136));

  // The mouse over the page's picture hides the memo.
  MoveOver(Find<QLabel>("Image3"));
  EXPECT_TRUE(memo3->isHidden());
}

TEST_F(DiagTest, TheMouseOverAPage1BarShowsItsRawScore) {
  Show();
  auto* hint = Find<QLabel>("Label1");
  MoveOver(Bar(18)); // Sy
  EXPECT_EQ(hint->text(), QString(" nyp: %1 ").arg(S().Scores.RawScores[3]));
  EXPECT_EQ(hint->pos(), QPoint(98, 383));
  EXPECT_FALSE(hint->isHidden());
  MoveOver(Bar(16));
  EXPECT_EQ(hint->text(), QString(" nyp: %1 ").arg(S().Scores.RawScores[1]));
  EXPECT_EQ(hint->x(), 48);
  MoveOver(Find<QLabel>("Image1"));
  EXPECT_TRUE(hint->isHidden());
}

// The hint names the raw score of the examination it was shown for: showing
// the window again, another examination and new scores hide it until the
// mouse passes over a bar again.
TEST_F(DiagTest, TheRawScoreHintGoesWithTheExaminationItWasShownFor) {
  auto* hint = Find<QLabel>("Label1");
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"shown again",
       [this] {
         diag->CloseForm();
         Show();
       }},
      {"another record opened", [this] { ReadRecord(S(), install.program / "archivum/MINTA02.jb3"); }},
      {"a new examination", [this] { ResetExamination(S()); }},
      {"scored again", [this] { ComputeResults(S()); }},
  };
  for (const auto& [what, change] : cases) {
    Show();
    MoveOver(Bar(27)); // Es
    ASSERT_FALSE(hint->isHidden()) << what;
    change();
    EXPECT_TRUE(hint->isHidden()) << what;
  }
}

// A pair memo holds the text of the quadrant of the person it was asked for,
// a page 2 memo the text of that person's level: another examination hides
// them (new scores of the same one keep them, as the Part's activation does).
TEST_F(DiagTest, TheHelpMemosGoWithTheExaminationTheyWereShownFor) {
  auto* memo2 = Find<QPlainTextEdit>("Memo2");
  auto* memo3 = Find<QPlainTextEdit>("Memo3");
  const auto showMemos = [&] {
    diag->CloseForm();
    Show(); // activated: drawn for the examination open now
    Press(Bar(1));
    Press(Find<ui::Shape>("Shape58"));
    ASSERT_FALSE(memo2->isHidden());
    ASSERT_FALSE(memo3->isHidden());
  };
  showMemos();
  ComputeResults(S());
  EXPECT_FALSE(memo2->isHidden());
  EXPECT_FALSE(memo3->isHidden());
  ReadRecord(S(), install.program / "archivum/MINTA02.jb3");
  EXPECT_TRUE(memo2->isHidden());
  EXPECT_TRUE(memo3->isHidden());
  showMemos();
  ResetExamination(S());
  EXPECT_TRUE(memo2->isHidden());
  EXPECT_TRUE(memo3->isHidden());
}

TEST_F(DiagTest, AMemosMenuCopiesTheSelectionOrTheWholeText) {
  Show();
  Press(Bar(16));
  auto* memo = Find<QPlainTextEdit>("Memo1");
  auto* menu = Find<QMenu>("PopupMenu3");
  auto* item = Find<QAction>("MenuItem1");
  EXPECT_EQ(item->text(), QString::fromUtf8("szöveget a noteszbe"));
  emit menu->aboutToShow();
  EXPECT_EQ(item->text(), QString::fromUtf8("egész szöveg a noteszbe"));
  item->trigger();
  EXPECT_EQ(Fakes().clipboardText.toStdString(), Lf(Text("help/ferfi/alacsony/c_do.txt")));
  EXPECT_TRUE(memo->textCursor().hasSelection()); // the whole text stays selected
  EXPECT_EQ(notebookAppends, 1);

  QTextCursor cursor = memo->textCursor();
  cursor.setPosition(0);
  cursor.setPosition(5, QTextCursor::KeepAnchor);
  memo->setTextCursor(cursor);
  emit menu->aboutToShow();
  EXPECT_EQ(item->text(), QString::fromUtf8("kijelölt rész a noteszbe"));
  item->trigger();
  EXPECT_EQ(Fakes().clipboardText, memo->toPlainText().left(5));
  EXPECT_EQ(notebookAppends, 2);
}

TEST_F(DiagTest, ItemListsButtonAndTheGuide) {
  Show();
  Fakes().screenSize = QSize(1280, 1024);
  Find<QPushButton>("BitBtn1")->click();
  EXPECT_EQ(itemListRequests, 1);
  EXPECT_EQ(diag->frameGeometry().topLeft(),
            QPoint(1280 - diag->frameGeometry().width(), 1024 - diag->frameGeometry().height() - 30));

  diag->CloseForm(); // the guide is off: nothing moves
  EXPECT_TRUE(guideMoves.empty());
  S().WizardStep = 4;
  Show();
  diag->CloseForm();
  EXPECT_EQ(S().WizardStep, 5);
  ASSERT_EQ(guideMoves.size(), 1u);
  EXPECT_TRUE(guideMoves[0].showStep);
}

TEST_F(DiagTest, AMissingBackgroundEndsTheActivationAfterTheRaise) {
  DeleteFile(install.program / "pictures/p_diag2.bmp");
  Show();
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text.toStdString(),
            "File not found: " + install.program / "pictures/p_diag2.bmp");
  EXPECT_EQ(S().Scores.TScores[kDO], 5);
  EXPECT_EQ(S().PairHelpFile[1], "");
  EXPECT_FALSE(install.program.Exists("aktualis/Akt_Diag.bmp"));
}

} // namespace
} // namespace pellix::test
