/*
 * Shows errors in an OK-only error box titled AppTitle(): the exception's text, or a fixed text
 * for unknown errors.
 */
#include "platform/ui/error_box.h"

#include "platform/ui/services.h"

namespace pellix::ui {

void ShowErrorBox(const std::exception& error, QWidget* window) {
  Services().MessageBox(window, AppTitle(), QString::fromUtf8(error.what()), MsgButtons::Ok, MsgIcon::Error);
}

void ShowUnknownErrorBox(QWidget* window) {
  Services().MessageBox(window, AppTitle(), QStringLiteral("Ismeretlen hiba"), MsgButtons::Ok,
                        MsgIcon::Error);
}

} // namespace pellix::ui
