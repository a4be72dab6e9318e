/*
 * Builds the help window: a white strip with two captions, and below it a splitter holding two
 * plain-text memos, the help text on the left and the user's notes on the right. ShowHelp stores
 * the two file names and the title, then shows the window modally. FormShow loads both files, and
 * FormClose writes back each memo whose document is marked modified. That modified flag is the
 * only link between loading and saving, so it is cleared after every load and after every
 * successful save.
 */
#include "client/forms/k_help.h"

#include "platform/text/files.h"
#include "platform/ui/accent_room.h"
#include "platform/ui/error_box.h"
#include "platform/ui/memo_lines.h"
#include "shared/model/help_caption.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace pellix::client {
namespace {

QPlainTextEdit* MakeMemo(const char* name, QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QString::fromLatin1(name));
  // The scroll bar is shown even when the text fits.
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

// Shows a file's lines in the memo (an empty memo when there is no file) and
// marks it unedited.
void LoadMemo(QPlainTextEdit& memo, const std::string& file) {
  memo.clear();
  // Cleared after clear(), so a missing file leaves an empty, unmodified memo that is not written
  // back on close.
  memo.document()->setModified(false);
  if (!FileExists(file))
    return;
  ui::SetMemoLines(memo, ReadTextLines(file));
  // Filling the memo marks its document modified, so the flag is cleared again. Otherwise every
  // loaded file would be rewritten on close.
  memo.document()->setModified(false);
}

// Saves an edited memo to its file; a failure is shown and the next one is
// still saved.
void SaveMemoIfEdited(QPlainTextEdit& memo, const std::string& file) {
  // An untouched memo is skipped, so a help file that did not exist is only created when something
  // was typed into it.
  if (!memo.document()->isModified())
    return;
  ui::RunGuarded([&] {
    WriteTextLines(file, ui::MemoLines(memo));
    // Reached only when the write succeeded, so a failed save leaves the memo marked as edited.
    memo.document()->setModified(false);
  });
}

} // namespace

THelpForm::THelpForm(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("HelpForm"));
  setWindowTitle(QStringLiteral("Pellix súgó"));
  SetEscCloses(false);
  setSizeGripEnabled(true);
  resize(760, 480);

  auto* Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setAutoFillBackground(true);
  QPalette white = Panel1->palette();
  white.setColor(QPalette::Window, Qt::white);
  Panel1->setPalette(white);
  auto* Label1 = new QLabel(QStringLiteral("  a program súgója"), Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  auto* Label2 = new QLabel(QStringLiteral("az Ön saját megjegyzései  "), Panel1);
  Label2->setObjectName(QStringLiteral("Label2"));
  for (QLabel* label : {Label1, Label2})
    ui::LeaveRoomForAccents(*label); // "Ön"
  auto* strip = new QHBoxLayout(Panel1);
  strip->addWidget(Label1);
  strip->addStretch();
  strip->addWidget(Label2);

  auto* Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Memo1 = MakeMemo("Memo1", Splitter1);
  Memo2 = MakeMemo("Memo2", Splitter1);
  Splitter1->addWidget(Memo1);
  Splitter1->addWidget(Memo2);
  // Extra width on resizing goes to the notes memo. The opening split is 340 pixels of help and
  // 420 of notes.
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({340, 420});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addWidget(Splitter1, 1);
}

void THelpForm::ShowHelp(const std::string& helpTextFile, const std::string& helpNotesFile,
                         const QString& helpTitle) {
  helpTextFile_ = helpTextFile;
  helpNotesFile_ = helpNotesFile;
  helpTitle_ = helpTitle;
  ShowModal();
}

void THelpForm::FormShow() {
  // The title is rebuilt on every show from the title last passed to ShowHelp.
  setWindowTitle(QString::fromStdString(HelpCaption(helpTitle_.toStdString())));
  LoadMemo(*Memo1, helpTextFile_);
  LoadMemo(*Memo2, helpNotesFile_);
}

void THelpForm::FormClose() {
  // A text that cannot be saved is reported and the window closes all the same.
  SaveMemoIfEdited(*Memo1, helpTextFile_);
  SaveMemoIfEdited(*Memo2, helpNotesFile_);
}

} // namespace pellix::client
