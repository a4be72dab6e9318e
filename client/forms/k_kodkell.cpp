/*
 * Builds the modal "code required" warning: a pale yellow window with a drawn warning sign, four
 * text lines and two buttons, of which only "rendben" is connected, and it closes the window.
 * ShowBeside records a screen position relative to the calling window before showing. FormActivate
 * moves the warning there each time it is activated, so ShowBeside must set the anchor before
 * ShowModal.
 */
#include "client/forms/k_kodkell.h"

#include "platform/ui/error_box.h"
#include "shared/drawn_picture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellix::client {

TKodKellForm::TKodKellForm(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("KodKellForm"));
  setWindowTitle(QStringLiteral("fontos figyelmeztetés!!!"));
  SetEscCloses(false);
  // The information colour of hints.
  setAutoFillBackground(true);
  QPalette info = palette();
  info.setColor(QPalette::Window, QColor(255, 255, 225));
  info.setColor(QPalette::WindowText, Qt::black);
  setPalette(info);

  auto* Image1 = new DrawnPicture(PaintWarningSign, this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(64, 56);
  auto* lines = new QVBoxLayout;
  // The lines are UTF-8 and are shown as plain text, so the quotes around "Kód" appear as typed.
  const char* texts[] = {"A \" Kód \" mezőbe kötelező beírni", "egy max. 8 karakter hosszú egyedi",
                         "azonosítót, amit még egyetlen", "más VSZ. sem kapott meg."};
  int n = 1;
  for (const char* text : texts) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    // The labels are named Label1 to Label4 in the order of the texts.
    label->setObjectName(QStringLiteral("Label%1").arg(n++));
    label->setTextFormat(Qt::PlainText);
    lines->addWidget(label);
  }
  BitBtn1 = new QPushButton(QStringLiteral("rendben"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  // With this as the default button, Enter means "rendben". The help button is kept from becoming
  // the default.
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("súgó"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn2);
  buttons->addWidget(BitBtn1);

  auto* layout = new QGridLayout(this);
  layout->addWidget(Image1, 0, 0, Qt::AlignTop);
  layout->addLayout(lines, 0, 1);
  layout->addLayout(buttons, 1, 0, 1, 2);

  connect(BitBtn1, &QPushButton::clicked, this, ui::Guard([this] { BitBtn1Click(); }));
}

void TKodKellForm::ShowBeside(const QWidget& window) {
  // For example, a dialog at x=200, y=100 gives an anchor of (130, 130).
  anchor_ = QPoint(window.x() - 70, window.y() + 30);
  ShowModal();
}

// The anchor is applied on every activation, so the window returns to it whenever it is activated
// again.
void TKodKellForm::FormActivate() { move(anchor_); }

void TKodKellForm::BitBtn1Click() { CloseForm(); }

} // namespace pellix::client
