#include "workstation/forms/help.h"

#include "platform/text/files.h"
#include "platform/ui/error_box.h"
#include "platform/ui/memo_lines.h"
#include "shared/model/help_caption.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

THelpForm::THelpForm(pellix::Session&, QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("HelpForm"));
  setWindowTitle(QStringLiteral("Pellix súgó"));
  SetEscCloses(false);
  resize(640, 480);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  QFont serif(QStringLiteral("Times New Roman"));
  serif.setStyleHint(QFont::Serif);
  serif.setPointSize(12);
  Memo1->setFont(serif);
  Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #ffffe1; color: black; }"));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
}

void THelpForm::ShowHelp(const std::string& path, bool modal) {
  // Another text asked for while the window is open: the text shown goes to
  // its own file first (as at a close), then the window shows the new one.
  // Otherwise the next close would save that text under the new name.
  if (isVisible() && path != helpTextFile_) {
    SaveText();
    helpTextFile_ = path;
    FormShow();
  }
  helpTextFile_ = path;
  if (modal)
    ShowModal();
  else
    ShowNonModal();
}

void THelpForm::FormShow() {
  Memo1->clear();
  setWindowTitle(QString::fromStdString(pellix::HelpCaption(helpTextFile_)));
  if (pellix::FileExists(helpTextFile_))
    pellix::ui::SetMemoLines(*Memo1, pellix::ReadTextLines(helpTextFile_));
}

void THelpForm::SaveText() { pellix::WriteTextLines(helpTextFile_, pellix::ui::MemoLines(*Memo1)); }

void THelpForm::FormClose() {
  // A text that cannot be saved is reported and the window closes all the
  // same: a read-only installation must not trap the examiner in it.
  pellix::ui::RunGuarded([this] { SaveText(); });
}
