// The client program: answers the questionnaire on another computer, keeps
// the answers in a record file of its own and hands them to the mail program.
// It writes its current-work files below the folder it is started in.

#include "client/forms/k_forms.h"
#include "client/forms/k_main.h"
#include "client/model/client_session.h"
#include "platform/text/folders.h"
#include "platform/ui/application.h"
#include "platform/ui/one_copy.h"
#include "platform/ui/placement.h"
#include "platform/ui/services.h"

#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  pellix::ui::SetAppTitle(QStringLiteral("Quorlith Pellix"));
  QApplication::setApplicationName(QStringLiteral("Quorlith Pellix"));

  // The current-work files go to the folder the client is started in: one
  // copy per such folder, locked before the start-up writes anything.
  std::error_code error;
  const std::filesystem::path working = std::filesystem::current_path(error);
  const auto lock =
      pellix::ui::HoldInstallation(error ? std::string("./") : pellix::WithTrailingSlash(working.string()));
  if (!lock)
    return 1;

  pellix::client::ClientSession session;
  session.Folder = pellix::DefaultClientFolder();
  pellix::client::ClientWindows windows(session);
  if (!windows.Started())
    return 1;
  pellix::ui::ShowMaximized(windows.Main());
  return app.exec();
}
