#pragma once
// Everything a window asks of the desktop goes through these services: message
// and input boxes, file dialogs, modal windows, the shell, the clipboard, the
// beep and the screen size. Tests install their own implementation, which
// records the calls and gives prepared answers, so no test blocks or starts
// another program.

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace pellix::ui {

// Enter presses the first button (Ok, Yes), except with YesNoDefaultNo, where
// it presses No: for a question whose Yes gives something up.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoDefaultNo, YesNoCancel };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgResult { Ok, Cancel, Yes, No };

class UiServices {
public:
  virtual ~UiServices() = default;

  // A modal message box; parent nullptr means the active window.
  virtual MsgResult MessageBox(QWidget* parent, const QString& caption, const QString& text,
                               MsgButtons buttons, MsgIcon icon) = 0;
  // A one-line input box; nullopt when cancelled.
  virtual std::optional<QString> InputBox(QWidget* parent, const QString& caption, const QString& prompt,
                                          const QString& value) = 0;
  // File dialogs; the empty text when cancelled.
  virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter) = 0;
  virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter, const QString& defaultSuffix) = 0;
  // Runs a window modally and returns its result.
  virtual int ExecModal(QDialog& dialog) = 0;

  // Opens a file or URL with its default program. False when that failed.
  virtual bool ShellOpen(const QString& fileOrUrl) = 0;
  // Opens a file of the given MIME type with the program the desktop
  // registers for that type (or, where it names none, for the type it is a
  // kind of), whatever its name's extension says; as ShellOpen where no
  // program is registered or it does not start. For a file whose extension
  // several types share (a Word template's .dot is also a Graphviz graph's).
  virtual bool ShellOpenAs(const QString& file, const QString& mimeType) = 0;
  // Starts a program with one argument, without a shell. False when that failed.
  virtual bool StartProgram(const QString& program, const QString& argument) = 0;

  virtual QString ClipboardText() = 0;
  virtual void SetClipboardText(const QString& text) = 0;
  virtual void SetClipboardImage(const QImage& image) = 0;

  virtual void Beep() = 0;
  virtual QSize ScreenSize() = 0;

  // Tells the program to end: it ends when the running handler returns, with
  // no close query and no further window.
  virtual void EndProgram() = 0;
};

// The real desktop.
class DesktopServices : public UiServices {
public:
  MsgResult MessageBox(QWidget* parent, const QString& caption, const QString& text, MsgButtons buttons,
                       MsgIcon icon) override;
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
  QString ClipboardText() override;
  void SetClipboardText(const QString& text) override;
  void SetClipboardImage(const QImage& image) override;
  void Beep() override;
  QSize ScreenSize() override;
  void EndProgram() override;
};

// The installed services (the desktop unless a test installed its own).
UiServices& Services();
// Installs services (nullptr restores the desktop) and returns the previous ones.
UiServices* SetServices(UiServices* services);

// The application's title (the name on the task bar), the caption of plain
// message boxes and of the error box.
QString AppTitle();
void SetAppTitle(const QString& title);

// The width a small dialog needs so that the window manager's title bar shows
// its caption whole instead of eliding it: the caption in bold, as title bars
// draw it, and room for the title bar's icon and buttons.
int CaptionRoomWidth(const QString& caption);

// The plain information box of the system (caption: the application's title).
void ShowMessageBox(const QString& text);

} // namespace pellix::ui
