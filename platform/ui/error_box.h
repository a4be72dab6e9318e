#pragma once
// The error box: every event handler runs inside a guard that catches the
// system's errors (and any std::exception), shows the message and returns, so
// the program goes on, as the runtime's default error box did.

#include <exception>
#include <utility>

class QWidget;

namespace pellix::ui {

// Shows the error box for the exception being handled, over window (nullptr:
// the active window).
void ShowErrorBox(const std::exception& error, QWidget* window = nullptr);
void ShowUnknownErrorBox(QWidget* window = nullptr);

// Runs f; an exception is shown in the error box (over window) instead of
// escaping. Returns true when f finished without one.
template <typename F> bool RunGuardedOver(QWidget* window, F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (const std::exception& error) {
    ShowErrorBox(error, window);
  } catch (...) {
    ShowUnknownErrorBox(window);
  }
  return false;
}
template <typename F> bool RunGuarded(F&& f) { return RunGuardedOver(nullptr, std::forward<F>(f)); }

// Wraps a handler without arguments for connect(): the returned callable runs
// it guarded. (A handler that needs the signal's arguments calls RunGuarded.)
template <typename F> auto Guard(F f) {
  return [f = std::move(f)]() { RunGuarded(f); };
}

} // namespace pellix::ui
