#pragma once
// The application object of both programs: the last guard against errors that
// escape a handler, auto-repeated keys ignored (X's through KeyRepeatFilter),
// the bridge that shows the model's messages in message boxes, the toolkit's
// own texts in Hungarian, and windows without a minimise box kept on the
// screen (WindowStateGuard).

#include "platform/text/messages.h"

#include <QApplication>

namespace pellix::ui {

class Application : public QApplication {
  Q_OBJECT
public:
  Application(int& argc, char** argv);
  ~Application() override;

  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the model's messages: plain ones in the information box, three-line
// ones in a box of three lines until a window of the program takes over.
class BoxMessageSink : public MessageSink {
public:
  void ShowMessage(const std::string& text) override;
  void ShowThreeLineMessage(const std::string& line1, const std::string& line2,
                            const std::string& line3) override;
};

// True for the key events the program ignores: auto-repeats of a held key.
bool IsIgnoredKeyEvent(const QEvent* event);

} // namespace pellix::ui
