#pragma once
// The shape of both programs' window wiring. A struct holds one pointer a
// window; a start-order table gives each window a row with its creator and its
// wiring function. The wiring connects the window's signals to the windows they
// address, which are looked up in the struct when a signal fires: a window may
// address one created after it, and a test may build only some windows.

#include "platform/ui/error_box.h"

#include <QWidget>

#include <cstddef>

namespace pellix::ui {

// A row of a start-order table: the window's place and name, the function that
// creates it into its slot (parent: the main window, nullptr for the main
// window itself), and its wiring (nullptr: it sends no signal to another).
template <typename Session, typename Forms> struct StartRow {
  int number;
  const char* window;
  void (*create)(Session& session, Forms& forms, QWidget* parent);
  void (*wire)(Forms& forms);
};

// The usual creator: the window class takes the session and its parent.
template <typename Window, auto Slot, typename Session, typename Forms>
void Create(Session& session, Forms& forms, QWidget* parent) {
  forms.*Slot = new Window(session, parent);
}

// The creator of a window that needs nothing of the session.
template <typename Window, auto Slot, typename Session, typename Forms>
void CreateWithoutSession(Session&, Forms& forms, QWidget* parent) {
  forms.*Slot = new Window(parent);
}

// Runs a row's wiring, Connect(window, forms), when its window exists.
template <auto Slot, auto Connect, typename Forms> void Wire(Forms& forms) {
  if (auto* window = forms.*Slot)
    Connect(*window, forms);
}

// A slot for QObject::connect: calls method with the signal's arguments on the
// window in forms.*slot, when that window exists.
template <typename Forms, typename Window, typename Method>
auto Call(Forms& forms, Window* Forms::*slot, Method method) {
  return [&forms, slot, method](const auto&... args) {
    if (Window* window = forms.*slot)
      (window->*method)(args...);
  };
}

// Creates the windows of rows in order, each with the main window
// (forms.*MainSlot) as its parent, and wires each right after its creation; a
// failure inside a creation is shown in the error box and start-up goes on
// with the next row. after(row.number) runs after each row. The first row
// creates the main window: when that fails, nothing else is created and the
// result is false (the program cannot run without it).
template <auto MainSlot, typename Session, typename Forms, std::size_t N, typename After>
bool StartWindows(const StartRow<Session, Forms> (&rows)[N], Session& session, Forms& forms, After after) {
  for (const StartRow<Session, Forms>& row : rows) {
    RunGuarded([&] { row.create(session, forms, forms.*MainSlot); });
    if (forms.*MainSlot == nullptr)
      return false;
    if (row.wire)
      row.wire(forms);
    after(row.number);
  }
  return true;
}

} // namespace pellix::ui
