#include "tests/workstation_forms/command_requests.h"

#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"
#include "workstation/forms/main.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolButton>

#include <functional>

namespace pellix::test {
namespace {

// What a command leaves behind that can be seen.
struct Trace {
  std::size_t modals, boxes, opened, started;
  QSet<QWidget*> windows;
  bool mainVisible;

  static Trace Of(const TMainForm& main) {
    QSet<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible())
        windows.insert(window);
    return {static_cast<std::size_t>(Fakes().modalWindows.size()),
            Fakes().boxes.size(),
            static_cast<std::size_t>(Fakes().shellOpened.size()),
            Fakes().programsStarted.size(),
            windows,
            main.isVisible()};
  }
  bool operator==(const Trace&) const = default;
};

using Ask = std::function<void(const QString&, const std::function<void()>&)>;

// Presses each child of an accessible menu bar or menu.
void PressAccessibleChildren(QObject* menu, const Ask& ask) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
  ASSERT_NE(list, nullptr) << menu->objectName().toStdString();
  for (int i = 0; i < list->childCount(); ++i) {
    QAccessibleInterface* item = list->child(i);
    if (!item || !item->actionInterface())
      continue;
    ask(QStringLiteral("press ") + item->text(QAccessible::Name),
        [item] { item->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); });
  }
}

} // namespace

CommandRequests AskForEveryCommand(TMainForm& main) {
  CommandRequests result;
  const auto ask = [&](const QString& name, const std::function<void()>& request) {
    result.asked << name;
    const Trace before = Trace::Of(main);
    request();
    Settle();
    if (!(Trace::Of(main) == before))
      result.ran << name;
    // Whatever opened goes again, so that the next request starts alike.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && !before.windows.contains(window))
        window->hide();
    if (before.mainVisible && !main.isVisible())
      main.show();
  };

  // The main window's own menus (the other windows are its children too).
  QList<QMenu*> menus;
  for (QMenu* menu : main.findChildren<QMenu*>())
    if (menu->parentWidget() && menu->parentWidget()->window() == &main)
      menus << menu;
  PressAccessibleChildren(main.menuBar(), ask);
  for (QMenu* menu : menus)
    PressAccessibleChildren(menu, ask);
  for (QMenu* menu : menus)
    for (QAction* action : menu->actions())
      if (!action->objectName().isEmpty())
        ask(QStringLiteral("trigger ") + action->objectName(), [action] { action->trigger(); });
  // The tool bar (not the menu bar's own button for items that do not fit).
  for (QToolButton* button : main.findChildren<QToolButton*>())
    if (button->window() == &main && button->objectName().startsWith(QStringLiteral("SpeedButton")))
      ask(QStringLiteral("click ") + button->objectName(), [button] { button->click(); });
  return result;
}

} // namespace pellix::test
