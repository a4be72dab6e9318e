#pragma once
// Desktop services for window tests: every call is recorded, message boxes and
// dialogs give prepared answers, modal windows are shown without blocking.

#include "platform/ui/services.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace pellix::test {

class FakeServices : public ui::UiServices {
public:
  struct Box {
    QString caption;
    QString text;
    ui::MsgButtons buttons;
  };
  struct Input {
    QString caption;
    QString prompt;
    QString value;
  };

  ui::MsgResult MessageBox(QWidget* parent, const QString& caption, const QString& text,
                           ui::MsgButtons buttons, ui::MsgIcon icon) override;
  std::optional<QString> InputBox(QWidget* parent, const QString& caption, const QString& prompt,
                                  const QString& value) override;
  QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                       const QString& defaultSuffix) override;
  int ExecModal(QDialog& dialog) override;
  bool ShellOpen(const QString& fileOrUrl) override;
  bool ShellOpenAs(const QString& file, const QString& mimeType) override;
  bool StartProgram(const QString& program, const QString& argument) override;
  QString ClipboardText() override { return clipboardText; }
  void SetClipboardText(const QString& text) override { clipboardText = text; }
  void SetClipboardImage(const QImage& image) override { clipboardImage = image; }
  void Beep() override { ++beeps; }
  QSize ScreenSize() override { return screenSize; }
  void EndProgram() override { programEnded = true; }

  // Forgets every record and prepared answer.
  void Reset();

  // What was asked.
  std::vector<Box> boxes;
  std::vector<Input> inputs;
  struct FileDialog {
    QString filter;
    QString defaultSuffix; // empty for an open dialog
  };
  std::vector<FileDialog> fileDialogs;
  QStringList shellOpened;
  std::vector<std::pair<QString, QString>> shellOpenedAs; // file and MIME type
  std::vector<std::pair<QString, QString>> programsStarted;
  QStringList modalWindows; // objectName of each window run modally
  QString clipboardText;
  QImage clipboardImage;
  int beeps = 0;
  bool programEnded = false;
  QSize screenSize{1024, 768};

  // Prepared answers, used first to last; when empty: what Enter gives (Ok,
  // Yes, or No where it is the default), cancelled input, no file chosen.
  std::deque<ui::MsgResult> boxAnswers;
  std::deque<std::optional<QString>> inputAnswers;
  std::deque<QString> fileAnswers;
  bool shellSucceeds = true;
  // Runs while a modal window is shown (without blocking); the window is then
  // closed with Esc's result unless the handler closed it.
  std::function<void(QDialog&)> onModal;

private:
  QString NextFileAnswer();
};

// The services that the test main installed for the whole test program.
FakeServices& Fakes();

// What a modal window of the given objectName does while it is shown.
using ModalHandlers = std::map<QString, std::function<void(QDialog&)>>;
// Makes every modal window run the handler that handlers holds under its
// objectName (read when the window is shown, so handlers can change in
// between); a window without one is closed with Esc's result. handlers must
// outlive the setting: reset Fakes().onModal before it goes.
void DriveModalsByName(const ModalHandlers& handlers);

} // namespace pellix::test
