// The client program: answers the questionnaire on another computer.

#include "client/forms/main.h"
#include "platform/ui/application.h"
#include "platform/ui/placement.h"
#include "platform/ui/services.h"

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  pellix::ui::SetAppTitle(QStringLiteral("Quorlith Pellix"));
  client::TMainForm mainForm;
  pellix::ui::ShowMaximized(mainForm);
  return app.exec();
}
