#pragma once
// The error box: every event handler runs inside a guard that catches the
// system's errors (and any std::exception), shows the message and returns, so
// the program goes on, as the runtime's default error box did.

#include <exception>
#include <utility>

namespace pellix::ui {

// Shows the error box for the exception being handled.
void ShowErrorBox(const std::exception& error);
void ShowUnknownErrorBox();

// Runs f; an exception is shown in the error box instead of escaping.
// Returns true when f finished without one.
template <typename F> bool RunGuarded(F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (const std::exception& error) {
    ShowErrorBox(error);
  } catch (...) {
    ShowUnknownErrorBox();
  }
  return false;
}

// Wraps a handler without arguments for connect(): the returned callable runs
// it guarded. (A handler that needs the signal's arguments calls RunGuarded.)
template <typename F> auto Guard(F f) {
  return [f = std::move(f)]() { RunGuarded(f); };
}

} // namespace pellix::ui
