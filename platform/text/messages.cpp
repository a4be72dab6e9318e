/*
 * Routes message boxes to one program-wide sink: SetMessageSink swaps a global pointer, and while
 * none is installed, Messages() falls back to a RecordingMessageSink created on first use.
 */
#include "platform/text/messages.h"

namespace pellix {
namespace {

RecordingMessageSink& DefaultSink() {
  static RecordingMessageSink sink;
  return sink;
}

MessageSink* g_sink = nullptr;

} // namespace

void RecordingMessageSink::ShowMessage(const std::string& text) { messages.push_back(text); }

void RecordingMessageSink::ShowThreeLineMessage(const std::string& line1, const std::string& line2,
                                                const std::string& line3) {
  messages.push_back(line1 + "\n" + line2 + "\n" + line3);
}

MessageSink* SetMessageSink(MessageSink* sink) {
  MessageSink* previous = g_sink;
  g_sink = sink;
  return previous;
}

// A null pointer selects the default, so restoring nullptr never leaves callers without a sink.
MessageSink& Messages() { return g_sink ? *g_sink : DefaultSink(); }

void ShowMessage(const std::string& text) { Messages().ShowMessage(text); }

void ShowThreeLineMessage(const std::string& line1, const std::string& line2, const std::string& line3) {
  Messages().ShowThreeLineMessage(line1, line2, line3);
}

} // namespace pellix
