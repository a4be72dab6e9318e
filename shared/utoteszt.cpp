/*
 * Shows a small window that stays on top and moves through the undecided items of the open
 * examination. The constructor places previous and next buttons around a framed label that shows
 * the current item number, and under them a panel with the undecided count. All shown values come
 * from answers_ and change only when Refresh runs. The buttons only move the session's position
 * and then call showCurrentItem_, which the header names as the answer window's ShowCurrentItem,
 * the caller of Refresh.
 */
#include "shared/utoteszt.h"

#include "platform/ui/error_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TUtotesztForm::TUtotesztForm(pellix::AnswerSession answers, std::function<void()> showCurrentItem,
                             QWidget* parent)
    : Form(parent), answers_(answers), showCurrentItem_(std::move(showCurrentItem)) {
  setObjectName(QStringLiteral("UtotesztForm"));
  setWindowTitle(QStringLiteral("eldöntetlen kérdések"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Esc does not close this window.
  SetEscCloses(false);

  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Bevel1"));
  frame->setFrameShape(QFrame::Box);
  Label1 = new QLabel(QStringLiteral("0"), frame);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont itemFont = Label1->font();
  itemFont.setBold(true);
  // Shows the item number in 19-pixel bold type, larger than the rest of the window.
  itemFont.setPixelSize(19);
  Label1->setFont(itemFont);
  Label1->setAlignment(Qt::AlignCenter);
  auto* frameLayout = new QHBoxLayout(frame);
  frameLayout->addWidget(Label1);

  BitBtn2 = new QPushButton(QStringLiteral("előző"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn1 = new QPushButton(QStringLiteral("következő"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  Label6 = new QLabel(QStringLiteral("0"), panel);
  Label6->setObjectName(QStringLiteral("Label6"));
  QFont bold = Label6->font();
  bold.setBold(true);
  Label6->setFont(bold);
  Label7 = new QLabel(QStringLiteral("kérdés eldöntetlen"), panel);
  Label7->setObjectName(QStringLiteral("Label7"));
  auto* panelLayout = new QHBoxLayout(panel);
  panelLayout->addWidget(Label6);
  panelLayout->addWidget(Label7);
  panelLayout->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn2);
  buttons->addWidget(frame);
  buttons->addWidget(BitBtn1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(panel);

  connect(BitBtn2, &QPushButton::clicked, this, pellix::ui::Guard([this] { BitBtn2Click(); }));
  connect(BitBtn1, &QPushButton::clicked, this, pellix::ui::Guard([this] { BitBtn1Click(); }));

  // FormCreate: the screen's top left corner.
  move(1, 1);
}

void TUtotesztForm::Refresh() {
  Label6->setText(QString::number(answers_.UndecidedCount()));
  // Each button is enabled only while an undecided item lies on its side; on the last undecided
  // item, "következő" is disabled.
  BitBtn2->setEnabled(answers_.PreviousUndecided().has_value());
  BitBtn1->setEnabled(answers_.NextUndecided().has_value());
  // Item 17 shows as "17.".
  Label1->setText(QString::number(answers_.CurrentItem()) + QLatin1Char('.'));
  QPalette palette = Label1->palette();
  // The number is blue when the item on screen is itself undecided, black otherwise.
  palette.setColor(QPalette::WindowText, answers_.CurrentUndecided() ? QColor(0, 0, 255) : QColor(0, 0, 0));
  Label1->setPalette(palette);
}

void TUtotesztForm::BitBtn2Click() {
  // The answer window is redrawn only when the move happened; with no undecided item in that
  // direction, nothing changes.
  if (answers_.GoToPreviousUndecided())
    showCurrentItem_();
}

void TUtotesztForm::BitBtn1Click() {
  if (answers_.GoToNextUndecided())
    showCurrentItem_();
}
