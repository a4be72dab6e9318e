#pragma once
// The scale-items viewer "Pellix skálaitem-ek" (TSkMutatForm): for each base
// scale the items its key counts when answered "igaz" and "nem igaz", the
// items that raised the raw score of the open examination, and for any item
// the scales it takes part in. Choosing an item makes it the current item of
// the answer window (through the session and currentItemChanged). A hidden
// collector, shown and hidden by the system-wide hot key Ctrl+Shift+F12,
// gathers item numbers from several scales; item lists go to the clipboard as
// text.
//
// The window is shown without waiting (ShowNonModal) by the main window's
// "mutasd a skálaitem-eket!" and the diagram window's "kérdéslisták"; a click
// on a base-scale bar of the diagram window chooses that scale here with
// ChooseScale, whether the window is shown or not. When an examination is
// scored or reset, the raw-score list and the shown item's answer follow it.

#include "platform/ui/form.h"
#include "workstation/model/model_events.h"
#include "workstation/model/scale_items.h"

#include <array>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace pellix {
struct Session;
namespace ui {
class GlobalHotKey;
class Shape;
} // namespace ui
} // namespace pellix

class TSkMutatForm : public pellix::ui::Form {
  Q_OBJECT
public:
  // FormCreate: top left corner of the screen, the item list "1" to "300",
  // the 42 key strings from skala.txt.
  explicit TSkMutatForm(pellix::Session& session, QWidget* parent = nullptr);

  // Lists the base scale 1..21 as its button does, and sets that button down.
  void ChooseScale(int scale);

signals:
  // The answer window's item lines go to their top and slide back.
  void itemLinesResetRequested();
  // Session::CurrentItem changed: the answer window shows that item.
  void currentItemChanged();

protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildScaleButtons();
  void BuildLists();
  void BuildCollector();
  void ConnectHandlers();

  // The buttons of one tool bar form a group that may be all up: pressing a
  // button sets it down and releases the others; pressing the one that is
  // down releases it.
  void PressInGroup(QToolButton* pressed, bool down);
  void ResetScaleButtonColors();
  // Shows item in Memo1 and its answer by the two markers.
  void ShowItemHere(int item);
  // The lists of the chosen scale and the shown item's markers take the
  // answers of the open examination.
  void ShowOpenExamination();
  void GoToItem(int item);

  void SpeedButton1Click(QToolButton* sender);
  void SpeedButton25Click(QToolButton* sender); // every derived-scale button
  void ListBox2Click(int row);
  void igenBoxClick(int row);
  void nemBoxClick(int row);
  void plusznypClick(int row);
  void ListBox3Click(int row);
  void gyjtbe1Click();
  void Button1Click();
  void krdseketavglapra1Click();
  void trldalistt1Click();
  void nyerspontotnvelkrdseksvlaszokavglapra1Click();
  void LMDGlobalHotKey1KeyDown();
  void SpeedButton1MouseMove(QToolButton* sender);
  void FormMouseMove();
  void ListMouseMove(QListWidget* list);

  pellix::Session& session_;
  pellix::ScaleKeyStrings keys_;
  pellix::ItemCollector collector_;
  QListWidget* CollectSource = nullptr;

  std::array<QToolButton*, pellix::kBaseScaleCount + 1> baseButtons_{}; // by tag 1..21
  std::vector<QToolButton*> derivedButtons_;                            // tags 22..36

  QListWidget* igenBox = nullptr;
  QListWidget* nemBox = nullptr;
  QListWidget* plusznyp = nullptr;
  QListWidget* ListBox2 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  pellix::ui::Shape* Shape1 = nullptr; // behind "igaz"
  pellix::ui::Shape* Shape4 = nullptr; // behind "nem igaz"
  QListWidget* ListBox3 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QFrame* Panel1 = nullptr;
  QPushButton* Button1 = nullptr; // "gyűjtsd!"
  QListWidget* gyujto = nullptr;
  QAction* gyjtbe1 = nullptr;
  QAction* nyerspontotnvelkrdseksvlaszokavglapra1 = nullptr;
  QAction* krdseketavglapra1 = nullptr;
  QAction* trldalistt1 = nullptr;
  pellix::ui::GlobalHotKey* LMDGlobalHotKey1 = nullptr;
  pellix::Subscription examinationScored_;
  pellix::Subscription examinationReset_;
};
