// The examiner program.

#include "workstation/forms/main.h"
#include "platform/ui/application.h"
#include "platform/ui/services.h"

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  pellix::ui::SetAppTitle(QStringLiteral("Quorlith Pellix"));
  TMainForm mainForm;
  mainForm.showMaximized();
  return app.exec();
}
