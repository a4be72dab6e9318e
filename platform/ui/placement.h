#pragma once
// Window placement on the primary screen.

class QWidget;

namespace pellix::ui {

// Shows the window maximised. Without a window manager (a bare X server) the
// maximised state alone does nothing, so the window first takes the screen's
// available area.
void ShowMaximized(QWidget& window);
// The same without showing it: for a window that is then shown modally.
void Maximize(QWidget& window);

// Moves the window, at the size its layout gives it now, to the centre of the
// screen (the screen size of the installed services).
void CentreOnScreen(QWidget& window);

} // namespace pellix::ui
