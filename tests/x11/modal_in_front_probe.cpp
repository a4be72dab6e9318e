// On the X server of $DISPLAY under a window manager: a main window, a
// window that stays on top shown beside it without waiting (as the diagrams
// are), and then, from the main window, a modal window and a message box.
// Each must come up in front of the window that stays on top, as the window
// manager stacks them; once they close, that window is still in front of the
// main window. Exits 0 when every step came, 1 when one did not (it is named).

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/services.h"
#include "tests/x11/x_driver.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

namespace {

using namespace pellix::xtest;

} // namespace

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  QMainWindow main;
  main.setObjectName(QStringLiteral("MainForm"));
  main.resize(600, 400);
  pellix::ui::Form onTop(&main);
  onTop.setObjectName(QStringLiteral("OnTop"));
  onTop.setWindowFlag(Qt::WindowStaysOnTopHint);
  onTop.resize(400, 300);
  pellix::ui::Form modal(&main);
  modal.setObjectName(QStringLiteral("Modal"));
  modal.resize(200, 150);
  main.show();

  Script script;
  script
      .Then(
          "the main window shows", [] { return ActiveIs("MainForm"); }, [&] { onTop.ShowNonModal(); })
      .Then(
          "the window that stays on top shows", [] { return ActiveIs("OnTop"); },
          [&] {
            main.activateWindow();
            QTimer::singleShot(300, &main, [&] { modal.ShowModal(); });
          })
      .Then(
          "the modal window opened from the main window comes up in front of it",
          [&] { return ActiveIs("Modal") && StackedAbove(modal, onTop); }, [&] { modal.CloseForm(); })
      .Expect("once it closed, the window that stays on top is in front of the main window",
              [&] { return !modal.isVisible() && StackedAbove(onTop, main); })
      .Then(
          "a message box from the main window", [] { return true; },
          [&] {
            QTimer::singleShot(0, &main, [&] {
              pellix::ui::Services().MessageBox(&main, QStringLiteral("Próba"), QStringLiteral("Próba"),
                                                pellix::ui::MsgButtons::Ok, pellix::ui::MsgIcon::None);
            });
          })
      .Then(
          "comes up in front of it",
          [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box && box->isActiveWindow() && StackedAbove(*box, onTop);
          },
          [] { Key("Return"); })
      .Expect("once it closed, the window that stays on top is in front of the main window",
              [&] { return !QApplication::activeModalWidget() && StackedAbove(onTop, main); });
  script.Start();
  return app.exec();
}
