#include "workstation/forms/statmutat.h"

#include "platform/text/files.h"
#include "platform/ui/memo_lines.h"
#include "platform/ui/placement.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TStatMutatForm::TStatMutatForm(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("StatMutatForm"));
  setWindowTitle(QStringLiteral("Az elkészült statisztikai fájl"));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
}

void TStatMutatForm::ShowFile(const std::string& path, const QString& caption) {
  pellix::ui::SetMemoLines(*Memo1, pellix::ReadTextLines(path));
  setWindowTitle(caption);
  pellix::ui::Maximize(*this);
  ShowModal();
}
