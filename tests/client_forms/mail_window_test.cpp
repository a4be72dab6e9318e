// The mail window: the mail texts of the run, the joined text and the two
// provider links, whose mailto targets a standard URL parser reads back.

#include "client/forms/internet.h"
#include "platform/ui/jump_label.h"
#include "tests/client_forms/running_client.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <filesystem>

namespace pellix::client::test {
namespace {

// The line that opens every link's mail body.
const QString kRequestLine = QStringLiteral("kérem az alábbi jkv. kiértékelését !");

class MailWindow : public RunningClient {
protected:
  // n == 1 picks LMDSimpleLabel1; any other n picks LMDSimpleLabel2.
  ui::JumpLabel* Link(int n) const {
    return FindChild<ui::JumpLabel>(*F().InternetForm, n == 1 ? "LMDSimpleLabel1" : "LMDSimpleLabel2");
  }
  QPlainTextEdit* Memo() const { return FindChild<QPlainTextEdit>(*F().InternetForm, "Memo1"); }
  // Edit1 holds the joined text of all mail texts.
  QString Joined() const { return FindChild<QLineEdit>(*F().InternetForm, "Edit1")->text(); }

  // A booklet test of a new examination, left with Shift+Q after answering
  // the first item "igaz".
  void ShortTest(const QString& code) {
    NewExamination(code);
    BookletTest([](QDialog& answers) {
      Key(answers, Qt::Key_Left);
      Key(answers, Qt::Key_Q, Qt::ShiftModifier);
    });
  }

  // The link's recipient and its query items, as a standard URL parser reads them.
  struct Parsed {
    // scheme comes from the URL; recipient is the mailto path; items are the decoded query pairs
    // in their order.
    QString scheme;
    QString recipient;
    QList<QPair<QString, QString>> items;
  };
  static Parsed Parse(const QString& target) {
    // StrictMode makes an invalid or badly encoded target fail isValid, which the EXPECT reports
    // along with the target.
    const QUrl url(target, QUrl::StrictMode);
    EXPECT_TRUE(url.isValid()) << target.toStdString();
    // FullyDecoded removes the percent-encoding, so the tests compare plain text.
    return {url.scheme(), url.path(), QUrlQuery(url).queryItems(QUrl::FullyDecoded)};
  }
};

// Before any test, the memo and joined text are empty, and the body is only the request line under
// the subject "Pellix".
TEST_F(MailWindow, BeforeAnyTestTheLinksCarryTheRequestLineAlone) {
  EXPECT_EQ(F().InternetForm->windowTitle(), QStringLiteral("INTERNET kommunikáció"));
  EXPECT_EQ(Link(1)->text(), QStringLiteral("kiertekeles@minta-posta.example"));
  EXPECT_EQ(Link(1)->toolTip(), QStringLiteral("Minta Posta (mintaszolgáltató)"));
  EXPECT_EQ(Link(2)->text(), QStringLiteral("pellix.vsz@pelda-level.example"));
  EXPECT_TRUE(Memo()->toPlainText().isEmpty());
  EXPECT_TRUE(Joined().isEmpty());
  const Parsed link = Parse(Link(2)->Target());
  EXPECT_EQ(link.scheme, QStringLiteral("mailto"));
  EXPECT_EQ(link.recipient, QStringLiteral("pellix.vsz@pelda-level.example"));
  const QList<QPair<QString, QString>> expected = {{QStringLiteral("subject"), QStringLiteral("Pellix")},
                                                   {QStringLiteral("body"), kRequestLine}};
  EXPECT_EQ(link.items, expected);
}

// Two short tests each add a 17-line mail text. Splitting gives 35 parts: 34 lines plus the empty
// part after the final break. The second text starts at 17, and 24 = 17 + 7 is its first answer
// line: '1' for item 1, then 29 '3'.
TEST_F(MailWindow, TwoTestsGiveBothMailTextsInTheMemoTheJoinedTextAndBothLinks) {
  ShortTest(QStringLiteral("ELSO"));
  ShortTest(QStringLiteral("MASODIK"));
  const QString memo = Memo()->toPlainText();
  const QStringList lines = memo.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 35);
  EXPECT_EQ(lines[0], QStringLiteral("#=j3k;"));
  EXPECT_EQ(lines[1], QStringLiteral("ELSO"));
  EXPECT_EQ(lines[17], QStringLiteral("#=j3k;"));
  EXPECT_EQ(lines[18], QStringLiteral("MASODIK"));
  EXPECT_EQ(lines[24], QStringLiteral("1") + QString(29, QLatin1Char('3')));
  QString joined = memo;
  // The joined text is the memo with CRLF line ends.
  joined.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  EXPECT_EQ(Joined(), joined);
  // The clipboard holds the last mail text.
  EXPECT_EQ(Fakes().clipboardText, QStringList(lines.mid(17)).join(QLatin1Char('\n')));
  for (int n : {1, 2}) {
    const Parsed link = Parse(Link(n)->Target());
    ASSERT_EQ(link.items.size(), 2);
    // The body (items[1]) is the request line, CRLF, then the joined text.
    EXPECT_EQ(link.items[1].second, kRequestLine + QStringLiteral("\r\n") + joined) << n;
  }
  // Both record files stay.
  EXPECT_TRUE(folder.Exists("archivum/ELSO.j3k"));
  EXPECT_TRUE(folder.Exists("archivum/MASODIK.j3k"));
}

// Typed text containing &, ?, # and % must end up, decoded, inside the body value. It must not
// become a new recipient, an extra query item or a fragment.
TEST_F(MailWindow, TextTypedIntoTheMemoReachesTheBodyAndAddsNoRecipientOrHeader) {
  ShortTest(QStringLiteral("A1"));
  const QString before = Link(1)->Target();
  Memo()->moveCursor(QTextCursor::End);
  QTest::keyClicks(Memo(), QStringLiteral("&cc=x@evil.example?bcc=y#z %41"));
  EXPECT_EQ(Link(1)->Target(), before); // edits wait for the next record
  // The newline ends the typed line, so the next mail text begins on its own line, as the expected
  // "\r\n#=j3k;" shows.
  Memo()->insertPlainText(QStringLiteral("\n"));
  ShortTest(QStringLiteral("A2"));
  const Parsed link = Parse(Link(1)->Target());
  EXPECT_EQ(link.recipient, QStringLiteral("kiertekeles@minta-posta.example"));
  ASSERT_EQ(link.items.size(), 2);
  EXPECT_EQ(link.items[0].first, QStringLiteral("subject"));
  EXPECT_EQ(link.items[1].first, QStringLiteral("body"));
  EXPECT_TRUE(link.items[1].second.contains(
      QStringLiteral("\r\n&cc=x@evil.example?bcc=y#z %41\r\n#=j3k;\r\nA2\r\n")));
}

// A click hands the link's target to the shell once. After the shell fails, link 2 is disabled and
// further clicks on it do nothing, so the count stays 2. Link 1 still opens, so the count reaches
// 3.
TEST_F(MailWindow, AClickHandsTheTargetToTheShellAndALinkWhoseOpeningFailedStops) {
  ShortTest(QStringLiteral("K"));
  QTest::mouseClick(Link(1), Qt::LeftButton);
  ASSERT_EQ(Fakes().shellOpened.size(), 1);
  EXPECT_EQ(Fakes().shellOpened[0], Link(1)->Target());
  Fakes().shellSucceeds = false;
  QTest::mouseClick(Link(2), Qt::LeftButton);
  EXPECT_FALSE(Link(2)->isEnabled());
  QTest::mouseClick(Link(2), Qt::LeftButton);
  EXPECT_EQ(Fakes().shellOpened.size(), 2);
  Fakes().shellSucceeds = true;
  QTest::mouseClick(Link(1), Qt::LeftButton);
  EXPECT_EQ(Fakes().shellOpened.size(), 3);
}

// The pixels of the label as drawn that are the link's blue.
int BluePixels(QWidget& label) {
  // Renders the label and counts the pixels whose blue is above 200 while red and green are below
  // 80.
  const QImage image = label.grab().toImage();
  int blue = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The bool adds 0 or 1.
      blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
    }
  return blue;
}

// A link whose opening failed loses its blue, its underline and its hand cursor. Its disabled text
// colour matches a plain QLabel's.
TEST_F(MailWindow, ALinkWhoseOpeningFailedIsDrawnAsADisabledLabel) {
  Fakes().shellSucceeds = false;
  QTest::mouseClick(Link(2), Qt::LeftButton);
  ASSERT_FALSE(Link(2)->isEnabled());
  EXPECT_GT(BluePixels(*Link(1)), 0);
  EXPECT_EQ(BluePixels(*Link(2)), 0);
  EXPECT_FALSE(Link(2)->font().underline());
  EXPECT_TRUE(Link(1)->font().underline());
  EXPECT_EQ(Link(2)->cursor().shape(), Qt::ArrowCursor);
  QLabel plain;
  EXPECT_EQ(Link(2)->palette().color(QPalette::Disabled, QPalette::WindowText),
            plain.palette().color(QPalette::Disabled, QPalette::WindowText));
}

TEST_F(MailWindow, TheCloseButtonAndTheMenuItem) {
  // The menu item opens InternetForm modally, and BitBtn2 closes it.
  onModal["InternetForm"] = [](QDialog& mail) {
    Click(mail, "BitBtn2");
    EXPECT_FALSE(mail.isVisible());
  };
  Run("jkvmegkldsefeldolgozsra1");
  EXPECT_EQ(ModalCount(QStringLiteral("InternetForm")), 1);
}

TEST_F(MailWindow, AfterALinkWasClickedEnterStillPressesBezar) {
  onModal["InternetForm"] = [this](QDialog& mail) {
    QTest::mouseClick(Link(1), Qt::LeftButton);
    // The window manager hands the window the keyboard again after the click.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 1000));
    mail.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mail, 1000));
    QWidget* focus = QApplication::focusWidget();
    // Return goes to the widget that holds focus, or to the dialog when no widget does.
    QTest::keyClick(focus ? focus : &mail, Qt::Key_Return);
    EXPECT_FALSE(mail.isVisible());
  };
  Run("jkvmegkldsefeldolgozsra1");
  // Exactly one shell open came from the click, and no test ran, so the memo stays empty.
  EXPECT_EQ(Fakes().shellOpened.size(), 1);
  EXPECT_TRUE(Memo()->toPlainText().isEmpty());
}

// A plain fixture: the test builds its own folder, session and windows.
class BrokenMailSetting : public ::testing::Test {};

TEST_F(BrokenMailSetting, IsShownAtStartUpAndInTheWindowInPlaceOfTheLinks) {
  pellix::test::CurrentFolderGuard guard;
  pellix::test::TempFolder folder;
  folder.CopyFrom(std::string(PELLIX_SOURCE_DATA_DIR) + "/pellix_k");
  // The setting lacks tipp1, so start-up reports the file as faulty.
  folder.Write("szolgaltato.cfg", "cimzett1=a@b.example\r\nfelirat1=a\r\n"
                                  "cimzett2=c@d.example\r\nfelirat2=c\r\ntipp2=C\r\n");
  std::filesystem::current_path(folder.path());
  // Fakes are reset before the windows are built, so only start-up boxes are counted.
  Fakes().Reset();
  ClientSession session;
  session.Folder = folder.path();
  ClientWindows windows(session);
  const QString fault = QString::fromStdString(
      "Hibás a levelezési szolgáltatók fájlja (hiányzik belőle: tipp1): " + folder / "szolgaltato.cfg");
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text, fault);
  TInternetForm& mail = *windows.Forms().InternetForm;
  // Both links are disabled with empty targets, not only link 1.
  for (const char* name : {"LMDSimpleLabel1", "LMDSimpleLabel2"}) {
    auto* link = FindChild<ui::JumpLabel>(mail, name);
    EXPECT_FALSE(link->isEnabled()) << name;
    EXPECT_TRUE(link->Target().isEmpty()) << name;
  }
  mail.show();
  auto* why = FindChild<QLabel>(mail, "Label2");
  // Label2 shows the reason in place of the links, and link 1 is hidden.
  EXPECT_TRUE(why->isVisible());
  EXPECT_EQ(why->text(), QStringLiteral("Nincs választható szolgáltató. ") + fault);
  EXPECT_FALSE(FindChild<ui::JumpLabel>(mail, "LMDSimpleLabel1")->isVisible());
  mail.hide();
}

TEST_F(MailWindow, AGoodSettingNeedsNoWordInTheGroup) {
  // With the sample installation's valid setting, Label2 stays hidden and the links show.
  F().InternetForm->show();
  EXPECT_FALSE(FindChild<QLabel>(*F().InternetForm, "Label2")->isVisible());
  EXPECT_TRUE(Link(1)->isVisible());
  F().InternetForm->hide();
}

} // namespace
} // namespace pellix::client::test
