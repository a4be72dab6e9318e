/*
 * Shows the examination's five leader-scale bars as coloured shapes over a background picture, and
 * paints the same bars and their values into that picture. The constructor makes the shapes with
 * zero height at their fixed positions. Each activation scores the session, raises low leader
 * scores and calls DrawPicture. DrawPicture reloads the picture, sizes and colours the shapes,
 * paints them and saves the result. Both buttons work on picture_ as last drawn.
 */
#include "workstation/forms/v1_v6.h"

#include "platform/ui/bitmap_canvas.h"
#include "platform/ui/colors.h"
#include "platform/ui/error_box.h"
#include "platform/ui/qstring_conversion.h"
#include "platform/ui/services.h"
#include "platform/ui/shape.h"
#include "workstation/model/diagram.h"
#include "workstation/model/leader_scales.h"
#include "workstation/model/results.h"
#include "workstation/model/session.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// The face the drawing names; a desktop without it falls back to its
// nearest fixed-pitch face.
const QString kDrawingFace = QStringLiteral("Cuorier New");

} // namespace

Tv1_v6_Form::Tv1_v6_Form(pellix::Session& session, QWidget* parent) : Form(parent), session_(session) {
  setObjectName(QStringLiteral("v1_v6_Form"));
  setWindowTitle(QStringLiteral("Vezetői skálák"));
  SetEscCloses(false); // closed by its close box only
  setFixedSize(576, 513);

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::Box);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setGeometry(7, 7, 557, 454);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // The picture sits at the offset inside the window, while the bar shapes use window coordinates;
  // DrawPicture subtracts the same offset when painting.
  Image1->move(pellix::kLeaderPictureOffset, pellix::kLeaderPictureOffset);

  const std::array<pellix::LeaderBar, 5> bars = pellix::LeaderBars(session_.Scores);
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    auto* bar = new pellix::ui::Shape(this);
    bar->setObjectName(QStringLiteral("Shape%1").arg(i + 2));
    bar->setProperty("tag", bars[i].scale);
    bar->setToolTip(QString::fromUtf8(bars[i].name));
    bar->setCursor(Qt::DragMoveCursor);
    bar->SetShape(pellix::ui::Shape::Kind::Rectangle, Qt::white);
    // Zero height keeps each bar invisible until an activation gives it its height.
    bar->setGeometry(bars[i].left, pellix::kLeaderBarBaseY, pellix::kLeaderBarWidth, 0);
    bars_[i] = bar;
  }

  Button1 = new QPushButton(QStringLiteral("Képet a vágólapra"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(12, 472, 160, 30);
  Button4 = new QPushButton(QStringLiteral("Kép mentése fájlba"), this);
  Button4->setObjectName(QStringLiteral("Button4"));
  Button4->setGeometry(184, 472, 160, 30);

  using pellix::ui::Guard;
  // Wired to pressed, not clicked: the copy happens as the mouse button goes down.
  connect(Button1, &QPushButton::pressed, this, Guard([this] { Button1MouseDown(); }));
  connect(Button4, &QPushButton::clicked, this, Guard([this] { Button4Click(); }));
}

void Tv1_v6_Form::FormActivate() {
  // Bars of scores that a failed scoring left behind would be another
  // examination's: the failure has shown its messages, nothing is drawn.
  if (pellix::ComputeResults(session_) != pellix::ScoringStatus::Done)
    return;
  setWindowTitle(pellix::ui::ToQString(pellix::LeaderCaption(session_.NormStandard)));
  // The raise changes session_.Scores before DrawPicture reads them, so the bars and labels show
  // the raised values.
  pellix::RaiseLowScores(session_.Scores, pellix::kLeaderScales);
  DrawPicture();
}

void Tv1_v6_Form::DrawPicture() {
  // Reloading the background each time keeps earlier bars and labels from showing through.
  picture_ = pellix::ui::LoadBitmap(session_.Path("pictures/v1_v6_2.bmp"));
  pellix::ui::BitmapCanvas canvas(picture_);
  canvas.SetFont(kDrawingFace, 10, true);
  canvas.TextOut(20, 5, pellix::ui::ToQString(session_.Exam.ExamCode));

  constexpr int offset = pellix::kLeaderPictureOffset;
  const std::array<pellix::LeaderBar, 5> bars = pellix::LeaderBars(session_.Scores);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const pellix::LeaderBar& bar = bars[i];
    pellix::ui::Shape* control = bars_[i];
    // A bar without a colour keeps whatever brush its shape had, white at first.
    if (bar.color)
      control->SetShape(pellix::ui::Shape::Kind::Rectangle, pellix::ui::WindowsColor(*bar.color));
    control->setGeometry(bar.left, bar.top, pellix::kLeaderBarWidth, bar.height);
    control->raise();
    canvas.SetBrush(control->brushColor());
    // A bar at window x = left lands at picture x = left − offset, the same spot on screen because
    // Image1 sits at that offset.
    canvas.Rectangle(bar.left - offset, bar.top - offset, bar.left - offset + pellix::kLeaderBarWidth,
                     bar.top - offset + bar.height);
  }

  canvas.SetTextTransparent(true);
  canvas.SetFont(kDrawingFace, 10, false);
  for (const pellix::LeaderBar& bar : bars)
    canvas.TextOut(bar.labelX, pellix::kLeaderLabelY, QString::number(bar.t));

  Image1->setPixmap(QPixmap::fromImage(picture_));
  Image1->resize(picture_.size());
  // Each successful drawing overwrites this file.
  pellix::ui::SaveBitmap(picture_, session_.Path("aktualis/v1_v6_2diag.bmp"));
}

// Before any successful activation picture_ is still a null image.
void Tv1_v6_Form::Button1MouseDown() { pellix::ui::Services().SetClipboardImage(picture_); }

void Tv1_v6_Form::Button4Click() {
  const QString path = pellix::ui::Services().SaveFileName(this, QString(), QString(),
                                                           QStringLiteral("*.bmp"), QStringLiteral("bmp"));
  // An empty path skips the save.
  if (!path.isEmpty())
    pellix::ui::SaveBitmap(picture_, path.toStdString());
}
