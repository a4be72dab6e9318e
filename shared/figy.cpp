/*
 * Builds the early-close warning: a drawn warning sign at the top left, four text lines beside it,
 * and under both a centred default "rendben" button that only closes the window.
 */
#include "shared/figy.h"

#include "platform/ui/accent_room.h"
#include "platform/ui/error_box.h"
#include "shared/drawn_picture.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFigyForm::TFigyForm(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("FigyForm"));
  setWindowTitle(QStringLiteral("Figyelmeztetés!!!"));
  SetEscCloses(false);

  auto* Image1 = new pellix::DrawnPicture(pellix::PaintWarningSign, this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(64, 56);
  auto* lines = new QVBoxLayout;
  const char* texts[] = {"Önnek ehhez nincs jogosultsága!!!",
                         "Ha idő előtt be kívánja fejezni a vizsgálatot,",
                         "kérem szóljon a vizsgálatvezetőnek . . .", ". . . vagy folytassa a feladatot!"};
  // Names the labels Label1 to Label4 in the order of texts.
  int n = 1;
  for (const char* text : texts) {
    // The texts are UTF-8 byte strings, so fromUtf8 keeps their accented letters intact.
    auto* label = new QLabel(QString::fromUtf8(text), this);
    label->setObjectName(QStringLiteral("Label%1").arg(n++));
    pellix::ui::LeaveRoomForAccents(*label); // "Önnek"
    lines->addWidget(label);
  }
  BitBtn1 = new QPushButton(QStringLiteral("rendben"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  // Default, so Enter closes the warning.
  BitBtn1->setDefault(true);

  auto* layout = new QGridLayout(this);
  layout->addWidget(Image1, 0, 0, Qt::AlignTop);
  layout->addLayout(lines, 0, 1);
  // Row 1 spans both columns, putting the button under the picture and the lines together.
  layout->addWidget(BitBtn1, 1, 0, 1, 2, Qt::AlignHCenter);

  connect(BitBtn1, &QPushButton::clicked, this, pellix::ui::Guard([this] { BitBtn1Click(); }));
}

void TFigyForm::BitBtn1Click() { CloseForm(); }
