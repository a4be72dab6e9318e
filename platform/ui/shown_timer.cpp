/*
 * Runs a window's QTimer only while the window is visible and the wanted callback holds. Update()
 * makes that decision, and three things trigger it: the window's Show and Hide events (through an
 * event filter), each tick (as a queued call), and any caller that changes the work.
 */
#include "platform/ui/shown_timer.h"

#include <QEvent>
#include <QWidget>

namespace pellix::ui {

ShownTimer::ShownTimer(QWidget& window, const char* name, int intervalMs, std::function<bool()> wanted)
    : QTimer(&window), window_(window), wanted_(std::move(wanted)) {
  setObjectName(QLatin1String(name));
  setInterval(intervalMs);
  // The filter is what lets Show and Hide reach eventFilter. The timer is the window's child, so
  // it goes away with the window.
  window.installEventFilter(this);
  // After each tick, which may have finished the work.
  connect(this, &QTimer::timeout, this, &ShownTimer::Update, Qt::QueuedConnection);
}

void ShownTimer::Update() {
  const bool run = window_.isVisible() && wanted_();
  // start() runs only when the timer is inactive, so a running timer is never restarted and its
  // phase is kept.
  if (run && !isActive())
    start();
  else if (!run && isActive())
    stop();
}

bool ShownTimer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
    Update();
  return QTimer::eventFilter(watched, event);
}

} // namespace pellix::ui
