#include "platform/ui/error_box.h"

#include "platform/ui/services.h"

namespace pellix::ui {

void ShowErrorBox(const std::exception& error) {
  Services().MessageBox(nullptr, AppTitle(), QString::fromUtf8(error.what()), MsgButtons::Ok, MsgIcon::Error);
}

void ShowUnknownErrorBox() {
  Services().MessageBox(nullptr, AppTitle(), QStringLiteral("Unknown error"), MsgButtons::Ok, MsgIcon::Error);
}

} // namespace pellix::ui
