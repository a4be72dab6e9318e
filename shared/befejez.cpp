/*
 * Builds the end-of-test notice: a raised panel with one bold line asking the person to call the
 * examiner, and below it a centred default button whose caption the caller chooses. The button
 * closes the notice first and then calls the callback given at construction.
 */
#include "shared/befejez.h"

#include "platform/ui/error_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TBefejezForm::TBefejezForm(const QString& buttonCaption, std::function<void()> closeAnswerWindow,
                           QWidget* parent)
    : Form(parent), closeAnswerWindow_(std::move(closeAnswerWindow)) {
  setObjectName(QStringLiteral("BefejezForm"));
  setWindowTitle(QStringLiteral("a vizsgálat befejeződött . . ."));
  SetCloseBox(false);
  SetEscCloses(false);

  auto* Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  auto* text = new QLabel(QStringLiteral(". . . kérem szóljon a vizsgálat vezetőjének!"), Panel1);
  text->setObjectName(QStringLiteral("Label1"));
  QFont bold = text->font();
  bold.setBold(true);
  text->setFont(bold);
  auto* panelLayout = new QHBoxLayout(Panel1);
  panelLayout->setContentsMargins(24, 20, 24, 20);
  panelLayout->addWidget(text);

  Button1 = new QPushButton(buttonCaption, this);
  Button1->setObjectName(QStringLiteral("Button1"));
  // Default here and focused in FormShow, so Enter presses it as soon as the notice appears.
  Button1->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Panel1);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);

  connect(Button1, &QPushButton::clicked, this, pellix::ui::Guard([this] { Button1Click(); }));
}

// Focus goes to the button on each show, so a key press lands on it and not elsewhere.
void TBefejezForm::FormShow() { Button1->setFocus(); }

void TBefejezForm::Button1Click() {
  // The order matters: the notice is closed before the answer window is asked to close.
  CloseForm();
  closeAnswerWindow_();
}
