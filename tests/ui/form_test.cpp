#include "platform/text/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/error_box.h"
#include "platform/ui/form.h"
#include "platform/ui/placement.h"
#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace pellix::ui {
namespace {

using test::Fakes;
using test::Settle;

class CountingForm : public Form {
public:
  explicit CountingForm(const QString& name, QWidget* parent = nullptr) : Form(parent) {
    setObjectName(name);
    resize(200, 100);
  }
  int activations = 0;
  int closeQueries = 0;
  int closes = 0;
  bool allowClose = true;

protected:
  void FormActivate() override { ++activations; }
  void FormCloseQuery(bool& canClose) override {
    ++closeQueries;
    canClose = allowClose;
  }
  void FormClose() override { ++closes; }
};

void Activate(QWidget& w) {
  w.activateWindow();
  Settle();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 1000));
}

class FormTest : public ::testing::Test {
protected:
  void SetUp() override { Fakes().Reset(); }
};

TEST_F(FormTest, ShowingIsOneActivation) {
  CountingForm a("A");
  a.show();
  Activate(a);
  EXPECT_EQ(a.activations, 1);
}

TEST_F(FormTest, ClosingAMessageBoxItOpenedIsNoActivation) {
  CountingForm a("A");
  a.show();
  Activate(a);
  ASSERT_EQ(a.activations, 1);

  auto* box = new QMessageBox(QMessageBox::Information, "x", "y", QMessageBox::Ok, &a);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
  Activate(*box);
  box->close();
  Settle();
  Activate(a);
  EXPECT_EQ(a.activations, 1);

  // The same for a dialog window the form opened.
  CountingForm child("Child", &a);
  child.show();
  Activate(child);
  child.CloseForm();
  Settle();
  Activate(a);
  EXPECT_EQ(a.activations, 1);
}

TEST_F(FormTest, ClosingADialogItOpenedIsNoActivationAlsoWhenBothBelongToTheMainWindow) {
  QWidget mainWindow; // every window's parent, as in the program
  CountingForm a("A", &mainWindow);
  CountingForm dialog("Dialog", &mainWindow);
  a.show();
  Activate(a);
  ASSERT_EQ(a.activations, 1);
  dialog.show(); // opened by A, which is the active window
  Activate(dialog);
  dialog.CloseForm();
  Settle();
  Activate(a);
  EXPECT_EQ(a.activations, 1);
}

TEST_F(FormTest, MovingFromAnotherWindowOfTheProgramIsAnActivation) {
  CountingForm a("A");
  CountingForm b("B");
  a.show();
  Activate(a);
  b.show();
  Activate(b);
  Activate(a);
  EXPECT_EQ(a.activations, 2);
  EXPECT_EQ(b.activations, 1);
}

// Enter presses the button that has the focus, elsewhere the default button.
TEST_F(FormTest, EnterPressesTheFocusedButtonElseTheDefaultOne) {
  CountingForm f("F");
  auto* ok = new QPushButton("rendben", &f);
  auto* cancel = new QPushButton("mégse", &f);
  auto* field = new QLineEdit(&f);
  ok->move(0, 0);
  cancel->move(0, 30);
  field->move(0, 60);
  for (QPushButton* button : {ok, cancel})
    button->setAutoDefault(false);
  ok->setDefault(true);
  QStringList pressed;
  QObject::connect(ok, &QPushButton::clicked, [&] { pressed << "rendben"; });
  QObject::connect(cancel, &QPushButton::clicked, [&] { pressed << "mégse"; });
  f.show();
  Activate(f);
  for (QWidget* focus : std::initializer_list<QWidget*>{cancel, field, ok}) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
  }
  EXPECT_EQ(pressed, QStringList({"mégse", "rendben", "rendben"}));
}

TEST_F(FormTest, EveryWayOfClosingRunsTheCloseQueryAndHandler) {
  CountingForm f("F");
  auto* button = new QPushButton("ok", &f);
  QObject::connect(button, &QPushButton::clicked, &f, &QDialog::accept);

  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Esc", [&] { QTest::keyClick(&f, Qt::Key_Escape); }},
      {"close box", [&] { f.close(); }},
      {"reject", [&] { f.reject(); }},
      {"button", [&] { QTest::mouseClick(button, Qt::LeftButton); }},
      {"CloseForm", [&] { f.CloseForm(); }},
  };
  int n = 0;
  for (const auto& [name, close] : ways) {
    f.show();
    Settle();
    close();
    Settle();
    ++n;
    EXPECT_FALSE(f.isVisible()) << name;
    EXPECT_EQ(f.closeQueries, n) << name;
    EXPECT_EQ(f.closes, n) << name;
  }

  // A refusing close query keeps the window open, whichever way was tried.
  f.allowClose = false;
  f.show();
  Settle();
  QTest::keyClick(&f, Qt::Key_Escape);
  f.close();
  EXPECT_FALSE(f.CloseForm());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.closes, n);
  f.allowClose = true;
  f.CloseForm();
}

TEST_F(FormTest, AWindowShownWhileAModalOneRunsWorksBesideIt) {
  // A window that a modal window opens without waiting (the diagram window's
  // item lists) takes input beside it.
  QDialog modal;
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  Settle();
  CountingForm beside("beside");
  auto* button = new QPushButton(QStringLiteral("x"), &beside);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  beside.ShowNonModal();
  Settle();
  // Through the window system, where a blocked window's input ends.
  QTest::mouseClick(beside.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
  EXPECT_EQ(clicks, 1);
  modal.hide();
}

TEST_F(FormTest, EscCanBeSwitchedOff) {
  CountingForm f("F");
  f.SetEscCloses(false);
  f.show();
  Settle();
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.closeQueries, 0);
  f.CloseForm();
}

TEST_F(FormTest, ModalWindowsRunThroughTheServices) {
  CountingForm f("Modal");
  Fakes().onModal = [](QDialog& d) { d.accept(); };
  EXPECT_EQ(f.ShowModal(), QDialog::Accepted);
  EXPECT_EQ(Fakes().modalWindows, QStringList{"Modal"});
  EXPECT_EQ(f.activations, 1);

  // Already shown without waiting: brought to the front instead.
  f.ShowNonModal();
  Settle();
  f.ShowModal();
  EXPECT_EQ(Fakes().modalWindows.size(), 1);
  f.CloseForm();
}

// Closes itself as soon as it is shown, as a window can whose activation
// finds nothing left to do.
class SelfClosingForm : public Form {
protected:
  void FormActivate() override { done(QDialog::Accepted); }
};

TEST_F(FormTest, AModalRunEndsWhenTheWindowClosesWhileItIsShown) {
  SelfClosingForm form;
  // A safety net: a run that did not end is ended, and the test fails on its
  // result instead of hanging.
  QTimer::singleShot(3000, &form, [&] {
    form.show();
    form.done(QDialog::Rejected);
  });
  DesktopServices desktop;
  EXPECT_EQ(desktop.ExecModal(form), QDialog::Accepted);
  EXPECT_FALSE(form.isVisible());
  // Nothing of it is left on the screen, and no modal window blocks the
  // program: the window system's window went with it.
  EXPECT_FALSE(form.windowHandle() && form.windowHandle()->isVisible());
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  // Shown again, it closes again in the same way.
  EXPECT_EQ(desktop.ExecModal(form), QDialog::Accepted);
  EXPECT_FALSE(form.windowHandle()->isVisible());
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

class KeyCounter : public QWidget {
public:
  int presses = 0;

protected:
  void keyPressEvent(QKeyEvent*) override { ++presses; }
};

TEST_F(FormTest, AutoRepeatedKeysAreIgnored) {
  KeyCounter w;
  w.show();
  Settle();
  QTest::keyPress(&w, Qt::Key_Down);
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&w, &repeat);
  QApplication::sendEvent(&w, &repeat);
  QTest::keyRelease(&w, Qt::Key_Down);
  EXPECT_EQ(w.presses, 1);
}

TEST_F(FormTest, ErrorsInHandlersAreShownAndTheProgramGoesOn) {
  QPushButton button("go");
  int after = 0;
  QObject::connect(&button, &QPushButton::clicked, &button,
                   Guard([] { throw FileError::FromErrno(ENOENT, "/x/skala.txt"); }));
  QObject::connect(&button, &QPushButton::clicked, &button, [&] { ++after; });
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text, "File not found: /x/skala.txt");
  EXPECT_EQ(Fakes().boxes[0].caption, "Quorlith Pellix");
  EXPECT_EQ(after, 1);
}

class ThrowingWidget : public QWidget {
protected:
  void mousePressEvent(QMouseEvent*) override { throw std::runtime_error("broken"); }
};

TEST_F(FormTest, TheApplicationCatchesWhatAHandlerLetsThrough) {
  ThrowingWidget w;
  w.resize(50, 50);
  w.show();
  Settle();
  QTest::mouseClick(&w, Qt::LeftButton);
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text, "broken");
  // Still working afterwards.
  QTest::mouseClick(&w, Qt::LeftButton);
  EXPECT_EQ(Fakes().boxes.size(), 2u);
}

TEST_F(FormTest, ModelMessagesGoToMessageBoxes) {
  pellix::ShowMessage("Nem tal\xC3\xA1lom a SKALA.TXT f\xC3\xA1jlt!");
  pellix::ShowThreeLineMessage("a", "b", "c");
  ASSERT_EQ(Fakes().boxes.size(), 2u);
  EXPECT_EQ(Fakes().boxes[0].text, QString::fromUtf8("Nem találom a SKALA.TXT fájlt!"));
  EXPECT_EQ(Fakes().boxes[1].caption, QString::fromUtf8("Programinfó!!!"));
  EXPECT_EQ(Fakes().boxes[1].text, "a\nb\nc");
}

} // namespace
} // namespace pellix::ui

namespace pellix::ui {
namespace {

TEST_F(FormTest, ClosingTheActiveWindowGivesTheKeyboardBackToTheNearestOpenWindowThatOpenedIt) {
  // The chain of the open-record dialog: each window opened by the one
  // before, all belonging to the main window; the last one works beside the
  // modal ones. When the active one and the ones under it close at once, the
  // keyboard returns to the main window rather than to no window at all.
  QWidget mainWindow;
  mainWindow.resize(400, 300);
  CountingForm a("A", &mainWindow), b("B", &mainWindow), c("C", &mainWindow), beside("beside", &mainWindow);
  mainWindow.show();
  Activate(mainWindow);
  a.show();
  Activate(a);
  b.show();
  Activate(b);
  c.setWindowModality(Qt::ApplicationModal);
  c.show();
  Activate(c);
  beside.ShowNonModal();
  Activate(beside);

  beside.CloseForm();
  Settle();
  EXPECT_EQ(QApplication::activeWindow(), &c);
  c.CloseForm();
  b.CloseForm();
  a.CloseForm();
  Settle();
  EXPECT_EQ(QApplication::activeWindow(), &mainWindow);
}

TEST_F(FormTest, AWindowThatClosesWithTheMessageBoxesItOpenedGivesTheKeyboardBackToItsOpener) {
  // A failed save: the answer window shows the error box, then at once the
  // question whether to leave without saving; both boxes are gone before the
  // answer window closes in the same handler.
  QWidget mainWindow;
  mainWindow.resize(400, 300);
  CountingForm answers("answers", &mainWindow);
  mainWindow.show();
  Activate(mainWindow);
  answers.show();
  Activate(answers);
  for (int box = 0; box < 2; ++box) {
    auto* shown = new QMessageBox(QMessageBox::Warning, "t", "box", QMessageBox::Ok, &answers);
    shown->show();
    Activate(*shown);
    shown->hide();
    delete shown;
  }
  answers.CloseForm();
  Settle();
  EXPECT_EQ(QApplication::activeWindow(), &mainWindow);
}

} // namespace
} // namespace pellix::ui

namespace pellix::ui {
namespace {

TEST(Placement, TheWindowWithItsFrameLiesInTheMiddleOfTheScreen) {
  // A title bar of 22 and borders of 1 and 4 (a window manager's dialog frame).
  EXPECT_EQ(CentredFramePosition({1280, 1024}, {544, 470}, QMargins(1, 22, 1, 4)), QPoint(367, 264));
  EXPECT_EQ(CentredFramePosition({1280, 1024}, {544, 470}, QMargins()), QPoint(368, 277));
  EXPECT_EQ(CentredFramePosition({1024, 768}, {1100, 800}, QMargins(2, 20, 2, 2)), QPoint(-40, -27));
}

TEST_F(FormTest, AWindowThatDoesNotPlaceItselfIsCentredAtEveryShowing) {
  QWidget mainWindow;
  mainWindow.setGeometry(0, 0, 300, 200); // a parent Qt would centre it over
  mainWindow.show();
  CountingForm dialog("dialog", &mainWindow);
  for (int showing = 1; showing <= 2; ++showing) {
    dialog.show();
    Settle();
    EXPECT_TRUE(test::IsCentredOnScreen(dialog))
        << "showing " << showing << " at " << dialog.pos().x() << "," << dialog.pos().y();
    dialog.windowHandle()->setFramePosition({5, 7}); // moved by the user
    dialog.hide();
    Settle();
  }
}

TEST_F(FormTest, AWindowThatPlacedItselfStaysWhereItPutItself) {
  CountingForm corner("corner");
  corner.move(1, 1);
  for (int showing = 1; showing <= 2; ++showing) {
    corner.show();
    Settle();
    EXPECT_EQ(corner.frameGeometry().topLeft(), QPoint(1, 1)) << "showing " << showing;
    corner.hide();
  }
}

} // namespace
} // namespace pellix::ui
