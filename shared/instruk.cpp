#include "shared/instruk.h"

#include "platform/text/files.h"
#include "platform/ui/error_box.h"
#include "platform/ui/memo_lines.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TInstrukForm::TInstrukForm(const std::string& programFolder, std::function<void()> markShown,
                           std::function<void()> showCurrentItem, QWidget* parent)
    : Form(parent), programFolder_(programFolder), markShown_(std::move(markShown)),
      showCurrentItem_(std::move(showCurrentItem)) {
  setObjectName(QStringLiteral("InstrukForm"));
  setWindowTitle(QStringLiteral("Íme a feladat"));
  SetEscCloses(false);
  resize(560, 420);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  QFont memoFont(QStringLiteral("Times New Roman"));
  memoFont.setStyleHint(QFont::Serif);
  memoFont.setPixelSize(16);
  Memo1->setFont(memoFont);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  BitBtn1 = new QPushButton(QStringLiteral("értem, kezdjük!"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo1, 1);
  layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);

  connect(Memo1, &QPlainTextEdit::textChanged, this, pellix::ui::Guard([this] { Memo1Change(); }));
  connect(BitBtn1, &QPushButton::clicked, this, pellix::ui::Guard([this] { BitBtn1Click(); }));
}

void TInstrukForm::FormShow() { BitBtn1->setFocus(); }

void TInstrukForm::FormActivate() {
  markShown_();
  // The text is loaded once the window is on the screen, so that the error
  // box of a missing file stands over it; the window then takes the keyboard
  // back, and Enter still starts the test. The box keeps its text.
  QTimer::singleShot(0, this, [this] {
    if (pellix::ui::RunGuardedOver(this, [this] { LoadText(); }) || !isVisible())
      return;
    activateWindow();
    BitBtn1->setFocus();
  });
}

void TInstrukForm::LoadText() {
  const auto lines = pellix::ReadTextLines(programFolder_ + "help/h_instru.txt");
  if (lines != pellix::ui::MemoLines(*Memo1))
    pellix::ui::SetMemoLines(*Memo1, lines);
}

void TInstrukForm::Memo1Change() {
  pellix::WriteTextLines(programFolder_ + "help/instruk.txt", pellix::ui::MemoLines(*Memo1));
}

void TInstrukForm::BitBtn1Click() { CloseForm(); }

void TInstrukForm::FormClose() { showCurrentItem_(); }
