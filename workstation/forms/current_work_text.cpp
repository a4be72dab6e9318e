/*
 * A base class for windows that show an examination text kept in a current-work file. Subclasses
 * supply a Text of member pointers and functions, then call Bind once their layout is set up.
 * FormShow loads the file and shows its text; FormClose hands the memo to the model's closing
 * rule. unsaved_ carries a failed close over to the next show, and it is dropped when a record is
 * loaded or the examination is reset.
 */
#include "workstation/forms/current_work_text.h"

#include "platform/ui/error_box.h"
#include "platform/ui/memo_lines.h"
#include "platform/ui/qstring_conversion.h"
#include "workstation/model/session.h"

#include <QPlainTextEdit>
#include <QPushButton>

using pellix::ui::Guard;

// Both subscriptions clear unsaved_, so the next show reads the file again instead of keeping the
// old text.
TCurrentWorkTextForm::TCurrentWorkTextForm(pellix::Session& session, const Text& text, QWidget* parent)
    : Form(parent), session_(session), text_(text),
      recordLoaded_(session.Events.Subscribe(pellix::ModelEvent::RecordLoaded, [this] { unsaved_ = false; })),
      examinationReset_(
          session.Events.Subscribe(pellix::ModelEvent::ExaminationReset, [this] { unsaved_ = false; })) {}

void TCurrentWorkTextForm::Bind(QPlainTextEdit* memo, QPushButton* closeButton, QPushButton* helpButton) {
  memo_ = memo;
  // The caption comes from the layout, so Bind must run after setupUi. It is used whenever the
  // session's caption is empty.
  ownCaption_ = windowTitle();
  connect(closeButton, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));
  connect(helpButton, &QPushButton::clicked, this, Guard([this] { BitBtn3Click(); }));
}

void TCurrentWorkTextForm::FormShow() {
  const std::string& caption = session_.*text_.caption;
  setWindowTitle(caption.empty() ? ownCaption_ : pellix::ui::ToQString(caption));
  // After a failed close the file is not read, so the text kept in the examination is shown
  // instead.
  if (!unsaved_)
    text_.load(session_);
  ShowText();
  // ShowText cleared the mark; it is set again only when the shown text still needs saving.
  memo_->document()->setModified(unsaved_);
}

void TCurrentWorkTextForm::ShowText() {
  pellix::ui::SetMemoLines(*memo_, session_.Exam.*text_.lines);
  memo_->document()->setModified(false);
}

void TCurrentWorkTextForm::FormClose() {
  // RunGuarded returns false when the closing rule throws, and that marks the text as unsaved.
  unsaved_ = !pellix::ui::RunGuarded([this] {
    const pellix::GuideMove move =
        text_.close(session_, pellix::ui::MemoLines(*memo_), memo_->document()->isModified());
    if (move.moved)
      emit guideMoved(move);
  });
}

void TCurrentWorkTextForm::BitBtn1Click() { accept(); }

void TCurrentWorkTextForm::BitBtn3Click() { emit helpRequested(session_.Path(text_.helpFile)); }
