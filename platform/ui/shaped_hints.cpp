/*
 * Adds one tooltip rule to the application's style sheet.
 */
#include "platform/ui/shaped_hints.h"

#include <QApplication>

namespace pellix::ui {

void InstallShapedHints() {
  static const QString kHintStyle =
      QStringLiteral("QToolTip { color: #000000; background-color: #ffffe1; border: 2px solid #3c64a0;"
                     " border-radius: 8px; padding: 4px 8px; }");
  // Checking for the rule first keeps repeated calls from appending it again.
  if (!qApp->styleSheet().contains(kHintStyle))
    qApp->setStyleSheet(qApp->styleSheet() + kHintStyle);
}

} // namespace pellix::ui
