/*
 * Takes the installation lock at start. HoldInstallation runs the lock's Take under RunGuarded,
 * and when another copy holds the lock it shows AlreadyRunningMessage in a warning box and returns
 * an empty result.
 */
#include "platform/ui/one_copy.h"

#include "platform/ui/error_box.h"
#include "platform/ui/services.h"

namespace pellix::ui {

QString AlreadyRunningMessage(const std::string& folder) {
  return QStringLiteral(
             "A program már fut ezen a telepítésen:\n%1\n\nEgyszerre csak egy példánya dolgozhat "
             "ugyanazokkal a fájlokkal, különben felülírná a másik példányban nyitott vizsgálatot. "
             "Ez a példány most kilép; a már futó programban dolgozzon tovább.")
      .arg(QString::fromStdString(folder));
}

std::optional<InstallationLock> HoldInstallation(const std::string& folder) {
  std::optional<InstallationLock> lock;
  // When the guarded call fails, the result is empty and the already-running box is not shown.
  if (!RunGuarded([&] { lock = InstallationLock::Take(folder); }))
    return std::nullopt;
  if (!lock)
    Services().MessageBox(nullptr, AppTitle(), AlreadyRunningMessage(folder), MsgButtons::Ok,
                          MsgIcon::Warning);
  return lock;
}

} // namespace pellix::ui
