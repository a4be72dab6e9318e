#pragma once
// How model code shows the system's own message boxes. The user interface
// installs a sink that shows real boxes; without one, messages are kept in
// memory so that a headless run never blocks.

#include <string>
#include <vector>

namespace pellix {

class MessageSink {
public:
  virtual ~MessageSink() = default;
  // A plain information box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // The notice box "Programinfó!!!" with three text lines.
  virtual void ShowThreeLineMessage(const std::string& line1, const std::string& line2,
                                    const std::string& line3) = 0;
};

// Keeps every message; used when no user interface is installed, and by tests.
class RecordingMessageSink : public MessageSink {
public:
  void ShowMessage(const std::string& text) override;
  void ShowThreeLineMessage(const std::string& line1, const std::string& line2,
                            const std::string& line3) override;
  std::vector<std::string> messages; // three-line messages are joined with "\n"
};

// Installs sink for the whole program (nullptr restores the in-memory default)
// and returns the previous one.
MessageSink* SetMessageSink(MessageSink* sink);
MessageSink& Messages();

void ShowMessage(const std::string& text);
void ShowThreeLineMessage(const std::string& line1, const std::string& line2, const std::string& line3);

// Installs a sink for the lifetime of the object (tests).
class ScopedMessageSink {
public:
  explicit ScopedMessageSink(MessageSink& sink) : previous_(SetMessageSink(&sink)) {}
  ~ScopedMessageSink() { SetMessageSink(previous_); }
  ScopedMessageSink(const ScopedMessageSink&) = delete;
  ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
  MessageSink* previous_;
};

} // namespace pellix
