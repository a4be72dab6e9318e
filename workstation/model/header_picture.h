#pragma once
// The header picture of the header folder: a user puts a new picture there as
// ujfejlec.jpg, and the next start installs it as fejlec.jpg.

#include <string>

namespace pellix {

inline constexpr const char* kHeaderInstalledMessage = "Az Ön által készített fejléc telepítve.";

// When headerFolder holds ujfejlec.jpg: deletes fejlec.jpg if there is one,
// renames ujfejlec.jpg to fejlec.jpg and shows the message. Does nothing
// when ujfejlec.jpg is absent. A failed delete or rename throws FileError and
// shows no message.
void InstallNewHeaderPicture(const std::string& headerFolder);

} // namespace pellix
