/*
 * Builds the application object: the constructor hangs the key-repeat and window-state filters on
 * it, routes model messages to message boxes and loads the toolkit translation, and notify filters
 * every event delivery.
 */
#include "platform/ui/application.h"

#include "platform/ui/error_box.h"
#include "platform/ui/key_repeat.h"
#include "platform/ui/services.h"
#include "platform/ui/toolkit_translation.h"
#include "platform/ui/window_state_guard.h"

#include <QKeyEvent>

namespace pellix::ui {
namespace {
BoxMessageSink g_boxSink;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  new KeyRepeatFilter(this);
  new WindowStateGuard(this);
  SetMessageSink(&g_boxSink);
  LoadToolkitTranslation();
}

Application::~Application() {
  // Resets the sink only while it is still this box sink, leaving one set by other code in place.
  if (&Messages() == &g_boxSink)
    SetMessageSink(nullptr);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  if (IsIgnoredKeyEvent(event))
    return true;
  bool result = false;
  // An exception escaping delivery shows the error box and leaves result false, so the event
  // counts as unhandled.
  RunGuarded([&] { result = QApplication::notify(receiver, event); });
  return result;
}

bool IsIgnoredKeyEvent(const QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
    return false;
  return static_cast<const QKeyEvent*>(event)->isAutoRepeat();
}

void BoxMessageSink::ShowMessage(const std::string& text) { ShowMessageBox(QString::fromStdString(text)); }

void BoxMessageSink::ShowThreeLineMessage(const std::string& line1, const std::string& line2,
                                          const std::string& line3) {
  Services().MessageBox(nullptr, QStringLiteral("Programinfó!!!"),
                        QString::fromStdString(line1 + "\n" + line2 + "\n" + line3), MsgButtons::Ok,
                        MsgIcon::None);
}

} // namespace pellix::ui
