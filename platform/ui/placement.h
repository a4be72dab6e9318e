#pragma once
// Window placement on the primary screen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace pellix::ui {

// Shows the window maximised. Without a window manager (a bare X server) the
// maximised state alone does nothing, so the window first takes the screen's
// available area; under one the window keeps its normal bounds, which it
// gets back when it is no longer maximised.
void ShowMaximized(QWidget& window);
// The same without showing it: for a window that is then shown modally.
void Maximize(QWidget& window);

// The window's normal bounds: the rectangle of the window with its frame
// that it takes now unless it is maximised, and whenever it leaves the
// maximised state.
void SetNormalBounds(QWidget& window, const QRect& frame);

// Whether a window manager frames and maximises the program's windows (on X,
// one may be missing; the other platforms always have one).
bool WindowManagerRuns();

// Moves the window, at the size its layout gives it now, to the centre of the
// screen (the screen size of the installed services): the window with its
// frame, the same at every showing.
void CentreOnScreen(QWidget& window);

// Where the frame's top left corner goes so that a window of this client size
// with this frame around it lies in the middle of the screen.
QPoint CentredFramePosition(QSize screen, QSize client, QMargins frame);

// The frame (title bar and borders) around the window. A window manager tells
// it only once the window has been on the screen; until then the frame of
// another shown window of the program stands for it (one of normal size
// rather than a maximised one, whose borders the window manager drops).
QMargins FrameMargins(const QWidget& window);
// Whether the window manager has told the window's frame.
bool HasKnownFrame(const QWidget& window);

} // namespace pellix::ui
