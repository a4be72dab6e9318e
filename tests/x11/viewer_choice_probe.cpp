// Shows the scale-items viewer on the X server of $DISPLAY under a window
// manager, with every answer "igaz" and item 150 current, and drives it with
// real events: "Do" lists its items; a right click on the "+nyp." list and
// Esc, a right click on the "kérdések:" list, and Tab through every list move
// no item and choose no scale. Then the user's choices still count: a left
// click on the "kérdések:" list moves the item, Tab into the scales list
// chooses no scale, and Down in the "+nyp." list chooses its first row. Exits
// 0 when every step came, 1 when one did not (it is named).

#include "platform/ui/application.h"
#include "tests/support/temp_folder.h"
#include "tests/x11/x_driver.h"
#include "workstation/forms/skmutat.h"
#include "workstation/model/session.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include <string>

namespace {

using namespace pellix::xtest;

bool FocusOn(const QWidget* widget) { return QApplication::focusWidget() == widget; }

} // namespace

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  pellix::test::TempFolder program;
  program.CopyFrom(PELLIX_SOURCE_DATA_DIR "/pellix");
  pellix::Session session;
  session.ProgramFolder = program.path();
  for (int item = 1; item <= pellix::kItemCount; ++item)
    session.Exam.Answers[static_cast<std::size_t>(item)] = pellix::kTrue;
  session.CurrentItem = 150;

  TSkMutatForm viewer(session);
  int moves = 0;
  QObject::connect(&viewer, &TSkMutatForm::currentItemChanged, [&moves] { ++moves; });
  viewer.ShowNonModal();
  auto* igenBox = viewer.findChild<QListWidget*>(QStringLiteral("igenBox"));
  auto* plusznyp = viewer.findChild<QListWidget*>(QStringLiteral("plusznyp"));
  auto* items = viewer.findChild<QListWidget*>(QStringLiteral("ListBox2"));
  auto* scales = viewer.findChild<QListWidget*>(QStringLiteral("ListBox3"));
  auto unmoved = [&] { return moves == 0 && session.CurrentItem == 150; };
  auto scaleDo = [igenBox] { return igenBox->count() > 0 && igenBox->item(0)->text() == "Do - igaz"; };
  int chosen = 0;

  Script script;
  script
      .Then(
          "the viewer shows", [] { return ActiveIs("SkMutatForm"); },
          [&] { Click(*viewer.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))); })
      .Then(
          "Do lists its items; a right click on +nyp.", [&] { return plusznyp->count() > 0; },
          [&] { Click(*plusznyp, 3); })
      .Then(
          "the list's menu opens; Esc",
          [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, [] { Key("Escape"); })
      .Then(
          "the menu closes, the list has the focus", [&] { return !QApplication::activePopupWidget(); },
          [] {})
      .Expect("the right click and Esc moved no item", unmoved)
      .Then(
          "a right click on kérdések:", [] { return true; }, [&] { Click(*items, 3); })
      .Expect("the right click moved no item", unmoved)
      .Until(
          "Tab goes round the window to the first list", [&] { return FocusOn(igenBox); }, [] { Key("Tab"); })
      .Until(
          "and on to +nyp. again", [&] { return FocusOn(plusznyp); }, [] { Key("Tab"); })
      .Expect("Tab moved no item and chose no scale", [&] { return unmoved() && scaleDo(); })
      .Then(
          "a left click on kérdések: chooses an item", [] { return true; },
          [&] {
            chosen = items->row(items->itemAt(items->viewport()->rect().center())) + 1;
            ClickAt(*items->viewport(), items->viewport()->rect().center());
          })
      .Expect("the clicked item is current", [&] { return moves == 1 && session.CurrentItem == chosen; })
      .Until(
          "Tab into the scales list of the item", [&] { return FocusOn(scales) && scales->count() > 0; },
          [] { Key("Tab"); })
      .Expect("Tab chose no scale", [&] { return scaleDo() && moves == 1; })
      .Until(
          "Tab into +nyp.", [&] { return FocusOn(plusznyp); }, [] { Key("Tab"); })
      .Then(
          "Down", [] { return true; }, [] { Key("Down"); })
      .Expect("Down chose the first row of +nyp.", [&] {
        return moves == 2 && std::to_string(session.CurrentItem) == plusznyp->item(0)->text().toStdString();
      });
  script.Start();
  return app.exec();
}
