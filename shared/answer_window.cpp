/*
 * The answer-entry window: three item-text labels that slide, true/false/undecided buttons with
 * round-rect markers, previous/next, and an examiner's answer list with browse and entry modes.
 * Clicks and keys act on the session object, then ShowCurrentItem redraws from it. Keys are caught
 * by an event filter on the window and on each child; ReleaseWatch catches releases that land in
 * other windows. Timer1 ticks the item lines while they slide, and a window that was hidden
 * catches up from the elapsed time when shown. FormActivate switches between the examinee and
 * booklet looks.
 */
#include "shared/answer_window.h"

#include "platform/ui/error_box.h"
#include "platform/ui/services.h"
#include "platform/ui/shape.h"
#include "platform/ui/shown_timer.h"
#include "shared/item_text_view.h"
#include "shared/model/item_texts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>

#include <utility>

namespace pellix {
namespace {

QToolButton* MakeButton(const QString& text, const char* name, const QRect& geometry, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setGeometry(geometry);
  button->setFocusPolicy(Qt::NoFocus); // speed buttons never take the focus
  return button;
}

QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  // adjustSize sizes the label to its text; BuildControls uses that width to centre Label5.
  label->adjustSize();
  return label;
}

// The answer list. Its rows are "N: c" in one font, all of one size: a
// changed row is drawn again alone, where the list view would lay out and draw
// every row. A change to the first row, whose size stands for all, or to many
// rows goes the list view's way.
class AnswerList : public QListWidget {
public:
  explicit AnswerList(QWidget* parent) : QListWidget(parent) { setUniformItemSizes(true); }

protected:
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles) override {
    // A single changed row other than the first is only repainted. The first row or a range goes
    // through QListWidget, which lays rows out again.
    if (topLeft == bottomRight && topLeft.row() > 0)
      QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    else
      QListWidget::dataChanged(topLeft, bottomRight, roles);
  }
};

} // namespace

// A key's release counts wherever it goes. A window that takes the keyboard
// while one of the window's keys is down (the end-of-test notice that an
// answer to item 300 opens, the key help, an error box, the password prompt)
// gets its release, and the next press of that key must answer here.
class AnswerWindow::ReleaseWatch : public QObject {
public:
  // Installed on the application, so it sees key releases sent to any widget of any window; its
  // QObject parent is the answer window.
  explicit ReleaseWatch(AnswerWindow& window) : QObject(&window), window_(window) {
    qApp->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyRelease || !watched->isWidgetType())
      return false;
    // Auto-repeat releases come while the key is still held, so only the final release counts.
    const auto* key = static_cast<QKeyEvent*>(event);
    // The window's own releases reach it through its own filter.
    if (!key->isAutoRepeat() && static_cast<QWidget*>(watched)->window() != &window_)
      ui::RunGuarded([&] { window_.FormKeyUp(key->key()); });
    return false;
  }

private:
  AnswerWindow& window_;
};

AnswerWindow::AnswerWindow(AnswerArray& answers, int& currentItem, const bool& bookletMode, Options options,
                           QWidget* parent)
    : Form(parent), session_(answers, currentItem), bookletMode_(bookletMode), options_(std::move(options)) {
  setObjectName(QStringLiteral("BevitelForm"));
  setWindowTitle(QStringLiteral("Lehetőleg minél több kérdésre válaszoljon"));
  SetCloseBox(false);
  SetEscCloses(false); // Esc is an answer here
  setFont(ItemTextFont());
  setFixedSize(780, 400);
  BuildControls(options_.finishCaption);

  // FormCreate.
  instructionsShown_ = false;
  // Writes through the references shared with the session: entry starts at item 1 with every
  // answer cleared.
  currentItem = 1;
  answers = Examination::AllNotAnswered();

  if (options_.helpHintClickable)
    Label4->setCursor(Qt::PointingHandCursor);

  // The window sees every key before the control that has the focus.
  installEventFilter(this);
  // The children exist only once BuildControls has run, so the filters go on after it; a control
  // added later would not be filtered.
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
  // Owned by the window through its QObject parent.
  new ReleaseWatch(*this);
}

void AnswerWindow::BuildControls(const QString& finishCaption) {
  Shape5 = new QFrame(this);
  Shape5->setObjectName(QStringLiteral("Shape5"));
  Shape5->setGeometry(40, 50, 560, 100);
  Shape5->setFrameShape(QFrame::Box);
  Shape5->setAutoFillBackground(true);
  QPalette white = Shape5->palette();
  white.setColor(QPalette::Window, Qt::white);
  Shape5->setPalette(white);
  // All three item lines start at the centre x and the reset top; ApplyItemLines then places them.
  const char* lineNames[] = {"Label1", "Label2", "Label3"};
  for (std::size_t i = 0; i < itemLabels_.size(); ++i) {
    itemLabels_[i] = MakeLabel(QString(), lineNames[i], this);
    itemLabels_[i]->move(kItemCentreX, kItemResetTop);
  }

  // Both markers start in the button face colour; ShowCurrentItem recolours them from the current
  // answer.
  const QColor face = palette().color(QPalette::Button);
  Shape1 = new ui::Shape(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setGeometry(150, 172, 140, 58);
  Shape1->SetShape(ui::Shape::Kind::RoundRect, face);
  Shape4 = new ui::Shape(this);
  Shape4->setObjectName(QStringLiteral("Shape4"));
  Shape4->setGeometry(350, 172, 140, 58);
  Shape4->SetShape(ui::Shape::Kind::RoundRect, face);
  SpeedButton1 = MakeButton(QStringLiteral("igaz"), "SpeedButton1", QRect(160, 181, 120, 40), this);
  SpeedButton4 = MakeButton(QStringLiteral("nem igaz"), "SpeedButton4", QRect(360, 181, 120, 40), this);
  SpeedButton5 = MakeButton(QStringLiteral("ESC"), "SpeedButton5", QRect(290, 242, 60, 26), this);
  Label5 = MakeLabel(QStringLiteral("Képtelen vagyok eldönteni"), "Label5", this);
  // Centred on kItemCentreX using the width adjustSize gave it.
  Label5->move(kItemCentreX - Label5->width() / 2, 272);
  SpeedButton3 = MakeButton(QStringLiteral("előző"), "SpeedButton3", QRect(160, 306, 120, 32), this);
  SpeedButton2 = MakeButton(QStringLiteral("következő"), "SpeedButton2", QRect(360, 306, 120, 32), this);
  Label4 = MakeLabel(QStringLiteral("Súgó (F1)"), "Label4", this);
  Label4->move(20, 368);

  Memo2 = new AnswerList(this);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setGeometry(640, 20, 120, 296);
  // Disabled in the entry state; the browse button enables it and gives it the focus.
  Memo2->setEnabled(false);
  SpeedButton6 = MakeButton(QStringLiteral("böngészés"), "SpeedButton6", QRect(640, 322, 120, 24), this);
  SpeedButton7 = MakeButton(QStringLiteral("bevitel"), "SpeedButton7", QRect(640, 348, 120, 24), this);
  browseGroup_ = new QButtonGroup(this);
  for (QToolButton* button : {SpeedButton6, SpeedButton7}) {
    button->setCheckable(true);
    browseGroup_->addButton(button);
  }
  // Checking either of browse and entry unchecks the other.
  browseGroup_->setExclusive(true);
  SpeedButton7->setChecked(true);
  // At least 140 pixels, otherwise the caption width plus 16: a 200-pixel caption gets a 216-pixel
  // button whose right edge stays at 620.
  const int finishWidth = std::max(140, fontMetrics().horizontalAdvance(finishCaption) + 16);
  SpeedButton8 =
      MakeButton(finishCaption, "SpeedButton8", QRect(620 - finishWidth, 362, finishWidth, 28), this);

  // Ticks only while the window is shown and the lines are sliding; ApplyItemLines calls Update
  // after each change.
  Timer1 = new ui::ShownTimer(*this, "Timer1", kItemSlideMs, [this] { return itemLines_.Sliding(); });

  using ui::Guard;
  connect(SpeedButton1, &QToolButton::clicked, this, Guard([this] { SpeedButton1Click(); }));
  connect(SpeedButton4, &QToolButton::clicked, this, Guard([this] { SpeedButton4Click(); }));
  connect(SpeedButton5, &QToolButton::clicked, this, Guard([this] { SpeedButton5Click(); }));
  connect(SpeedButton2, &QToolButton::clicked, this, Guard([this] { SpeedButton2Click(); }));
  connect(SpeedButton3, &QToolButton::clicked, this, Guard([this] { SpeedButton3Click(); }));
  connect(SpeedButton6, &QToolButton::clicked, this, Guard([this] { SpeedButton6Click(); }));
  connect(SpeedButton7, &QToolButton::clicked, this, Guard([this] { SpeedButton7Click(); }));
  connect(SpeedButton8, &QToolButton::clicked, this, Guard([this] { SpeedButton8Click(); }));
  // currentRowChanged gives -1 when the list has no current row; Memo2Click ignores that.
  connect(Memo2, &QListWidget::currentRowChanged, this,
          [this](int row) { ui::RunGuarded([&] { Memo2Click(row); }); });
  connect(Timer1, &QTimer::timeout, this, Guard([this] { Timer1Timer(); }));
}

void AnswerWindow::ShowCurrentItem() {
  const int item = session_.CurrentItem();
  {
    // Blocked so that selecting the row here does not call Memo2Click and jump the session again.
    const QSignalBlocker quiet(Memo2);
    Memo2->setCurrentRow(item - 1);
  }
  const QColor face = palette().color(QPalette::Button);
  // Each marker gets its colour from the current answer and its own button's code.
  Shape1->SetShape(ui::Shape::Kind::RoundRect, AnswerMarkerColor(session_.CurrentAnswer(), kTrue, face));
  Shape4->SetShape(ui::Shape::Kind::RoundRect, AnswerMarkerColor(session_.CurrentAnswer(), kFalse, face));
  LayoutItemText(QString::fromUtf8(ItemText(item).data(), static_cast<qsizetype>(ItemText(item).size())));
  // In the browse state the list drives the item; the previous/next state, the end-of-test notice
  // and the post-test are left alone.
  if (browsing_)
    return;
  SpeedButton2->setEnabled(session_.NextEnabled());
  // The notice is only for the examinee: never in booklet mode, never before the window is shown,
  // never while a close is pending.
  if (session_.EndOfTestReached() && !bookletMode_ && isVisible() && !ClosePending())
    ShowEndOfTestNotice();
  SpeedButton3->setEnabled(session_.PreviousEnabled());
  RefreshPostTest();
}

void AnswerWindow::LayoutItemText(const QString& text) {
  const TextWidth measure = ItemTextMeasure();
  // Wraps at kItemWrapWidth with the item font's measure; ItemLines decides the lines' positions
  // and whether they slide.
  itemLines_.Layout(WrapText(text.toStdString(), kItemWrapWidth, measure), measure);
  ApplyItemLines();
}

void AnswerWindow::ResetItemLabelTops() {
  itemLines_.ResetTops();
  ApplyItemLines();
}

void AnswerWindow::ApplyItemLines() {
  const int height = QFontMetrics(font()).height();
  for (std::size_t i = 0; i < itemLabels_.size(); ++i) {
    const ItemLine& line = itemLines_.Lines()[i];
    QLabel* label = itemLabels_[i];
    const QString text = QString::fromStdString(line.text);
    // Text is set only when it changed, since a tick usually just moves the labels.
    if (label->text() != text)
      label->setText(text);
    label->setGeometry(line.left, line.top, line.width, height);
  }
  // Update starts or stops Timer1 as sliding begins or ends; a hidden window records when its
  // slide began instead.
  Timer1->Update();
  NoteHiddenSlide();
}

void AnswerWindow::NoteHiddenSlide() {
  // Started once per hidden period, so later hides and layouts keep the first start time.
  if (!isVisible() && itemLines_.Sliding() && !hiddenSlide_.isValid())
    hiddenSlide_.start();
}

void AnswerWindow::hideEvent(QHideEvent* event) {
  Form::hideEvent(event);
  NoteHiddenSlide();
}

void AnswerWindow::showEvent(QShowEvent* event) {
  if (hiddenSlide_.isValid()) {
    // Replays the ticks missed while hidden: at a 40 ms interval, 1000 ms gives 25 ticks, stopping
    // early once Tick returns false.
    for (qint64 ticks = hiddenSlide_.elapsed() / kItemSlideMs; ticks > 0 && itemLines_.Tick(); --ticks) {
    }
    // Invalidated so that the next hide starts a fresh count.
    hiddenSlide_.invalidate();
    ApplyItemLines();
  }
  // Caught up before the base show handling, so the lines are already placed when the window
  // appears.
  Form::showEvent(event);
}

void AnswerWindow::Timer1Timer() {
  // The labels are moved only when Tick reports a change.
  if (itemLines_.Tick())
    ApplyItemLines();
}

void AnswerWindow::RebuildAnswerList() {
  // Blocked so that clearing and refilling the list does not move the session through
  // currentRowChanged.
  const QSignalBlocker quiet(Memo2);
  Memo2->clear();
  QStringList rows;
  for (const std::string& row : session_.AnswerRows())
    rows << QString::fromStdString(row);
  Memo2->addItems(rows);
}

void AnswerWindow::RecordAnswer(AnswerCode code, QAbstractButton* button) {
  // Lifts a button that its key showed as held, before the answer is handled.
  button->setDown(false);
  const int item = session_.CurrentItem();
  // Answer reports whether to beep; the beep sounds only when the options allow it.
  const bool beep = session_.Answer(code);
  // Only the answered row's text changes, which AnswerList repaints alone unless it is the first
  // row.
  if (QListWidgetItem* row = Memo2->item(item - 1))
    row->setText(QString::fromStdString(session_.AnswerRow(item)));
  if (beep && options_.beeps)
    ui::Services().Beep();
  ShowCurrentItem();
}

void AnswerWindow::SpeedButton1Click() { RecordAnswer(kTrue, SpeedButton1); }
void AnswerWindow::SpeedButton4Click() { RecordAnswer(kFalse, SpeedButton4); }
void AnswerWindow::SpeedButton5Click() { RecordAnswer(kUndecided, SpeedButton5); }

void AnswerWindow::SpeedButton2Click() {
  SpeedButton2->setDown(false);
  session_.Next();
  ShowCurrentItem();
}

void AnswerWindow::SpeedButton3Click() {
  session_.Previous();
  SpeedButton3->setDown(false);
  ShowCurrentItem();
}

void AnswerWindow::SetEntryButtonsEnabled(bool enabled) {
  for (QToolButton* button : {SpeedButton1, SpeedButton4, SpeedButton5, SpeedButton2, SpeedButton3})
    button->setEnabled(enabled);
}

void AnswerWindow::SpeedButton6Click() {
  browsing_ = true;
  SpeedButton6->setChecked(true);
  Memo2->setEnabled(true);
  SetEntryButtonsEnabled(false);
  // With the focus in the list, arrows move its selection and each move jumps the session there.
  Memo2->setFocus();
}

void AnswerWindow::EnterEntryState() {
  browsing_ = false;
  SpeedButton7->setChecked(true);
  Memo2->setEnabled(false);
  // All five entry buttons come back enabled; ShowCurrentItem then sets previous and next from the
  // session.
  SetEntryButtonsEnabled(true);
}

void AnswerWindow::SpeedButton7Click() {
  EnterEntryState();
  ShowCurrentItem();
}

void AnswerWindow::Memo2Click(int row) {
  if (row < 0)
    return;
  // Rows count from 0 and items from 1: row 4 is item 5.
  session_.JumpTo(row + 1);
  ShowCurrentItem();
}

void AnswerWindow::SpeedButton8Click() {
  // Leaves the browse state first, restoring and redrawing the entry state before the close.
  if (browsing_)
    SpeedButton7Click();
  CloseForm();
}

std::array<QWidget*, 6> AnswerWindow::ExaminersControls() const {
  // Hidden from the examinee and shown in booklet mode.
  return {Label5, SpeedButton5, SpeedButton8, Memo2, SpeedButton6, SpeedButton7};
}

void AnswerWindow::FormActivate() {
  if (!bookletMode_) {
    // An examinee must never be left with disabled answer buttons and no way
    // out: a browse state left over from a booklet-mode opening ends here.
    if (browsing_)
      EnterEntryState();
    // Hidden before the task instructions, so that they never show behind them.
    for (QWidget* control : ExaminersControls())
      control->hide();
    setWindowTitle(QStringLiteral("Lehetőleg minden kérdésre válaszoljon"));
    if (!instructionsShown_)
      ShowInstructions();
  } else {
    for (QWidget* control : ExaminersControls())
      control->show();
  }
  // The key states and every bound button's pressed look are set afresh on each activation.
  keys_.SetAll();
  for (const KeyBinding& b : KeyBindings())
    b.button->setDown(false);
  // The list is rebuilt from the session before the current item is shown.
  RebuildAnswerList();
  ShowCurrentItem();
}

std::array<AnswerWindow::KeyBinding, kAnswerKeyCount> AnswerWindow::KeyBindings() const {
  // Esc is undecided, Left true, Right false, Down next and Up previous; each row also names its
  // key-state slot, button and handler.
  return {{
      {Qt::Key_Escape, AnswerKey::Esc, SpeedButton5, &AnswerWindow::SpeedButton5Click},
      {Qt::Key_Left, AnswerKey::Left, SpeedButton1, &AnswerWindow::SpeedButton1Click},
      {Qt::Key_Down, AnswerKey::Down, SpeedButton2, &AnswerWindow::SpeedButton2Click},
      {Qt::Key_Up, AnswerKey::Up, SpeedButton3, &AnswerWindow::SpeedButton3Click},
      {Qt::Key_Right, AnswerKey::Right, SpeedButton4, &AnswerWindow::SpeedButton4Click},
  }};
}

bool AnswerWindow::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_Q) {
    // Only Shift+Q, with the keypad flag ignored, is taken; any other Q goes on to the control.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::ShiftModifier)
      return false;
    ShiftQPressed();
    return true;
  }
  if (key == Qt::Key_F1) {
    ShowKeyHelp();
    return true;
  }
  for (const KeyBinding& b : KeyBindings()) {
    if (b.key != key)
      continue;
    // Only the enabled state counts: Esc answers also where "ESC" is hidden.
    if (keys_.Press(b.answerKey, b.button->isEnabled())) {
      (this->*b.click)();
      // Shown pressed while the key is held: the action may have opened a
      // window (the end-of-test notice) that took the key's release.
      if (!keys_.IsReleased(b.answerKey))
        b.button->setDown(true);
    }
    // A bound key is consumed even when Press refuses it, so it never reaches the focused control.
    return true;
  }
  return false;
}

// Called from the window's own filter and from ReleaseWatch; every binding for the key is released
// and its button lifted.
void AnswerWindow::FormKeyUp(int key) {
  for (const KeyBinding& b : KeyBindings())
    if (b.key == key) {
      keys_.Release(b.answerKey);
      b.button->setDown(false);
    }
}

bool AnswerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label4 && options_.helpHintClickable && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // A left click on the help label opens the key help and is consumed.
    ui::RunGuarded([this] { ShowKeyHelp(); });
    return true;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
    return Form::eventFilter(watched, event);
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  const int key = keyEvent->key();
  if (event->type() == QEvent::KeyRelease) {
    // Releases are never consumed, so the controls still receive them.
    ui::RunGuarded([&] { FormKeyUp(key); });
    return false;
  }
  bool used = false;
  // Every key press goes to FormKeyDown first, whichever child has the focus.
  ui::RunGuarded([&] { used = FormKeyDown(key, keyEvent->modifiers()); });
  // In the browse state the arrows also move the answer list's selection.
  const bool listKey =
      key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
  // Arrow presses reach the list as well, so its selection moves even after FormKeyDown has used
  // them.
  if (watched == Memo2 && listKey)
    return false;
  return used;
}

} // namespace pellix
