#pragma once
// The answer window of both programs (TBevitelForm): one item at a time, the
// answer buttons "igaz", "nem igaz" and "ESC", "következő" and "előző", the
// answer markers, the keys (arrows and Esc, one action per key press), the
// browse list of all answers, the finish button, and the slide of the item
// lines. Each program derives its own window from this one and decides how
// the window is left and where its companion windows are.
//
// Examinee mode (BookletMode false): the examined person answers; the
// examiner's controls are hidden and the task instructions come once per run.
// Booklet mode: the examiner copies a paper answer sheet or runs the post-test.

#include "platform/ui/form.h"
#include "shared/model/answer_keys.h"
#include "shared/model/answer_session.h"
#include "shared/model/item_layout.h"

#include <QElapsedTimer>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QListWidget;
class QToolButton;

namespace pellix {
namespace ui {
class Shape;
class ShownTimer;
} // namespace ui

class AnswerWindow : public ui::Form {
  Q_OBJECT
public:
  struct Options {
    bool beeps = true;              // the beep at every 30th item
    QString finishCaption;          // the finish button's text
    bool helpHintClickable = false; // a click on "Súgó (F1)" shows the key help, as F1 does
  };

  // FormCreate: InstructionsShown off, item 1 on screen, all 300 answers 3.
  AnswerWindow(AnswerArray& answers, int& currentItem, const bool& bookletMode, Options options,
               QWidget* parent = nullptr);

  // Refreshes the window (visible or not) and the post-test window for the
  // item on screen; at an answered item 300 in examinee mode, while the
  // window is visible, shows the end-of-test notice.
  void ShowCurrentItem();
  // Breaks an item text into the three line labels and places them.
  void LayoutItemText(const QString& text);
  // Puts the three line labels at top 60; the slide brings them down.
  void ResetItemLabelTops();
  // Rebuilds the answer list from the answers ("N: c" a row).
  void RebuildAnswerList();

  // The task instructions have been shown in this run of the program.
  bool InstructionsShown() const { return instructionsShown_; }
  void MarkInstructionsShown() { instructionsShown_ = true; }

  bool Browsing() const { return browsing_; }
  AnswerSession Answers() const { return session_; }

protected:
  // What the program around the window provides.
  virtual void ShowInstructions() = 0;    // modally; calls ShowCurrentItem when it closes
  virtual void ShowKeyHelp() = 0;         // modally
  virtual void ShowEndOfTestNotice() = 0; // modally
  virtual void RefreshPostTest() = 0;
  // Shift+Q: asks the window to close.
  virtual void ShiftQPressed() { CloseForm(); }
  // "kész, befejeztem": leaves the browse state, then asks the window to close.
  virtual void SpeedButton8Click();

  void FormActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  bool BookletMode() const { return bookletMode_; }
  QLabel* HelpHintLabel() const { return Label4; }

private:
  void BuildControls(const QString& finishCaption);
  void ApplyItemLines();
  // The slide goes on while the window is hidden, without a timer: the ticks
  // it would have made are made when the window is shown again.
  void NoteHiddenSlide();
  void RecordAnswer(AnswerCode code, QAbstractButton* button);
  void SetEntryButtonsEnabled(bool enabled);
  void EnterEntryState();
  // "Képtelen vagyok eldönteni", "ESC", "kész, befejeztem", the answer list,
  // "böngészés" and "bevitel": shown in booklet mode only.
  std::array<QWidget*, 6> ExaminersControls() const;

  // The arrows and Esc, each with its released flag and the button it presses.
  struct KeyBinding {
    int key;
    AnswerKey answerKey;
    QToolButton* button;
    void (AnswerWindow::*click)();
  };
  std::array<KeyBinding, kAnswerKeyCount> KeyBindings() const;

  // Keys: true when the key is one of the window's own and was used.
  bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
  void FormKeyUp(int key);
  // Sees the releases that go to the program's other windows.
  class ReleaseWatch;

  void SpeedButton1Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton6Click();
  void SpeedButton7Click();
  void Memo2Click(int row);
  void Timer1Timer();

  AnswerSession session_;
  const bool& bookletMode_;
  Options options_;
  bool instructionsShown_ = false;
  bool browsing_ = false;
  KeyReleasedFlags keys_;
  ItemLines itemLines_;
  QElapsedTimer hiddenSlide_; // since the hidden window's lines would have slid

  QFrame* Shape5 = nullptr;                          // the item box
  std::array<QLabel*, kItemLineCount> itemLabels_{}; // Label1, Label2, Label3
  QToolButton* SpeedButton1 = nullptr;               // "igaz"
  QToolButton* SpeedButton4 = nullptr;               // "nem igaz"
  QToolButton* SpeedButton5 = nullptr;               // "ESC"
  QLabel* Label5 = nullptr;                          // "Képtelen vagyok eldönteni"
  QToolButton* SpeedButton2 = nullptr;               // "következő"
  QToolButton* SpeedButton3 = nullptr;               // "előző"
  ui::Shape* Shape1 = nullptr;                       // behind "igaz"
  ui::Shape* Shape4 = nullptr;                       // behind "nem igaz"
  QToolButton* SpeedButton8 = nullptr;               // "kész, befejeztem"
  QListWidget* Memo2 = nullptr;                      // the answer list
  QToolButton* SpeedButton6 = nullptr;               // "böngészés"
  QToolButton* SpeedButton7 = nullptr;               // "bevitel"
  QButtonGroup* browseGroup_ = nullptr;
  QLabel* Label4 = nullptr;         // "Súgó (F1)"
  ui::ShownTimer* Timer1 = nullptr; // the slide, while the window is shown and a line slides
};

} // namespace pellix
