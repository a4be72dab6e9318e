/*
 * FakeServices records each request in public lists and answers from queues the tests fill,
 * falling back to what Enter gives. ExecModal shows the real dialog, runs onModal, and rejects it
 * if it is still open. Fakes() is one static instance, and Reset clears it.
 */
#include "tests/support/fake_services.h"

#include <QApplication>
#include <QDialog>

namespace pellix::test {

ui::MsgResult FakeServices::MessageBox(QWidget*, const QString& caption, const QString& text,
                                       ui::MsgButtons buttons, ui::MsgIcon) {
  boxes.push_back({caption, text, buttons});
  // A queued answer is used before the Enter default.
  if (!boxAnswers.empty()) {
    const auto answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }
  // What Enter gives.
  switch (buttons) {
  case ui::MsgButtons::Ok:
  case ui::MsgButtons::OkCancel:
    return ui::MsgResult::Ok;
  // Only YesNoDefaultNo gives No; YesNo and YesNoCancel fall through to Yes.
  case ui::MsgButtons::YesNoDefaultNo:
    return ui::MsgResult::No;
  case ui::MsgButtons::YesNo:
  case ui::MsgButtons::YesNoCancel:
    break;
  }
  return ui::MsgResult::Yes;
}

std::optional<QString> FakeServices::InputBox(QWidget*, const QString& caption, const QString& prompt,
                                              const QString& value) {
  inputs.push_back({caption, prompt, value});
  // With no queued answer, nullopt comes back.
  if (inputAnswers.empty())
    return std::nullopt;
  auto answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

QString FakeServices::OpenFileName(QWidget*, const QString&, const QString&, const QString& filter) {
  fileDialogs.push_back({filter, QString()});
  return NextFileAnswer();
}

QString FakeServices::SaveFileName(QWidget*, const QString&, const QString&, const QString& filter,
                                   const QString& defaultSuffix) {
  fileDialogs.push_back({filter, defaultSuffix});
  return NextFileAnswer();
}

QString FakeServices::NextFileAnswer() {
  if (fileAnswers.empty())
    return {};
  const QString answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

int FakeServices::ExecModal(QDialog& dialog) {
  modalWindows << dialog.objectName();
  // Rejected is preset, so a dialog that onModal closes without accepting reports Rejected.
  // processEvents lets it appear before the hook looks at it.
  dialog.setResult(QDialog::Rejected);
  dialog.show();
  QApplication::processEvents();
  if (onModal)
    onModal(dialog);
  // A dialog the hook left open is closed here so it does not stay on screen.
  if (dialog.isVisible())
    dialog.reject();
  return dialog.result();
}

bool FakeServices::ShellOpen(const QString& fileOrUrl) {
  shellOpened << fileOrUrl;
  return shellSucceeds;
}

bool FakeServices::ShellOpenAs(const QString& file, const QString& mimeType) {
  shellOpenedAs.emplace_back(file, mimeType);
  return shellSucceeds;
}

bool FakeServices::StartProgram(const QString& program, const QString& argument) {
  programsStarted.emplace_back(program, argument);
  return shellSucceeds;
}

// Assigning a fresh object clears every list and queue, onModal and shellSucceeds.
void FakeServices::Reset() { *this = FakeServices(); }

FakeServices& Fakes() {
  static FakeServices fakes;
  return fakes;
}

void DriveModalsByName(const ModalHandlers& handlers) {
  // handlers is captured by reference, so the map must outlive every modal that runs while this
  // hook is set.
  Fakes().onModal = [&handlers](QDialog& dialog) {
    const auto handler = handlers.find(dialog.objectName());
    if (handler != handlers.end())
      handler->second(dialog);
  };
}

} // namespace pellix::test
