/*
 * Moves a waiting ujfejlec.jpg into place as fejlec.jpg, deleting any earlier fejlec.jpg first,
 * and shows the message only after the rename has returned.
 */
#include "workstation/model/header_picture.h"

#include "platform/text/files.h"
#include "platform/text/messages.h"

namespace pellix {

void InstallNewHeaderPicture(const std::string& headerFolder) {
  const std::string fresh = headerFolder + "ujfejlec.jpg";
  const std::string installed = headerFolder + "fejlec.jpg";
  if (!FileExists(fresh))
    return;
  if (FileExists(installed))
    DeleteFile(installed);
  RenameFile(fresh, installed);
  ShowMessage(kHeaderInstalledMessage);
}

} // namespace pellix
