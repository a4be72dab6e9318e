/*
 * Builds the links dialog: a fixed list of link lines in a monospace font, and a label as wide as
 * the list's type column. Below them, a memo is reloaded from the explanation file on each
 * activation and written to the notes file on every change of its text.
 */
#include "workstation/forms/csatdiag.h"

#include "platform/text/files.h"
#include "platform/ui/error_box.h"
#include "platform/ui/memo_lines.h"
#include "ui_csatdiag.h"
#include "workstation/model/word_handover.h"

#include <QFontDatabase>
#include <QFontMetrics>

using pellix::ui::Guard;

TCsatDiagForm::TCsatDiagForm(pellix::Session& session, QWidget* parent)
    : Form(parent), session_(session), ui_(std::make_unique<Ui::TCsatDiagForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("CsatDiagForm"));
  // A dialog border: the close box, and no Esc (its "mégse" is disabled).
  SetEscCloses(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // The fixed font keeps the columns of kLinkLines aligned, and it lets the label width be
  // measured in character advances.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  ui_->ListBox1->setFont(fixed);
  for (const char* line : pellix::kLinkLines)
    ui_->ListBox1->addItem(QString::fromUtf8(line));
  // "Típus" stands over the column of the types.
  ui_->Label1->setFixedWidth(QFontMetrics(fixed).horizontalAdvance(QString(pellix::kLinkTypeColumn, u'M')) +
                             ui_->ListBox1->frameWidth() + 4);
  connect(ui_->Button3, &QPushButton::clicked, this, Guard([this] { emit noticeRequested(); }));
  connect(ui_->Memo1, &QPlainTextEdit::textChanged, this, Guard([this] { Memo1Change(); }));
}

TCsatDiagForm::~TCsatDiagForm() = default;

void TCsatDiagForm::FormActivate() {
  const std::vector<std::string> lines = pellix::ReadTextLines(pellix::LinksExplanationFile(session_));
  // Only a differing text is set, so an activation with the same explanation leaves the memo, and
  // Memo1Change, alone.
  if (pellix::ui::MemoLines(*ui_->Memo1) != lines)
    pellix::ui::SetMemoLines(*ui_->Memo1, lines);
  ui_->ListBox1->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  ui_->ListBox1->setFocus();
}

void TCsatDiagForm::Memo1Change() {
  // Each change rewrites the whole notes file. A write error is caught by the Guard on the
  // textChanged connection.
  pellix::WriteTextLines(pellix::LinksNotesFile(session_), pellix::ui::MemoLines(*ui_->Memo1));
}
