#pragma once
// The client program's main window: the tool strip of "új Pellix", "szem.
// adat" and "vizsg.", a picture below it, the four menus and the pop-up of
// the three test modes. A menu item, its tool button and its pop-up item run
// one handler. The windows it opens are asked for with the signals below,
// which the wiring in k_forms.cpp connects.

#include <QMainWindow>

#include <functional>

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QToolButton;

namespace pellix {
class AnswerEntryStart;
enum class StepPastUnsavedAnswers;
} // namespace pellix

namespace pellix::client {

struct ClientSession;

class TMainForm : public QMainWindow {
  Q_OBJECT
public:
  // The creation handler: normal bounds left 1, top 1, 416 x 82 (the window
  // opens maximised).
  explicit TMainForm(ClientSession& session, QWidget* parent = nullptr);

  // The caption the personal-data dialog's "kész" sets.
  void SetExamCaption(const QString& caption);
  // Shown again when the answer window closes (hidden during a test at the
  // computer).
  void ShowAgain();
  // The three test commands' requests for the background, post-test and
  // answer windows.
  AnswerEntryStart& AnswerEntry() const { return *answerEntry_; }
  // Writes the record of the open examination (the answer window's save) and
  // returns whether it was written; the wiring sets it. While the answers
  // are unsaved, quitting, "új Pellix" and the tests ask first, and offer it.
  void SetAnswerSaver(std::function<bool()> save) { saveAnswers_ = std::move(save); }

signals:
  // The new-examination reset emptied the answers: the answer list shows them.
  void examinationReset();
  void personalDataRequested(); // modal
  void mailWindowRequested();   // modal
  void aboutRequested();        // modal

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildToolStrip(QWidget* central);
  void BuildMenus();
  QToolButton* AddSpeedButton(const char* name, const QString& caption, const QString& hint);
  QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});
  void Connect(QAction* item, void (TMainForm::*handler)());
  // Whether step may go on: at once while no answers are unsaved.
  bool MayStepPast(StepPastUnsavedAnswers step);

  void SpeedButton1Click(); // "új Pellix"
  void SpeedButton2Click(); // "szem. adat"
  void SpeedButton3Click(); // "vizsg.": the pop-up of the test modes
  void megyit1Click();
  void kilp1Click();
  void VSZagpeltt1Click();
  void vizsglatfzetbl1Click();
  void utteszt1Click();
  void jkvmegkldsefeldolgozsra1Click();
  void aprogramnvjegye1Click();

  ClientSession& session_;
  AnswerEntryStart* answerEntry_ = nullptr;
  std::function<bool()> saveAnswers_;

  QWidget* Panel1 = nullptr; // the tool strip
  QButtonGroup* toolGroup_ = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QLabel* Image1 = nullptr;
  QMenu* PopupMenu2 = nullptr;
};

} // namespace pellix::client
