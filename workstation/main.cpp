// The examiner program.

#include "workstation/forms/main.h"
#include "platform/text/folders.h"
#include "platform/ui/application.h"
#include "platform/ui/one_copy.h"
#include "platform/ui/placement.h"
#include "platform/ui/services.h"
#include "workstation/forms/forms.h"
#include "workstation/model/command_line.h"
#include "workstation/model/session.h"

int main(int argc, char** argv) {
  // The command line as the program was given it, before the application
  // takes its own options out of it.
  const pellix::CommandLine commandLine = pellix::CommandLine::FromArgs(argc, argv);
  pellix::ui::Application app(argc, argv);
  pellix::ui::SetAppTitle(QStringLiteral("Quorlith Pellix"));
  QApplication::setApplicationName(QStringLiteral("Quorlith Pellix"));

  // Before the first write of the start-up (the settings, the header picture,
  // the removal of stale copies): one copy per installation.
  const std::string folder = pellix::DefaultProgramFolder();
  const auto lock = pellix::ui::HoldInstallation(folder);
  if (!lock)
    return 1;

  pellix::Session session;
  session.ProgramFolder = folder;
  pellix::ProgramWindows windows(session, commandLine);
  if (!windows.Started())
    return 1;
  pellix::ui::ShowMaximized(windows.Main());
  return app.exec();
}
