/*
 * Builds the client's main window: a strip of three exclusive, checkable tool buttons, a picture
 * that scales to the window, four menus, and a pop-up of the three test modes. Every button and
 * menu item is bound, through ui::Guard, to a handler method, and some handlers serve several
 * controls. Commands that would leave the current answers behind (a new examination, the three
 * tests, quitting) first pass MayStepPast. It asks the user only while the session's
 * AnswersUnsaved is set, and it saves through the function given to SetAnswerSaver. Other windows
 * are requested with signals, and tests are started through the AnswerEntryStart made in the
 * constructor.
 */
#include "client/forms/k_main.h"

#include "client/forms/pictures.h"
#include "client/model/client_session.h"
#include "client/model/new_examination.h"
#include "platform/ui/error_box.h"
#include "platform/ui/placement.h"
#include "shared/answer_entry_start.h"
#include "shared/model/main_caption.h"
#include "shared/unsaved_answers.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace pellix::client {

TMainForm::TMainForm(ClientSession& session, QWidget* parent)
    : QMainWindow(parent), session_(session), answerEntry_(new AnswerEntryStart(session.BookletMode, *this)) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QString::fromUtf8(kMainCaption) + QStringLiteral(", nem számoló kliensprogram"));

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // This must come before the layout adds Panel1, because it creates Panel1.
  BuildToolStrip(central);
  Image1 = new QLabel(central);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(MainPicture());
  Image1->setScaledContents(true);
  // The 1×1 minimum lets the scaled picture shrink below its pixmap's size.
  Image1->setMinimumSize(1, 1);
  layout->addWidget(Panel1);
  layout->addWidget(Image1, 1);
  setCentralWidget(central);
  BuildMenus();

  // FormCreate: the normal bounds (the window with its frame), which it takes
  // whenever it is not maximised; the window opens maximised.
  ui::SetNormalBounds(*this, QRect(1, 1, 416, 82));
  // Runs once, after all the controls exist.
  RemoveStaleSaves(session_);
}

// Relies on Panel1's layout and toolGroup_ already existing, so it is only called from
// BuildToolStrip after both are made.
QToolButton* TMainForm::AddSpeedButton(const char* name, const QString& caption, const QString& hint) {
  auto* button = new QToolButton(Panel1);
  button->setObjectName(QLatin1String(name));
  button->setText(caption);
  button->setToolTip(hint);
  button->setCheckable(true);
  button->setAutoRaise(true);
  button->setMinimumSize(72, 40);
  Panel1->layout()->addWidget(button);
  toolGroup_->addButton(button);
  return button;
}

void TMainForm::BuildToolStrip(QWidget* central) {
  Panel1 = new QWidget(central);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* strip = new QHBoxLayout(Panel1);
  strip->setContentsMargins(4, 2, 4, 2);
  strip->setSpacing(2);
  // One group: the button clicked last stays pressed.
  toolGroup_ = new QButtonGroup(this);
  toolGroup_->setExclusive(true);
  SpeedButton1 = AddSpeedButton("SpeedButton1", QStringLiteral("új Pellix"),
                                QStringLiteral("új Pellix vizsgálatot kezdeményez"));
  SpeedButton2 = AddSpeedButton("SpeedButton2", QStringLiteral("szem. adat"),
                                QStringLiteral("kitölti a személyi adatokat"));
  SpeedButton3 =
      AddSpeedButton("SpeedButton3", QStringLiteral("vizsg."), QStringLiteral("beviszi a válaszokat"));
  // The stretch after the buttons keeps them at the left end of the strip.
  strip->addStretch();

  using ui::Guard;
  connect(SpeedButton1, &QToolButton::clicked, this, Guard([this] { SpeedButton1Click(); }));
  connect(SpeedButton2, &QToolButton::clicked, this, Guard([this] { SpeedButton2Click(); }));
  connect(SpeedButton3, &QToolButton::clicked, this, Guard([this] { SpeedButton3Click(); }));
}

QAction* TMainForm::AddItem(QMenu* menu, const char* name, const QString& caption,
                            const QKeySequence& shortcut) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QLatin1String(name));
  item->setShortcut(shortcut);
  return item;
}

// The handler's member pointer is captured, so each action calls its own handler inside a Guard.
void TMainForm::Connect(QAction* item, void (TMainForm::*handler)()) {
  connect(item, &QAction::triggered, this, ui::Guard([this, handler] { (this->*handler)(); }));
}

void TMainForm::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&fájlműveletek"));
  file->setObjectName(QStringLiteral("fjlmveletek1"));
  Connect(AddItem(file, "jPellix1", QStringLiteral("&új Pellix"), QKeySequence(Qt::CTRL | Qt::Key_N)),
          &TMainForm::SpeedButton1Click);
  file->addSeparator();
  Connect(AddItem(file, "megyit1", QStringLiteral("meg&nyitás"), QKeySequence(Qt::CTRL | Qt::Key_O)),
          &TMainForm::megyit1Click);
  file->addSeparator();
  Connect(AddItem(file, "kilp1", QStringLiteral("&kilépés")), &TMainForm::kilp1Click);

  QMenu* exam = menuBar()->addMenu(QStringLiteral("&vizsgálat"));
  exam->setObjectName(QStringLiteral("vizsglat1"));
  Connect(
      AddItem(exam, "szemlyiadatok1", QStringLiteral("személyi &adatok"), QKeySequence(Qt::CTRL | Qt::Key_A)),
      &TMainForm::SpeedButton2Click);
  exam->addSeparator();
  Connect(AddItem(exam, "vizsglatVSZagpeltt1", QStringLiteral("vizsgálat (VSZ. a &gép előtt)"),
                  QKeySequence(Qt::CTRL | Qt::Key_G)),
          &TMainForm::VSZagpeltt1Click);
  Connect(AddItem(exam, "vizsglatfzetbl1", QStringLiteral("vizsgálat (&füzetből)"),
                  QKeySequence(Qt::CTRL | Qt::Key_F)),
          &TMainForm::vizsglatfzetbl1Click);

  QMenu* mail = menuBar()->addMenu(QStringLiteral("&kommunikáció"));
  mail->setObjectName(QStringLiteral("kommunikci1"));
  Connect(AddItem(mail, "jkvmegkldsefeldolgozsra1", QStringLiteral("jkv. meg&küldése feldolgozásra")),
          &TMainForm::jkvmegkldsefeldolgozsra1Click);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&súgó"));
  help->setObjectName(QStringLiteral("sg1"));
  Connect(AddItem(help, "aprogramnvjegye1", QStringLiteral("a program &névjegye")),
          &TMainForm::aprogramnvjegye1Click);

  // This pop-up is not on the menu bar. Only the "vizsg." button opens it, and it repeats the two
  // test items of the "vizsgálat" menu and adds the post-test.
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  Connect(AddItem(PopupMenu2, "VSZagpeltt1", QStringLiteral("VSZ. a gép előtt")),
          &TMainForm::VSZagpeltt1Click);
  Connect(AddItem(PopupMenu2, "fzetbl1", QStringLiteral("füzetből")), &TMainForm::vizsglatfzetbl1Click);
  Connect(AddItem(PopupMenu2, "utteszt1", QStringLiteral("utóteszt")), &TMainForm::utteszt1Click);
}

bool TMainForm::MayStepPast(StepPastUnsavedAnswers step) {
  // When nothing is unsaved, the step goes on without asking. If no saver has been set, saving
  // counts as failed.
  return !session_.AnswersUnsaved ||
         MayStepPastUnsavedAnswers(this, step, [this] { return saveAnswers_ && saveAnswers_(); });
}

void TMainForm::SetExamCaption(const QString& caption) { setWindowTitle(caption); }

void TMainForm::ShowAgain() { show(); }

// --- Commands -----------------------------------------------------------------

void TMainForm::SpeedButton1Click() {
  // The new examination: fields reset, the personal data asked for, then the
  // notebook and opinion started with the code given there.
  if (!MayStepPast(StepPastUnsavedAnswers::NewExamination))
    return;
  // The order matters: the reset comes first, then the signal to rebuild the answer list, then the
  // modal personal-data dialog. Only after the dialog does StartWorkFiles read the code entered
  // there.
  ResetExamination(session_);
  emit examinationReset();
  SpeedButton2Click();
  StartWorkFiles(session_.Exam.ExamCode);
}

void TMainForm::SpeedButton2Click() { emit personalDataRequested(); }

void TMainForm::SpeedButton3Click() {
  // The button's place within the tool bar taken as a screen point: its left
  // edge, and its bottom edge plus 20.
  PopupMenu2->popup(QPoint(SpeedButton3->x(), SpeedButton3->y() + SpeedButton3->height() + 20));
}

void TMainForm::megyit1Click() {
  // The client opens no records: its record files are read by people.
}

// Closing goes through closeEvent below, so unsaved answers are still asked about.
void TMainForm::kilp1Click() { close(); }

void TMainForm::VSZagpeltt1Click() {
  // The main window comes back when the answer window closes.
  if (MayStepPast(StepPastUnsavedAnswers::Test))
    answerEntry_->Start(TestMode::AtComputer);
}

void TMainForm::vizsglatfzetbl1Click() {
  if (MayStepPast(StepPastUnsavedAnswers::Test))
    answerEntry_->Start(TestMode::FromBooklet);
}

void TMainForm::utteszt1Click() {
  if (MayStepPast(StepPastUnsavedAnswers::Test))
    answerEntry_->Start(TestMode::PostTest);
}

void TMainForm::jkvmegkldsefeldolgozsra1Click() { emit mailWindowRequested(); }

void TMainForm::aprogramnvjegye1Click() { emit aboutRequested(); }

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!MayStepPast(StepPastUnsavedAnswers::Quit)) {
    // The user refused, so the window stays open.
    event->ignore();
    return;
  }
  // The base handler runs first, and the program quits only if the event is still accepted after
  // it.
  QMainWindow::closeEvent(event);
  // Closing the main window ends the program, whatever else is open.
  if (event->isAccepted())
    QCoreApplication::quit();
}

} // namespace pellix::client
