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
    : TInstrukForm(programFolder, TextFiles::ShippedTextEditsAside, std::move(markShown),
                   std::move(showCurrentItem), parent) {}

TInstrukForm::TInstrukForm(const std::string& programFolder, TextFiles textFiles,
                           std::function<void()> markShown, std::function<void()> showCurrentItem,
                           QWidget* parent)
    : Form(parent), programFolder_(programFolder), textFiles_(textFiles), markShown_(std::move(markShown)),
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

std::string TInstrukForm::ShownFile() const {
  return programFolder_ + (textFiles_ == TextFiles::EditedInPlace ? "help/instruk.txt" : "help/h_instru.txt");
}

void TInstrukForm::FormActivate() {
  markShown_();
  // The text is loaded once the window is on the screen, so that the error
  // box of a missing file stands over it; the window then takes the keyboard
  // back, and Enter still starts the test.
  QTimer::singleShot(0, this, [this] {
    if (pellix::ui::RunGuardedOver(this, [this] { LoadText(); }) || !isVisible())
      return;
    activateWindow();
    BitBtn1->setFocus();
  });
}

void TInstrukForm::LoadText() {
  if (textFiles_ == TextFiles::EditedInPlace) {
    // A file that cannot be read leaves the box empty.
    Memo1->clear();
    Memo1->document()->setModified(false);
    pellix::ui::SetMemoLines(*Memo1, pellix::ReadTextLines(ShownFile()));
    Memo1->document()->setModified(false);
    return;
  }
  // A file that cannot be read leaves the box with its text.
  const auto lines = pellix::ReadTextLines(ShownFile());
  if (lines != pellix::ui::MemoLines(*Memo1))
    pellix::ui::SetMemoLines(*Memo1, lines);
}

void TInstrukForm::Memo1Change() {
  if (textFiles_ == TextFiles::ShippedTextEditsAside)
    pellix::WriteTextLines(programFolder_ + "help/instruk.txt", pellix::ui::MemoLines(*Memo1));
}

void TInstrukForm::BitBtn1Click() { CloseForm(); }

void TInstrukForm::FormClose() {
  // An edited text that cannot be saved ends the close here, with the error
  // box: the window stays open with the text as typed.
  if (textFiles_ == TextFiles::EditedInPlace && Memo1->document()->isModified()) {
    pellix::WriteTextLines(ShownFile(), pellix::ui::MemoLines(*Memo1));
    Memo1->document()->setModified(false);
  }
  showCurrentItem_();
}
