#include "platform/ui/services.h"

#include "platform/text/desktop_entry.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/ui/toolkit_translation.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

namespace pellix::ui {
namespace {

UiServices* g_services = nullptr;

// Ends a modal run when its window is hidden (closed), not when minimised.
class EndOnHide : public QObject {
public:
  explicit EndOnHide(QEventLoop& loop) : loop_(loop) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && !event->spontaneous())
      loop_.quit();
    return QObject::eventFilter(watched, event);
  }

private:
  QEventLoop& loop_;
};

QWidget* ParentOrActive(QWidget* parent) { return parent ? parent : QApplication::activeWindow(); }

constexpr int kMimeQueryMs = 5000;

// The desktop entry (its file's path) that the desktop registers as the
// default program for type, asked of xdg-mime as xdg-open asks it; empty when
// it names none.
QString RegisteredEntry(const QString& type) {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
  if (!query.waitForFinished(kMimeQueryMs)) {
    query.kill();
    query.waitForFinished();
    return {};
  }
  if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
    return {};
  const QString id =
      QString::fromUtf8(query.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
  if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1Char('/')))
    return {};
  return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
}

// The command of the program registered for type or, where none is, for one
// of the types it is directly a kind of (a Word template is a Word document).
std::optional<QStringList> RegisteredCommand(const QString& file, const QString& type) {
  QStringList types{type};
  types += QMimeDatabase().mimeTypeForName(type).parentMimeTypes();
  for (const QString& candidate : types) {
    const QString entryPath = RegisteredEntry(candidate);
    if (entryPath.isEmpty())
      continue;
    std::string entry;
    try {
      entry = ReadFileBytes(QFile::encodeName(entryPath).toStdString(), kDataFileLimit);
    } catch (const FileError&) {
      continue; // an entry that cannot be read names no program: the next type's, or the shell
    }
    const auto command =
        DesktopEntryCommand(entry, QFile::encodeName(file).toStdString(), entryPath.toStdString());
    if (!command)
      continue;
    QStringList arguments;
    for (const std::string& argument : *command)
      arguments << QString::fromStdString(argument);
    return arguments;
  }
  return std::nullopt;
}

bool StaysOnTop(const QWidget& window) { return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// A modal window comes up in front of every window of the program: also of a
// window that stays on top of the others (the diagrams, the item viewer),
// which would otherwise cover a dialog opened later from another window and
// leave the program waiting for an answer that cannot be seen. While such a
// window is on the screen, the modal window stays on top as well, for as long
// as it runs.
class InFront {
public:
  explicit InFront(QWidget& modal) : modal_(modal) {
    if (StaysOnTop(modal_))
      return;
    for (const QWidget* other : QApplication::topLevelWidgets())
      raised_ = raised_ || (other != &modal_ && other->isVisible() && StaysOnTop(*other));
    if (raised_)
      modal_.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }
  ~InFront() {
    if (raised_)
      modal_.setWindowFlag(Qt::WindowStaysOnTopHint, false);
  }
  InFront(const InFront&) = delete;
  InFront& operator=(const InFront&) = delete;

private:
  QWidget& modal_;
  bool raised_ = false;
};

QMessageBox::StandardButtons ToQt(MsgButtons buttons) {
  switch (buttons) {
  case MsgButtons::Ok:
    return QMessageBox::Ok;
  case MsgButtons::OkCancel:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case MsgButtons::YesNo:
  case MsgButtons::YesNoDefaultNo:
    return QMessageBox::Yes | QMessageBox::No;
  case MsgButtons::YesNoCancel:
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(MsgIcon icon) {
  switch (icon) {
  case MsgIcon::None:
    return QMessageBox::NoIcon;
  case MsgIcon::Information:
    return QMessageBox::Information;
  case MsgIcon::Warning:
    return QMessageBox::Warning;
  case MsgIcon::Error:
    return QMessageBox::Critical;
  case MsgIcon::Question:
    return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Runs a file dialog; the file chosen, empty when it was cancelled.
QString ChosenFile(QFileDialog& dialog) {
  ShowFileColumnsInLocale(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().constFirst();
}

} // namespace

int CaptionRoomWidth(const QString& caption) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  // The title bar's icon and its buttons take about this much beside the text.
  constexpr int kTitleBarRoom = 120;
  return QFontMetrics(bold).horizontalAdvance(caption) + kTitleBarRoom;
}

MsgResult DesktopServices::MessageBox(QWidget* parent, const QString& caption, const QString& text,
                                      MsgButtons buttons, MsgIcon icon) {
  QMessageBox box(ToQt(icon), caption, text, ToQt(buttons), ParentOrActive(parent));
  if (buttons == MsgButtons::YesNoDefaultNo)
    box.setDefaultButton(QMessageBox::No);
  const InFront inFront(box);
  switch (box.exec()) {
  case QMessageBox::Ok:
    return MsgResult::Ok;
  case QMessageBox::Yes:
    return MsgResult::Yes;
  case QMessageBox::No:
    return MsgResult::No;
  default:
    return MsgResult::Cancel;
  }
}

std::optional<QString> DesktopServices::InputBox(QWidget* parent, const QString& caption,
                                                 const QString& prompt, const QString& value) {
  QInputDialog dialog(ParentOrActive(parent));
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setTextValue(value);
  // The layout sets the box's own minimum size: the field is widened instead.
  if (auto* field = dialog.findChild<QLineEdit*>())
    field->setMinimumWidth(CaptionRoomWidth(caption));
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.textValue();
}

QString DesktopServices::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter) {
  QFileDialog dialog(ParentOrActive(parent), caption, folder, filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return ChosenFile(dialog);
}

QString DesktopServices::SaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, const QString& defaultSuffix) {
  QFileDialog dialog(ParentOrActive(parent), caption, folder, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(defaultSuffix);
  return ChosenFile(dialog);
}

int DesktopServices::ExecModal(QDialog& dialog) {
  // Like QDialog::exec(), except that a window closed while it is being shown
  // (its activation closed it) ends the run at once instead of leaving an
  // invisible modal window that blocks the program.
  const InFront inFront(dialog);
  const bool wasNonModal = dialog.windowModality() == Qt::NonModal;
  if (wasNonModal)
    dialog.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  EndOnHide watcher(loop);
  dialog.installEventFilter(&watcher);
  dialog.setResult(QDialog::Rejected);
  dialog.show();
  if (dialog.isVisible())
    loop.exec(QEventLoop::DialogExec);
  dialog.removeEventFilter(&watcher);
  if (wasNonModal)
    dialog.setWindowModality(Qt::NonModal);
  return dialog.result();
}

bool DesktopServices::ShellOpen(const QString& fileOrUrl) {
  const QUrl url =
      QFileInfo(fileOrUrl).isAbsolute() ? QUrl::fromLocalFile(fileOrUrl) : QUrl(fileOrUrl, QUrl::StrictMode);
  return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopServices::ShellOpenAs(const QString& file, const QString& mimeType) {
  if (const std::optional<QStringList> command = RegisteredCommand(file, mimeType))
    if (QProcess::startDetached(command->constFirst(), command->mid(1)))
      return true;
  return ShellOpen(file);
}

bool DesktopServices::StartProgram(const QString& program, const QString& argument) {
  return QProcess::startDetached(program, {argument});
}

QString DesktopServices::ClipboardText() { return QGuiApplication::clipboard()->text(); }

void DesktopServices::SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void DesktopServices::SetClipboardImage(const QImage& image) {
  QGuiApplication::clipboard()->setImage(image);
}

void DesktopServices::Beep() { QApplication::beep(); }

// exit(), not quit(): quit() would first ask every window to close.
void DesktopServices::EndProgram() { QCoreApplication::exit(0); }

QSize DesktopServices::ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(1024, 768);
}

UiServices& Services() {
  static DesktopServices desktop;
  return g_services ? *g_services : desktop;
}

UiServices* SetServices(UiServices* services) {
  UiServices* previous = g_services;
  g_services = services;
  return previous;
}

QString& AppTitleStore() {
  static QString title;
  return title;
}

QString AppTitle() { return AppTitleStore(); }

void SetAppTitle(const QString& title) { AppTitleStore() = title; }

void ShowMessageBox(const QString& text) {
  Services().MessageBox(nullptr, AppTitle(), text, MsgButtons::Ok, MsgIcon::None);
}

} // namespace pellix::ui
