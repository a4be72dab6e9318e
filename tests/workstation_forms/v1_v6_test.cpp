// The leader-scales window: its activation scores, raises and draws the bars
// of V2 .. V6 onto the background picture and saves it; pixel checks on the
// saved bitmap; the clipboard copy and the save dialog; a missing picture.

#include "workstation/forms/v1_v6.h"

#include "platform/ui/bitmap_canvas.h"
#include "platform/ui/shape.h"
#include "tests/support/current_folder.h"
#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/model/leader_scales.h"
#include "workstation/model/record_file.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace pellix::test {
namespace {

// Leader triples that give MINTA01 (1980 standard) a score in four bands:
// V2 = DO + SP + DO = 84, V3 = WB + AC + WB = 65, V4 = GI + AN + AN = 31,
// V5 = CS + SY + RE = 49, V6 = (100 - AN) + DO + SP = 80.
constexpr const char* kTriples = "7 7 7\r\n1 4 1\r\n6 15 6\r\n13 7 7\r\n2 3 8\r\n7 1 4\r\n";
constexpr std::int32_t kExpected[] = {84, 65, 31, 49, 80};

class LeaderWindow : public ::testing::Test {
protected:
  LeaderWindow() {
    Fakes().Reset();
    install.program.Write("vezind.dat", kTriples);
    Session& session = install.session;
    session.NormStandard = "1980";
    ReadRecord(session, install.program / "archivum/MINTA01.jb3");
    window = std::make_unique<Tv1_v6_Form>(session);
  }
  void Activate() {
    Fakes().onModal = [](QDialog& dialog) { dialog.close(); };
    window->ShowModal();
  }
  std::string SavedPath() const { return install.program / "aktualis/v1_v6_2diag.bmp"; }

  SampleInstallation install;
  std::unique_ptr<Tv1_v6_Form> window;
};

TEST_F(LeaderWindow, TheActivationDrawsEachBarInItsBandColourAndSavesThePicture) {
  install.session.Scores.TScores[26] = 0; // scored anew by the activation
  Fakes().onModal = [](QDialog& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape); // only the close box closes it
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
  };
  window->ShowModal();
  EXPECT_EQ(window->windowTitle(), "Pellix vezetői skálák (1980-as standard szerint)");
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(install.session.Scores.TScores[static_cast<std::size_t>(27 + i)], kExpected[i]);

  const QImage saved = ui::LoadBitmap(SavedPath());
  EXPECT_EQ(saved, window->Picture());
  const QImage background = ui::LoadBitmap(install.program / "pictures/v1_v6_2.bmp");
  ASSERT_EQ(saved.size(), background.size());
  const QRgb band[] = {qRgb(255, 20, 75), qRgb(255, 135, 65), qRgb(65, 185, 255), qRgb(0, 225, 0),
                       qRgb(255, 20, 75)};
  const int lefts[] = {93, 178, 269, 356, 445};
  for (int i = 0; i < 5; ++i) {
    // Picture coordinates: 12 pixels left of and above the window's.
    const int left = lefts[i] - 12;
    const int right = left + 33;
    const int top = 342 - 3 * kExpected[i] + 1;
    const int middle = (top + 342) / 2;
    EXPECT_EQ(saved.pixel(left + 17, middle), band[i]) << i;
    EXPECT_EQ(saved.pixel(left + 1, top + 1), band[i]) << i;
    for (QPoint outline :
         {QPoint(left, middle), QPoint(right, middle), QPoint(left + 17, top), QPoint(left + 17, 342)})
      EXPECT_EQ(saved.pixel(outline), qRgb(0, 0, 0)) << i << " " << outline.x() << "," << outline.y();
    for (QPoint outside : {QPoint(left - 1, middle), QPoint(right + 1, middle), QPoint(left + 17, top - 1),
                           QPoint(left + 17, 343)})
      EXPECT_EQ(saved.pixel(outside), background.pixel(outside))
          << i << " " << outside.x() << "," << outside.y();
    // The bar control stands where the drawn bar is, in window coordinates.
    const auto* control = FindChild<ui::Shape>(*window, QStringLiteral("Shape%1").arg(i + 2).toLatin1());
    EXPECT_EQ(control->geometry(), QRect(lefts[i], top + 12, 34, 3 * kExpected[i]));
    EXPECT_EQ(control->brushColor().rgb(), band[i]);
  }
  // The header and the value labels are drawn in black.
  const auto darkPixels = [&](QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(saved.pixel(x, y)) < 80 && qGray(background.pixel(x, y)) >= 80)
          ++count;
    return count;
  };
  EXPECT_GT(darkPixels(QRect(20, 5, 60, 14)), 20);
  for (int x : {90, 179, 268, 357, 443})
    EXPECT_GT(darkPixels(QRect(x, 362, 20, 14)), 10) << x;
  EXPECT_EQ(darkPixels(QRect(20, 430, 60, 12)), 0);
}

TEST_F(LeaderWindow, ThePictureGoesToTheClipboardAndIntoAFileOfTheExaminersChoice) {
  Activate();
  emit FindChild<QPushButton>(*window, "Button1")->pressed();
  EXPECT_EQ(Fakes().clipboardImage, window->Picture());

  // Cancelled: nothing is written, neither in the installation nor in the
  // process's folder, and nothing is reported.
  const CurrentFolderGuard folderGuard;
  const TempFolder current;
  std::filesystem::current_path(current.path());
  const auto programBefore = install.program.Files();
  const auto headerBefore = install.header.Files();
  FindChild<QPushButton>(*window, "Button4")->click();
  ASSERT_EQ(Fakes().fileDialogs.size(), 1u);
  EXPECT_EQ(Fakes().fileDialogs[0].filter, "*.bmp");
  EXPECT_EQ(Fakes().fileDialogs[0].defaultSuffix, "bmp");
  EXPECT_EQ(install.program.Files(), programBefore);
  EXPECT_EQ(install.header.Files(), headerBefore);
  EXPECT_TRUE(current.Files().empty());
  EXPECT_TRUE(Fakes().boxes.empty());

  const std::string chosen = install.program / "doc/vezetoi.bmp";
  Fakes().fileAnswers.push_back(QString::fromStdString(chosen));
  FindChild<QPushButton>(*window, "Button4")->click();
  EXPECT_EQ(ui::LoadBitmap(chosen), window->Picture());
  EXPECT_TRUE(Fakes().boxes.empty());
}

TEST_F(LeaderWindow, AMissingBackgroundIsReportedByNameAndNothingIsSaved) {
  std::filesystem::remove(install.program / "pictures/v1_v6_2.bmp");
  Activate();
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.contains("v1_v6_2.bmp"));
  EXPECT_FALSE(std::filesystem::exists(SavedPath()));
}

} // namespace
} // namespace pellix::test
