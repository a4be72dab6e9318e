/*
 * Builds the scale item viewer: toggle buttons for base and derived scales, the true and false key
 * lists of the chosen base scale and its raw-score rows, the list of all items with the chosen
 * item's text and answer markers, and the scales that item takes part in. Choosing a base scale
 * fills the key lists from keys_; choosing an item sets session_.CurrentItem, shows it and lists
 * its scales; choosing one of those chooses that scale and marks the item in its lists. A
 * collector panel, toggled by Ctrl+Shift+F12, gathers key rows for the clipboard. Scoring and
 * reset events refresh the raw-score rows and the item shown.
 */
#include "workstation/forms/skmutat.h"

#include "core/scale_table.h"
#include "platform/text/errors.h"
#include "platform/ui/error_box.h"
#include "platform/ui/hotkey.h"
#include "platform/ui/qstring_conversion.h"
#include "platform/ui/shape.h"
#include "shared/item_text_view.h"
#include "workstation/forms/clipboard_texts.h"
#include "workstation/forms/list_rows.h"
#include "workstation/model/session.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

using pellix::KeyDirection;

namespace {

// The component names of the scale buttons by tag (ScaleOrder): the 21 base
// scales in the first row, the 15 derived scales in the second. Captions,
// hints and the derived scales' makeup come from the scale table.
constexpr const char* kButtonNames[pellix::kScaleCount + 1] = {"",
                                                               "SpeedButton1",
                                                               "SpeedButton2",
                                                               "SpeedButton5",
                                                               "SpeedButton9",
                                                               "SpeedButton13",
                                                               "SpeedButton17",
                                                               "SpeedButton16",
                                                               "SpeedButton15",
                                                               "SpeedButton14",
                                                               "SpeedButton12",
                                                               "SpeedButton11",
                                                               "SpeedButton10",
                                                               "SpeedButton8",
                                                               "SpeedButton7",
                                                               "SpeedButton6",
                                                               "SpeedButton4",
                                                               "SpeedButton3",
                                                               "SpeedButton21",
                                                               "SpeedButton20",
                                                               "SpeedButton19",
                                                               "SpeedButton18",
                                                               "SpeedButton25",
                                                               "SpeedButton24",
                                                               "SpeedButton23",
                                                               "SpeedButton36",
                                                               "SpeedButton30",
                                                               "SpeedButton29",
                                                               "SpeedButton28",
                                                               "SpeedButton27",
                                                               "SpeedButton26",
                                                               "SpeedButton22",
                                                               "SpeedButton35",
                                                               "SpeedButton34",
                                                               "SpeedButton32",
                                                               "SpeedButton33",
                                                               "SpeedButton31"};

// Dynamic property holding each scale button's tag, its index into kButtonNames and the scale
// table; the click handlers and PressInGroup read it back.
const char* const kTagProperty = "tag";
constexpr int kScaleRole = Qt::UserRole; // a ListBox3 row's scale
// Property keeping the hint text, which the status bar shows on hover or keyboard focus.
const char* const kHintProperty = "hint";
// Blue marks the base scales of a chosen derived scale and is one of the collector panel's two
// colours.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Only ButtonText changes, the colour a tool button draws its caption with.
void SetFontColor(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::ButtonText, color);
  widget.setPalette(palette);
}

// A list whose current row moves only by the user's choice: a left click or
// a key. The toolkit's list makes its first row current when it gets the
// focus without one (by Tab, or back from its pop-up menu); here it stays
// without one, so that Down then chooses the first row. The right button
// opens the pop-up menu and moves no row.
class ChoiceList : public QListWidget {
public:
  using QListWidget::QListWidget;

protected:
  // Signals are blocked during the base handling, so a current row the toolkit sets on focus never
  // reaches ConnectRowChosen's handlers; a list that had no current row is then left without one
  // again.
  void focusInEvent(QFocusEvent* event) override {
    const bool hadCurrent = currentIndex().isValid();
    const QSignalBlocker quiet(this);
    QListWidget::focusInEvent(event);
    if (!hadCurrent)
      selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  // Right and middle presses are accepted without reaching the list, so they neither move the
  // current row nor select; the context menu still opens.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton)
      QListWidget::mousePressEvent(event);
    else
      event->accept();
  }
};

// Every list of the form is a ChoiceList placed by absolute geometry, as the form has a fixed size
// and no layouts.
QListWidget* MakeList(const char* name, const QRect& geometry, QWidget* parent) {
  auto* list = new ChoiceList(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(geometry);
  return list;
}

// Plain text, so captions are never read as rich text, and sized to fit.
QLabel* MakeHeading(const QString& text, QPoint at, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->move(at);
  label->adjustSize();
  return label;
}

// Runs chosen for a row that the user chose: a click (also on the row that is
// already current) or a move with the keyboard, once each. Rows set by the
// program with the list's signals blocked do not count.
void ConnectRowChosen(QListWidget* list, QObject* context, std::function<void(int)> chosen) {
  // Shared by both connections: true when the last row change happened with a mouse button down.
  // Example: a left click on row 3, not current, fires currentRowChanged(3) with the button down,
  // runs chosen(3) and sets the flag; the itemClicked after it clears the flag and returns. A
  // click on row 3 when already current fires only itemClicked, finds the flag false and runs
  // chosen(3).
  auto pressChanged = std::make_shared<bool>(false);
  QObject::connect(list, &QListWidget::currentRowChanged, context, [=](int row) {
    *pressChanged = QApplication::mouseButtons() != Qt::NoButton;
    pellix::ui::RunGuarded([&] { chosen(row); });
  });
  QObject::connect(list, &QListWidget::itemClicked, context, [=](QListWidgetItem* item) {
    if (std::exchange(*pressChanged, false))
      return;
    pellix::ui::RunGuarded([&] { chosen(list->row(item)); });
  });
}

} // namespace

// The build steps run in this order because ConnectHandlers connects the buttons, lists and
// actions the three builders create.
TSkMutatForm::TSkMutatForm(pellix::Session& session, QWidget* parent) : Form(parent), session_(session) {
  setObjectName(QStringLiteral("SkMutatForm"));
  setWindowTitle(QStringLiteral("Pellix skálaitem-ek"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  SetEscCloses(false); // closed by its close box only
  setFixedSize(786, 414);
  // Tracking lets mouseMoveEvent clear the status bar when the pointer moves over the form itself.
  setMouseTracking(true);
  BuildScaleButtons();
  BuildLists();
  BuildCollector();
  ConnectHandlers();
  // The hot key shows or hides the collector panel, see LMDGlobalHotKey1KeyDown.
  LMDGlobalHotKey1 = new pellix::ui::GlobalHotKey(this, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12),
                                                  pellix::ui::Guard([this] { LMDGlobalHotKey1KeyDown(); }));
  LMDGlobalHotKey1->setObjectName(QStringLiteral("LMDGlobalHotKey1"));

  // FormCreate.
  move(1, 1);
  // Row r of ListBox2 is item r + 1, from 1 to kItemCount; every handler converts with that
  // offset.
  QStringList items;
  for (int item = 1; item <= pellix::kItemCount; ++item)
    items << QString::number(item);
  ListBox2->addItems(items);
  // The label-only keys are set first, so if loading the key file throws, RunGuarded reports it
  // and keys_ still holds them.
  keys_ = pellix::LabelOnlyKeyStrings();
  pellix::ui::RunGuarded([this] { keys_ = pellix::LoadScaleKeyStrings(session_.ProgramFolder); });

  // Another examination (or this one with new answers) was scored or reset.
  examinationScored_ =
      session_.Events.Subscribe(pellix::ModelEvent::ExaminationScored, [this] { ShowOpenExamination(); });
  examinationReset_ =
      session_.Events.Subscribe(pellix::ModelEvent::ExaminationReset, [this] { ShowOpenExamination(); });
}

void TSkMutatForm::BuildScaleButtons() {
  auto makeButton = [this](int tag, QRect geometry) {
    const QString hint = QString::fromStdString(pellix::ScaleName(tag, pellix::ScaleNameUse::ItemViewerHint));
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(kButtonNames[tag]));
    button->setText(QString::fromUtf8(pellix::ScaleTable()[static_cast<std::size_t>(tag)].caption));
    button->setToolTip(hint);
    // The tool tip and the status bar share this hint.
    button->setProperty(kHintProperty, hint);
    button->setProperty(kTagProperty, tag);
    // Checkable, with one pressed button per group kept by PressInGroup, not by a button group.
    button->setCheckable(true);
    // Tab reaches every scale button and Space presses it; a click leaves
    // the keyboard where it was.
    button->setFocusPolicy(Qt::TabFocus);
    button->setGeometry(geometry);
    button->setMouseTracking(true);
    button->installEventFilter(this);
    return button;
  };
  for (int tag = pellix::kBaseScales.first; tag <= pellix::kBaseScales.last; ++tag)
    baseButtons_[static_cast<std::size_t>(tag)] = makeButton(tag, QRect(6 + 36 * (tag - 1), 4, 36, 26));
  for (int tag = pellix::kFactorScales.first; tag <= pellix::kScaleCount; ++tag) {
    const int column = tag - pellix::kFactorScales.first;
    // The four factor captions are the longest.
    const int left = column < 4 ? 6 + 64 * column : 6 + 4 * 64 + 46 * (column - 4);
    const int width = column < 4 ? 64 : 46;
    derivedButtons_.push_back(makeButton(tag, QRect(left, 32, width, 26)));
  }
}

void TSkMutatForm::BuildLists() {
  MakeHeading(QStringLiteral("igaz"), {8, 68}, this);
  igenBox = MakeList("igenBox", QRect(8, 86, 100, 300), this);
  MakeHeading(QStringLiteral("nem igaz"), {114, 68}, this);
  nemBox = MakeList("nemBox", QRect(114, 86, 116, 300), this);
  MakeHeading(QStringLiteral("+nyp."), {236, 68}, this);
  plusznyp = MakeList("plusznyp", QRect(236, 86, 56, 300), this);
  MakeHeading(QStringLiteral("kérdések:"), {298, 68}, this);
  ListBox2 = MakeList("ListBox2", QRect(298, 86, 56, 300), this);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(362, 86, 418, 72);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setFont(pellix::ItemTextFont());

  // The button face colour is the markers' neutral fill, also used by ShowItemHere for an answer
  // that matches neither side.
  const QColor face = palette().color(QPalette::Button);
  auto makeMarker = [&](const char* name, const QString& text, int left) {
    auto* shape = new pellix::ui::Shape(this);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setGeometry(left, 166, 110, 34);
    shape->SetShape(pellix::ui::Shape::Kind::RoundRect, face);
    auto* label = new QLabel(text, shape);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(shape->rect());
    return shape;
  };
  Shape1 = makeMarker("Shape1", QStringLiteral("igaz"), 362);
  Shape4 = makeMarker("Shape4", QStringLiteral("nem igaz"), 482);

  MakeHeading(QStringLiteral("a kérdés részt vesz"), {362, 210}, this);
  MakeHeading(QStringLiteral("a következő skálákban:"), {362, 226}, this);
  ListBox3 = MakeList("ListBox3", QRect(362, 244, 182, 142), this);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setGeometry(0, 392, 786, 22);

  gyjtbe1 = new QAction(QStringLiteral("gyűjtőbe!"), this);
  gyjtbe1->setObjectName(QStringLiteral("gyjtbe1"));
  // Disabled until the hot key shows the collector panel, which gyjtbe1 fills.
  gyjtbe1->setEnabled(false);
  // Both key lists offer the collect action as their context menu; viewport tracking feeds the
  // item-count tool tip.
  for (QListWidget* list : {igenBox, nemBox}) {
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    list->addAction(gyjtbe1);
    list->viewport()->setMouseTracking(true);
  }
  nyerspontotnvelkrdseksvlaszokavglapra1 =
      new QAction(QStringLiteral("nyerspontot növelő kérdések és válaszok a vágólapra"), this);
  nyerspontotnvelkrdseksvlaszokavglapra1->setObjectName(
      QStringLiteral("nyerspontotnvelkrdseksvlaszokavglapra1"));
  plusznyp->setContextMenuPolicy(Qt::ActionsContextMenu);
  plusznyp->addAction(nyerspontotnvelkrdseksvlaszokavglapra1);
  // The filter records which key list was pressed last and shows list tool tips, see eventFilter.
  for (QListWidget* list : {igenBox, nemBox, plusznyp})
    list->viewport()->installEventFilter(this);
}

void TSkMutatForm::BuildCollector() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(552, 210, 228, 176);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setAutoFillBackground(true);
  QPalette blue = Panel1->palette();
  blue.setColor(QPalette::Window, kBlue);
  Panel1->setPalette(blue);
  // The collector starts hidden; only the hot key shows it.
  Panel1->hide();
  Button1 = new QPushButton(QStringLiteral("gyűjtsd!"), Panel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(8, 8, 90, 26);
  gyujto = MakeList("gyujto", QRect(8, 40, 212, 128), Panel1);
  gyujto->viewport()->setMouseTracking(true);
  // The collector also shows an item-count tool tip, counting every row since it has no scale-name
  // row.
  gyujto->viewport()->installEventFilter(this);

  krdseketavglapra1 = new QAction(QStringLiteral("kérdéseket a vágólapra!"), this);
  krdseketavglapra1->setObjectName(QStringLiteral("krdseketavglapra1"));
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  trldalistt1 = new QAction(QStringLiteral("töröld a listát!"), this);
  trldalistt1->setObjectName(QStringLiteral("trldalistt1"));
  gyujto->setContextMenuPolicy(Qt::ActionsContextMenu);
  gyujto->addActions({krdseketavglapra1, separator, trldalistt1});
}

void TSkMutatForm::ConnectHandlers() {
  using pellix::ui::Guard;
  for (int tag = pellix::kBaseScales.first; tag <= pellix::kBaseScales.last; ++tag) {
    QToolButton* button = baseButtons_[static_cast<std::size_t>(tag)];
    // clicked passes the new checked state; PressInGroup unchecks the rest of the group first, so
    // a second click on a pressed button unpresses it yet still refills the lists.
    connect(button, &QToolButton::clicked, this, [this, button](bool down) {
      PressInGroup(button, down);
      pellix::ui::RunGuarded([&] { SpeedButton1Click(button); });
    });
  }
  for (QToolButton* button : derivedButtons_)
    connect(button, &QToolButton::clicked, this, [this, button](bool down) {
      PressInGroup(button, down);
      pellix::ui::RunGuarded([&] { SpeedButton25Click(button); });
    });
  // Each list runs its handler once per row the user chooses; rows set with signals blocked do not
  // count.
  ConnectRowChosen(ListBox2, this, [this](int row) { ListBox2Click(row); });
  ConnectRowChosen(igenBox, this, [this](int row) { igenBoxClick(row); });
  ConnectRowChosen(nemBox, this, [this](int row) { nemBoxClick(row); });
  ConnectRowChosen(plusznyp, this, [this](int row) { plusznypClick(row); });
  ConnectRowChosen(ListBox3, this, [this](int row) { ListBox3Click(row); });
  connect(gyjtbe1, &QAction::triggered, this, Guard([this] { gyjtbe1Click(); }));
  connect(Button1, &QPushButton::clicked, this, Guard([this] { Button1Click(); }));
  connect(krdseketavglapra1, &QAction::triggered, this, Guard([this] { krdseketavglapra1Click(); }));
  connect(trldalistt1, &QAction::triggered, this, Guard([this] { trldalistt1Click(); }));
  connect(nyerspontotnvelkrdseksvlaszokavglapra1, &QAction::triggered, this,
          Guard([this] { nyerspontotnvelkrdseksvlaszokavglapra1Click(); }));
}

void TSkMutatForm::ChooseScale(int scale) {
  // Any tag outside the base scales is ignored, derived ones included.
  if (!pellix::kBaseScales.Contains(scale))
    return;
  QToolButton* button = baseButtons_[static_cast<std::size_t>(scale)];
  SpeedButton1Click(button);
  // Presses the button as a click would, but without emitting clicked.
  PressInGroup(button, true);
}

void TSkMutatForm::PressInGroup(QToolButton* pressed, bool down) {
  // The group is found by tag: tags up to kBaseScales.last are base buttons, higher ones derived,
  // and each group has its own pressed button.
  const bool base = pressed->property(kTagProperty).toInt() <= pellix::kBaseScales.last;
  for (QToolButton* other : findChildren<QToolButton*>()) {
    const bool sameGroup = (other->property(kTagProperty).toInt() <= pellix::kBaseScales.last) == base;
    if (sameGroup && other != pressed)
      other->setChecked(false);
  }
  pressed->setChecked(down);
}

void TSkMutatForm::ResetScaleButtonColors() {
  // Clears the blue left by the derived scale chosen before.
  for (QToolButton* button : findChildren<QToolButton*>())
    SetFontColor(*button, Qt::black);
}

void TSkMutatForm::SpeedButton1Click(QToolButton* sender) {
  const int scale = sender->property(kTagProperty).toInt();
  emit itemLinesResetRequested();
  // Row 0 of each key list names the scale and the rows after it hold items, which the click
  // handlers' row checks and ListMouseMove's count rely on.
  pellix::SetListRows(*igenBox, pellix::SplitKey(keys_.Of(scale, KeyDirection::True)));
  pellix::SetListRows(*nemBox, pellix::SplitKey(keys_.Of(scale, KeyDirection::False)));
  // The raw-score rows are derived from both key lists and the open examination's answers;
  // ShowOpenExamination recomputes them after scoring.
  pellix::SetListRows(
      *plusznyp, pellix::RawScoreRows(pellix::ListRows(*igenBox), pellix::ListRows(*nemBox), session_.Exam));
}

void TSkMutatForm::SpeedButton25Click(QToolButton* sender) {
  const int tag = sender->property(kTagProperty).toInt();
  ResetScaleButtonColors();
  for (const pellix::ScaleTerm& term : pellix::ScaleTable()[static_cast<std::size_t>(tag)].Makeup())
    SetFontColor(*baseButtons_[static_cast<std::size_t>(term.scale)], kBlue);
}

void TSkMutatForm::ShowItemHere(int item) {
  Memo1->setPlainText(pellix::ItemDisplayLines(item).join(QLatin1Char('\n')));
  // Answers are indexed by the item number itself, so item 1 reads Answers[1].
  const std::uint8_t answer = session_.Exam.Answers[static_cast<std::size_t>(item)];
  const QColor face = palette().color(QPalette::Button);
  // Each marker gets its colour from the answer compared with its own side, with the face colour
  // as the neutral fill.
  Shape1->SetShape(pellix::ui::Shape::Kind::RoundRect,
                   pellix::AnswerMarkerColor(answer, pellix::kTrue, face));
  Shape4->SetShape(pellix::ui::Shape::Kind::RoundRect,
                   pellix::AnswerMarkerColor(answer, pellix::kFalse, face));
}

void TSkMutatForm::ShowOpenExamination() {
  // Only after a scale was chosen: before that the key lists are empty and there is nothing to
  // recompute.
  if (igenBox->count() > 0)
    pellix::SetListRows(*plusznyp, pellix::RawScoreRows(pellix::ListRows(*igenBox), pellix::ListRows(*nemBox),
                                                        session_.Exam));
  // Refreshes the markers of the item shown, whose answer may have changed.
  if (const int row = ListBox2->currentRow(); row >= 0 && row < pellix::kItemCount)
    ShowItemHere(row + 1);
}

void TSkMutatForm::ListBox2Click(int row) {
  if (row < 0 || row >= pellix::kItemCount)
    return;
  // Row 0 is item 1; the item goes into the session before currentItemChanged is emitted, so
  // listeners read the new one.
  session_.CurrentItem = row + 1;
  emit currentItemChanged();
  ShowItemHere(session_.CurrentItem);
  // Each row keeps its scale, which a click on it chooses.
  const std::vector<pellix::ItemScale> scales = pellix::ScalesOfItem(keys_, session_.CurrentItem);
  std::vector<std::string> labels;
  for (const pellix::ItemScale& scale : scales)
    labels.push_back(scale.label);
  pellix::SetListRows(*ListBox3, labels);
  // Each row stores its scale, which ListBox3Click reads back to choose it.
  for (std::size_t row = 0; row < scales.size(); ++row)
    ListBox3->item(static_cast<int>(row))->setData(kScaleRole, scales[row].scale);
}

void TSkMutatForm::GoToItem(int item) {
  // Any value below 1 is ignored.
  if (item < 1)
    return;
  {
    // With signals blocked ConnectRowChosen does not run ListBox2Click for this move; it runs
    // once, explicitly, below.
    const QSignalBlocker quiet(ListBox2);
    ListBox2->setCurrentRow(item - 1);
  }
  ListBox2Click(item - 1);
}

void TSkMutatForm::igenBoxClick(int row) {
  // Row 0 is the scale name, not an item, so it goes nowhere.
  if (row > 0)
    GoToItem(pellix::RowItem(igenBox->item(row)->text().toStdString()));
}

void TSkMutatForm::nemBoxClick(int row) {
  if (row > 0)
    GoToItem(pellix::RowItem(nemBox->item(row)->text().toStdString()));
}

void TSkMutatForm::plusznypClick(int row) {
  // The raw-score list has no scale-name row, so row 0 is an item too.
  if (row >= 0)
    GoToItem(pellix::RowItem(plusznyp->item(row)->text().toStdString()));
}

void TSkMutatForm::ListBox3Click(int row) {
  if (row < 0)
    return;
  // The scale is chosen first, since choosing it refills the key lists searched below.
  ChooseScale(ListBox3->item(row)->data(kScaleRole).toInt());
  // The current item is marked in the lists of the chosen scale.
  const QListWidgetItem* current = ListBox2->currentItem();
  const QString item = current ? current->text() : QString();
  for (QListWidget* list : {igenBox, nemBox}) {
    // Starts at 1 to skip the scale-name row; the match is made current with signals blocked, so
    // it does not jump back to an item through igenBoxClick.
    for (int i = 1; i < list->count(); ++i) {
      if (list->item(i)->text() == item) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(i);
        break;
      }
    }
  }
}

void TSkMutatForm::gyjtbe1Click() {
  // CollectSource is the key list pressed last, or nemBox after Button1; while neither happened
  // only the collector list is redrawn.
  if (CollectSource)
    collector_.CollectFrom(pellix::ListRows(*CollectSource));
  pellix::SetListRows(*gyujto, collector_.Rows());
}

void TSkMutatForm::Button1Click() {
  // Collects both key lists at once, the true list first.
  collector_.CollectFrom(pellix::ListRows(*igenBox));
  collector_.CollectFrom(pellix::ListRows(*nemBox));
  CollectSource = nemBox;
  pellix::SetListRows(*gyujto, collector_.Rows());
  QPalette palette = Panel1->palette();
  // The panel swaps colour on each press, as a sign the press took: blue at start, red after the
  // first, blue after the second.
  palette.setColor(QPalette::Window, palette.color(QPalette::Window) == kBlue ? kRed : kBlue);
  Panel1->setPalette(palette);
}

void TSkMutatForm::krdseketavglapra1Click() {
  const std::vector<std::string> lines = collector_.PadSortAndCopy();
  // The list is redrawn from the collector because PadSortAndCopy may change its rows.
  pellix::SetListRows(*gyujto, collector_.Rows());
  CopyToClipboard(pellix::ClipboardText(lines));
}

void TSkMutatForm::trldalistt1Click() {
  // Empties both the collector and its list, so the next collect starts from nothing.
  collector_.Clear();
  gyujto->clear();
}

void TSkMutatForm::nyerspontotnvelkrdseksvlaszokavglapra1Click() {
  // Row 0 of the true list names the scale; before a scale was chosen there
  // is none, as the list's index error says.
  if (igenBox->count() == 0)
    throw pellix::Error("List index out of bounds (0)");
  // Row 0's text names the scale in the copied lines, followed by the raw-score rows as shown.
  const std::vector<std::string> lines = pellix::RawScoreCopyLines(
      session_.Exam, igenBox->item(0)->text().toStdString(), pellix::ListRows(*plusznyp));
  CopyToClipboard(pellix::ClipboardText(lines));
}

void TSkMutatForm::LMDGlobalHotKey1KeyDown() {
  // The panel and the collect action go together, so gyjtbe1 works only while the panel is shown.
  const bool show = Panel1->isHidden();
  Panel1->setVisible(show);
  gyjtbe1->setEnabled(show);
}

void TSkMutatForm::SpeedButton1MouseMove(QToolButton* sender) {
  StatusBar1->showMessage(sender->property(kHintProperty).toString());
}

void TSkMutatForm::FormMouseMove() { StatusBar1->clearMessage(); }

void TSkMutatForm::ListMouseMove(QListWidget* list) {
  // Key lists carry the scale-name row, so one row fewer counts; the collector has none. Example:
  // a true list with its heading and 12 items shows "12 kérdés".
  const int items = list == gyujto ? list->count() : list->count() - 1;
  list->setToolTip(QString::number(items) + QStringLiteral(" kérdés"));
}

void TSkMutatForm::mouseMoveEvent(QMouseEvent* event) {
  FormMouseMove();
  Form::mouseMoveEvent(event);
}

bool TSkMutatForm::eventFilter(QObject* watched, QEvent* event) {
  // Tab onto a scale button names the scale in the status bar, as hovering does.
  if (auto* button = qobject_cast<QToolButton*>(watched); button && event->type() == QEvent::FocusIn)
    SpeedButton1MouseMove(button); // the status bar names the scale reached with the keyboard
  if (auto* button = qobject_cast<QToolButton*>(watched); button && event->type() == QEvent::MouseMove) {
    SpeedButton1MouseMove(button);
    // A move without a pressed mouse button ends here: the window behind the
    // button would empty the status bar again.
    return static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
  }
  for (QListWidget* list : {igenBox, nemBox, plusznyp, gyujto}) {
    if (watched != list->viewport())
      continue;
    // A press in a key list makes it the source of the collect action; the raw-score list and the
    // collector never become one.
    if (event->type() == QEvent::MouseButtonPress) {
      if (list == igenBox || list == nemBox)
        CollectSource = list;
    } else if (event->type() == QEvent::MouseMove && list != plusznyp) {
      ListMouseMove(list);
    }
  }
  // Everything else goes on to the base filter, so a press still reaches the list.
  return Form::eventFilter(watched, event);
}
