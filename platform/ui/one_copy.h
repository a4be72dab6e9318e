#pragma once
// Each program's start: the installation lock taken before anything is
// written, and held until the program ends. A second copy on the same folder
// says why it does not start, and ends.

#include "platform/text/installation_lock.h"

#include <QString>

#include <optional>
#include <string>

namespace pellix::ui {

// Shown by a copy that finds another one running on folder.
QString AlreadyRunningMessage(const std::string& folder);

// The lock of folder, held for as long as the result lives. When another
// copy holds it, the message box says so and the result is empty; when the
// lock file can be neither opened nor created, the error box names it and
// the result is empty too.
std::optional<InstallationLock> HoldInstallation(const std::string& folder);

} // namespace pellix::ui
