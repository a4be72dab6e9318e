/*
 * Builds the diagram window's three tabbed pages and redraws them whenever the window is
 * activated. The constructor creates the tab widget and one panel with a picture label per page.
 * It then adds the bar shapes, the pair dots, the question marks, the hidden help memos and the
 * right-click style menu, and sets this form as event filter on each of them, so that eventFilter
 * can route presses and moves. FormActivate scores the session again and reloads the three
 * backgrounds into pictures_. It then draws page 1, page 2 and the pair page in that order; each
 * page is drawn on its QImage, shown in its label and saved. A style change stores the new style
 * in style_ and runs the whole activation again.
 */
#include "workstation/forms/diag.h"

#include "core/quadrants.h"
#include "platform/ui/bitmap_canvas.h"
#include "platform/ui/colors.h"
#include "platform/ui/error_box.h"
#include "platform/ui/placement.h"
#include "platform/ui/services.h"
#include "platform/ui/shape.h"
#include "workstation/forms/diagram_pictures.h"
#include "workstation/model/current_work.h"
#include "workstation/model/results.h"
#include "workstation/model/session.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using pellix::DiagramStyle;
using pellix::ui::Shape;

// Fixed client size for setFixedSize; the tab widget at (2,3) with 628x448 fits inside it.
constexpr int kClientWidth = 631;
constexpr int kClientHeight = 453;
// Label1's top inside page 1's panel; Shape16MouseMove only moves it sideways, so it keeps this y.
constexpr int kLabel1Top = 383;

// The background pictures, page by page; the bitmaps drawn on them are
// pellix::kDiagramBitmaps.
constexpr const char* kBackgrounds[] = {"pictures/p_diag.bmp", "pictures/p_diag2.bmp",
                                        "pictures/p_diag3.bmp"};

// The controls' names: page 1 bars Shape16..Shape36, page 2 bars
// Shape1..Shape15, the dots of the pairs 1..6 and their question marks.
constexpr const char* kDotNames[] = {"", "Shape58", "Shape59", "Shape60", "Shape61", "Shape38", "Shape39"};

// The green question mark of a pair panel.
QPixmap QuestionMarkPixmap(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("Arial"));
  // The font's pixel height is the pixmap height minus 3, so for the 15x25 question mark it is 22
  // pixels on the white fill.
  font.setPixelSize(size.height() - 3);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0, 150, 0));
  painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("?"));
  return pixmap;
}

} // namespace

// BuildPages runs before BuildStyleMenu, but this is harmless: the picture labels' context-menu
// lambdas read PopupMenu1 only when a menu is asked for, and by then it exists.
TDiagForm::TDiagForm(pellix::Session& session, QWidget* parent) : Form(parent), session_(session) {
  setObjectName(QStringLiteral("DiagForm"));
  setWindowTitle(QStringLiteral("Pellix diagramok"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  setFixedSize(kClientWidth, kClientHeight);
  SetEscCloses(false); // closed by its close box only
  BuildPages();
  BuildStyleMenu();

  BitBtn1 = new QPushButton(QStringLiteral("kérdéslisták"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(407, 2, 100, 20);
  BitBtn1->setAutoDefault(false);
  // The button's area overlaps the tab widget's, so it is kept on top of it.
  BitBtn1->raise();
  connect(BitBtn1, &QPushButton::clicked, this, pellix::ui::Guard([this] { BitBtn1Click(); }));

  // FormCreate.
  style_ = DiagramStyle::ColouredBars;
  // Page 1 is the tab shown first.
  TabbedNotebook1->setCurrentIndex(0);

  // The hint and the memos show the examination they were asked for: another
  // examination hides them all, new scores of the same one the hint.
  const auto forget = [this] {
    // forget hides the raw-score hint and all three memos.
    for (QWidget* shown : std::initializer_list<QWidget*>{Label1, Memo1, Memo2, Memo3})
      shown->hide();
  };
  // The subscriptions are kept as members, so they stay held while the form exists.
  examinationShown_ = {
      session_.Events.Subscribe(pellix::ModelEvent::RecordLoaded, forget),
      session_.Events.Subscribe(pellix::ModelEvent::ExaminationReset, forget),
      session_.Events.Subscribe(pellix::ModelEvent::ExaminationScored, [this] { Label1->hide(); }),
  };
}

// Each page is a tab holding a panel at (11,11) of the given size. The panel holds a top-left
// aligned label that shows the page's picture. Mouse tracking lets the filter see moves without a
// pressed button, and a right click opens the style menu at the click point. The label comes back
// through image and the panel as the result.
QWidget* TDiagForm::AddPage(const QString& caption, const char* panelName, const char* imageName, QSize size,
                            QLabel*& image) {
  auto* page = new QWidget;
  TabbedNotebook1->addTab(page, caption);
  auto* panel = new QWidget(page);
  panel->setObjectName(QString::fromLatin1(panelName));
  panel->setGeometry(QRect(QPoint(11, 11), size));
  image = new QLabel(panel);
  image->setObjectName(QString::fromLatin1(imageName));
  image->setGeometry(QRect(QPoint(0, 0), size));
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setMouseTracking(true);
  image->setContextMenuPolicy(Qt::CustomContextMenu);
  image->installEventFilter(this);
  connect(image, &QWidget::customContextMenuRequested, this,
          [this, image](const QPoint& at) { PopupMenu1->popup(image->mapToGlobal(at)); });
  return panel;
}

// A bar starts as a 1-pixel white rectangle one pixel above kBarBaseY at its column's left;
// PlaceBars later sets its fill, top and height from the score. Its Tag holds the column's scale
// index, which TagOf reads to index TScores and RawScores.
Shape* TDiagForm::AddBar(QWidget* panel, const pellix::BarColumn& column, int number) {
  auto* bar = new Shape(panel);
  bar->setObjectName(QStringLiteral("Shape%1").arg(number));
  bar->setProperty("Tag", column.scale);
  bar->SetShape(Shape::Kind::Rectangle, Qt::white);
  bar->setGeometry(column.left, pellix::kBarBaseY - 1, pellix::kBarWidth, 1);
  bar->setToolTip(QString::fromUtf8(column.hint));
  bar->setCursor(Qt::DragMoveCursor);
  bar->setMouseTracking(true);
  // With PreventContextMenu a right click on a bar is not passed on to the picture label below, so
  // the style menu does not open over it.
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  bar->installEventFilter(this);
  return bar;
}

// Dots start where DotTopLeft puts scores 50 and 50 in their pair panel; DrawPairPage later moves
// them to the real scores. The Tag holds the pair number.
Shape* TDiagForm::AddDot(QWidget* panel, int pair, const char* name) {
  auto* dot = new Shape(panel);
  dot->setObjectName(QString::fromLatin1(name));
  dot->setProperty("Tag", pair);
  dot->SetShape(Shape::Kind::Circle, QColor(0, 128, 128));
  const pellix::PairPanel& pairPanel = pellix::PairPanels().at(pair);
  const pellix::Point at = pellix::DotTopLeft(pairPanel, 50, 50);
  dot->setGeometry(at.x, at.y, pellix::kDotSize, pellix::kDotSize);
  dot->setToolTip(QStringLiteral("az aktuális VSZ-ről "));
  dot->setCursor(Qt::DragMoveCursor);
  dot->setContextMenuPolicy(Qt::PreventContextMenu);
  dot->installEventFilter(this);
  return dot;
}

QLabel* TDiagForm::AddQuestionMark(QWidget* panel, int pair, int number) {
  // In the panel's outer corner, from which its memo opens towards the middle
  // of the page.
  constexpr QSize kSize(15, 25);
  constexpr int kReach = 88; // from the axes' cross to the panel's inner edge
  const pellix::PairPanel& pairPanel = pellix::PairPanels().at(pair);
  const int centreX = pairPanel.x0 + 1;
  const int centreY = pairPanel.y0 + 1;
  // Example: x0 = 199 gives centreX 200. A memo opening rightwards (dx > 0) puts the mark at left
  // 200 - 88 = 112; otherwise it goes to 200 + 88 - 15 = 273, so its right edge is 88 past the
  // centre.
  const int left = pairPanel.pictureMemo.dx > 0 ? centreX - kReach : centreX + kReach - kSize.width();
  // When dy > 0 the mark sits 12 pixels below the upper reach, at centreY - 76; otherwise its
  // bottom edge lands at centreY + 88.
  const int top = pairPanel.pictureMemo.dy > 0 ? centreY - kReach + 12 : centreY + kReach - kSize.height();
  auto* picture = new QLabel(panel);
  picture->setObjectName(QStringLiteral("Image%1").arg(number));
  picture->setProperty("Tag", pair);
  picture->setGeometry(QRect(QPoint(left, top), kSize));
  picture->setPixmap(QuestionMarkPixmap(kSize));
  picture->setToolTip(QStringLiteral("az adott skála-együttjárásról általában"));
  picture->setContextMenuPolicy(Qt::PreventContextMenu);
  picture->installEventFilter(this);
  return picture;
}

// Each memo starts hidden, in 8-point fixed-width text, with a one-item menu parented to the memo.
// The menu and its item come back through the reference parameters, which fills PopupMenu2..4 and
// MenuItem1..3. Before the menu shows, PopupMenuPopup sets the item's caption; triggering the item
// runs MenuItemClick on this memo.
QPlainTextEdit* TDiagForm::AddMemo(QWidget* panel, const char* name, QRect geometry, const char* menuName,
                                   const char* itemName, QMenu*& menu, QAction*& item) {
  auto* memo = new QPlainTextEdit(panel);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setGeometry(geometry);
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(8);
  memo->setFont(font);
  memo->setStyleSheet(
      QStringLiteral("QPlainTextEdit { background-color: %1; color: black; border: 1px solid black; }")
          .arg(pellix::ui::WindowsColor(0x02E6FFFFu).name()));
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->hide();
  // The filter lets eventFilter hide the memo when the focus leaves it.
  memo->installEventFilter(this);

  menu = new QMenu(memo);
  menu->setObjectName(QString::fromLatin1(menuName));
  item = menu->addAction(QStringLiteral("szöveget a noteszbe"));
  item->setObjectName(QString::fromLatin1(itemName));
  memo->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(memo, &QWidget::customContextMenuRequested, this,
          [memo, menu](const QPoint& at) { menu->popup(memo->mapToGlobal(at)); });
  connect(menu, &QMenu::aboutToShow, this,
          pellix::ui::Guard([this, memo, action = item] { PopupMenuPopup(*memo, *action); }));
  connect(item, &QAction::triggered, this, pellix::ui::Guard([this, memo] { MenuItemClick(*memo); }));
  return memo;
}

void TDiagForm::BuildPages() {
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
  TabbedNotebook1->setGeometry(2, 3, 628, 448);

  // The order of the pages fixes the index used elsewhere: images_, pictures_, kBackgrounds and
  // kDiagramBitmaps are all indexed by page - 1.
  QWidget* panel1 = AddPage(QStringLiteral("Pellix profil"), "Panel1", "Image1", {600, 398}, images_[0]);
  int number = 16;
  // profileBars_ has kBaseScaleCount slots and otherBars_ has kOtherScaleCount, so the column
  // lists must have no more entries than these.
  for (std::size_t i = 0; i < pellix::ProfileBars().size(); ++i)
    profileBars_[i] = AddBar(panel1, pellix::ProfileBars()[i], number++);
  Label1 = new QLabel(panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(8);
  Label1->setFont(arial);
  Label1->setStyleSheet(QStringLiteral("QLabel { background-color: yellow; color: black; }"));
  // Label1 starts at x 0 and stays hidden until the mouse moves over a profile bar.
  Label1->move(0, kLabel1Top);
  Label1->hide();
  Memo1 = AddMemo(panel1, "Memo1", QRect(167, 135, pellix::kScaleMemoWidth, 200), "PopupMenu3", "MenuItem1",
                  PopupMenu3, MenuItem1);

  QWidget* panel2 =
      AddPage(QStringLiteral("Egyéb skálák, faktorok"), "Panel2", "Image2", {500, 400}, images_[1]);
  number = 1;
  for (std::size_t i = 0; i < pellix::OtherScaleBars().size(); ++i)
    otherBars_[i] = AddBar(panel2, pellix::OtherScaleBars()[i], number++);
  Memo2 = AddMemo(panel2, "Memo2", QRect(146, 153, pellix::kScaleMemoWidth, 200), "PopupMenu2", "MenuItem2",
                  PopupMenu2, MenuItem2);

  QWidget* panel3 =
      AddPage(QStringLiteral("Skála-együttjárások"), "Panel3", "Image3", {600, 398}, images_[2]);
  // Pairs run from 1 to kScalePairCount, so slot 0 of dots_ and questionMarks_ stays null and
  // kDotNames[0] is never used.
  for (int pair = 1; pair <= pellix::kScalePairCount; ++pair) {
    dots_[pair] = AddDot(panel3, pair, kDotNames[pair]);
    questionMarks_[pair] = AddQuestionMark(panel3, pair, pair + 3);
  }
  Memo3 = AddMemo(panel3, "Memo3", QRect(0, 0, 200, 150), "PopupMenu4", "MenuItem3", PopupMenu4, MenuItem3);
  // ImageMouseMove walks panels_ to repaint every shape after it hides a memo.
  panels_ = {panel1, panel2, panel3};
}

void TDiagForm::BuildStyleMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // Each item calls its handler through a pointer to member; all three handlers end in SetStyle.
  const auto add = [this](const char* name, const QString& caption, void (TDiagForm::*handler)()) {
    QAction* item = PopupMenu1->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    connect(item, &QAction::triggered, this, pellix::ui::Guard([this, handler] { (this->*handler)(); }));
    return item;
  };
  feketefehrvonaldiagram1 = add("feketefehrvonaldiagram1", QStringLiteral("fekete-fehér vonaldiagram"),
                                &TDiagForm::feketefehrvonaldiagram1Click);
  fekete1 = add("fekete1", QStringLiteral("fekete-fehér oszlopdiagram"), &TDiagForm::fekete1Click);
  sznesoszlopdiagram1 = add("sznesoszlopdiagram1", QStringLiteral("színes oszlopdiagram"),
                            &TDiagForm::sznesoszlopdiagram1Click);
}

// The window is centred only on its first showing; later showings keep wherever it was moved, for
// example by BitBtn1Click.
void TDiagForm::FormShow() {
  if (placed_)
    return;
  placed_ = true;
  pellix::ui::CentreOnScreen(*this);
}

// Runs on every activation and after every style change. ComputeResults comes first so that the
// caption, the header and the scores are fresh, and RaiseLowScores acts on session_.Scores before
// any drawing reads them.
void TDiagForm::FormActivate() {
  // No raw score of the examination drawn before stays under the bars.
  Label1->hide();
  pellix::ComputeResults(session_);
  setWindowTitle(QString::fromStdString(pellix::DiagramCaption(session_.NormStandard)));
  pellix::RaiseLowScores(session_.Scores);
  // Fresh backgrounds discard every earlier drawing.
  for (int page = 1; page <= 3; ++page) {
    pictures_[page - 1] = pellix::ui::LoadBitmap(session_.Path(kBackgrounds[page - 1]));
    ShowPicture(page);
  }
  Memo1->hide();
  const std::string header = pellix::DiagramHeader(session_.Exam);
  // In the coloured style page 1's bars get a 1-pixel outline and page 2's a 2-pixel one.
  DrawBarPage(1, pellix::ProfileBars(), profileBars_, 1, header);
  // Page 2 also sets the shapes of the whole window: the line style shows no
  // bar and no dot control anywhere.
  SetShapesVisible(style_ != DiagramStyle::BlackWhiteLine);
  DrawBarPage(2, pellix::OtherScaleBars(), otherBars_, 2, header);
  DrawPairPage(header);
}

// A control without a Tag property gives 0, because an invalid QVariant converts to 0.
int TDiagForm::TagOf(const QObject& control) { return control.property("Tag").toInt(); }

void TDiagForm::PlaceBars(std::span<Shape* const> bars) {
  // In the line style the bar controls are hidden by SetShapesVisible and are left as they are.
  if (style_ == DiagramStyle::BlackWhiteLine)
    return;
  for (Shape* bar : bars) {
    const std::int32_t t = session_.Scores.TScores[TagOf(*bar)];
    if (style_ == DiagramStyle::ColouredBars) {
      bar->SetShape(Shape::Kind::Rectangle, pellix::ui::WindowsColor(pellix::BarColor(t)));
    } else {
      bar->SetShape(Shape::Kind::Rectangle, Qt::white);
      bar->SetPenWidth(2);
    }
    // Only the top and height follow the T score; x stays the column's left given by AddBar, so
    // the control covers the rectangle drawn into the picture.
    bar->setGeometry(bar->x(), pellix::BarTop(t), pellix::kBarWidth, pellix::BarHeight(t));
  }
}

void TDiagForm::DrawBarPage(int page, std::span<const pellix::BarColumn> columns,
                            std::span<Shape* const> bars, int outlineWidth, const std::string& header) {
  // at() limits page to 1..3.
  QImage& picture = pictures_.at(page - 1);
  pellix::DrawDiagramHeader(picture, header, 110, 5);
  // The bar controls are placed before the picture is drawn, and the picture is shown before it is
  // saved to its current-work bitmap.
  PlaceBars(bars);
  pellix::DrawScoreBars(picture, columns, session_.Scores, style_, outlineWidth);
  pellix::DrawValueLabels(picture, columns, session_.Scores);
  ShowPicture(page);
  pellix::ui::SaveBitmap(picture, session_.Path(pellix::kDiagramBitmaps.at(page - 1).path));
}

void TDiagForm::DrawPairPage(const std::string& header) {
  QImage& picture = pictures_[2];
  pellix::DrawDiagramHeader(picture, header, 150, 3);
  pellix::ChoosePairTexts(session_);
  for (int pair = 1; pair <= pellix::kScalePairCount; ++pair) {
    const pellix::PairPanel& panel = pellix::PairPanels()[pair];
    // Each dot control moves to the same top-left as the dot drawn into the picture, from the T
    // scores of the panel's horizontal and vertical scales.
    const pellix::Point at = pellix::DotTopLeft(panel, session_.Scores.TScores[panel.horizontal],
                                                session_.Scores.TScores[panel.vertical]);
    dots_[pair]->move(at.x, at.y);
    pellix::DrawPairDot(picture, at);
  }
  ShowPicture(3);
  pellix::ui::SaveBitmap(picture, session_.Path(pellix::kDiagramBitmaps[2].path));
}

void TDiagForm::ShowPicture(int page) {
  // The label gets a pixmap converted from the image, so later drawing on pictures_ shows only
  // after this is called again.
  images_.at(page - 1)->setPixmap(QPixmap::fromImage(pictures_.at(page - 1)));
}

// The question marks are not touched and stay visible in every style.
void TDiagForm::SetShapesVisible(bool visible) {
  for (Shape* bar : profileBars_)
    bar->setVisible(visible);
  for (Shape* bar : otherBars_)
    bar->setVisible(visible);
  for (int pair = 1; pair <= pellix::kScalePairCount; ++pair)
    dots_[pair]->setVisible(visible);
}

void TDiagForm::SetStyle(DiagramStyle style) {
  style_ = style;
  // Redraws and saves all three pages again from fresh backgrounds.
  FormActivate();
}

void TDiagForm::sznesoszlopdiagram1Click() { SetStyle(DiagramStyle::ColouredBars); }

void TDiagForm::feketefehrvonaldiagram1Click() { SetStyle(DiagramStyle::BlackWhiteLine); }

void TDiagForm::fekete1Click() { SetStyle(DiagramStyle::BlackWhiteBars); }

void TDiagForm::BitBtn1Click() {
  // Out of the viewer's way: the window goes to the screen's bottom right.
  const QSize screen = pellix::ui::Services().ScreenSize();
  // Example: on a 1920x1080 screen with a 640x480 frame the window goes to (1280, 570), 30 pixels
  // above the bottom edge.
  move(screen.width() - frameGeometry().width(), screen.height() - frameGeometry().height() - 30);
  emit itemListsRequested();
}

void TDiagForm::FormClose() {
  // The guide's step is taken from session_.WizardStep, and the main window is told only when the
  // close really moved it.
  const pellix::GuideMove move = pellix::MoveGuide(session_.WizardStep, pellix::GuideEvent::DiagramClosed);
  if (move.moved)
    emit guideMoved(move);
}
