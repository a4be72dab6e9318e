/*
 * Builds the answer help window as two side-by-side halves, one for the arrow keys and one for the
 * mouse. HelpHalf makes each half from a bold heading, a 180 by 120 drawn picture and its text
 * lines. A centred "bezár" button spans both columns beneath them. Each activation moves the
 * window to point (1, 1), and the button only closes it.
 */
#include "shared/bevhelp.h"

#include "platform/ui/accent_room.h"
#include "platform/ui/error_box.h"
#include "shared/drawn_picture.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds one half as a vertical column: the heading, then the fixed-size picture centred, then one
// label per text line, then a stretch that keeps the column packed at the top when the other half
// is taller. Every widget is created with the half as its parent, and the half with the given
// parent.
QWidget* HelpHalf(const QString& heading, pellix::DrawnPicture::Paint paint, const QStringList& lines,
                  const QString& name, QWidget* parent) {
  auto* half = new QWidget(parent);
  half->setObjectName(name);
  auto* layout = new QVBoxLayout(half);
  auto* title = new QLabel(heading, half);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);
  auto* picture = new pellix::DrawnPicture(std::move(paint), half);
  picture->setFixedSize(180, 120);
  layout->addWidget(picture, 0, Qt::AlignHCenter);
  for (const QString& line : lines) {
    auto* label = new QLabel(line, half);
    pellix::ui::LeaveRoomForAccents(*label); // "az Ön kívánságát"
    layout->addWidget(label);
  }
  layout->addStretch();
  return half;
}

} // namespace

TBevHelpForm::TBevHelpForm(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("BevHelpForm"));
  setWindowTitle(QStringLiteral("segítség a válaszadáshoz"));
  SetCloseBox(false);

  auto* keys = HelpHalf(QStringLiteral("így válaszolhat billentyűkkel . . ."), pellix::PaintKeyboardArrows,
                        {QStringLiteral("A billentyűzet fenti négy gombját használhatja"),
                         QStringLiteral("válaszai bevitelére, amennyiben az egérkezelésben"),
                         QStringLiteral("járatlan vagy az egér nem működik kifogástalanul.")},
                        QStringLiteral("Panel1"), this);
  auto* mouse = HelpHalf(
      QStringLiteral(". . . és így az egérrel"), pellix::PaintMouseLeftButton,
      {QStringLiteral("A bal egérgombbal kattintson"), QStringLiteral("a képernyőn a felirata szerint"),
       QStringLiteral("az Ön kívánságát leginkább "), QStringLiteral("kielégítő nyomógombra.")},
      QStringLiteral("Panel2"), this);
  BitBtn1 = new QPushButton(QStringLiteral("bezár"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

  auto* layout = new QGridLayout(this);
  layout->addWidget(keys, 0, 0);
  layout->addWidget(mouse, 0, 1);
  // Row 1 spans both columns, so the button centres under the two halves.
  layout->addWidget(BitBtn1, 1, 0, 1, 2, Qt::AlignHCenter);

  connect(BitBtn1, &QPushButton::clicked, this, pellix::ui::Guard([this] { BitBtn1Click(); }));
}

void TBevHelpForm::FormActivate() { move(1, 1); }

void TBevHelpForm::BitBtn1Click() { CloseForm(); }
