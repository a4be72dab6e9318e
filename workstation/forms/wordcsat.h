#pragma once
// "Pellix jkv. szerkesztése WORD-del": the hand-over to the word processor. It
// shows the examiner's instructions (help/h_word1.txt, loaded when shown and
// saved at every close), imitates the word processor's menu bar, whose
// "&Csatolások . . ." item shows the links imitation, and starts the word
// processor with the document template: "indulhat a WORD" puts the proposed
// document path on the clipboard, asks the desktop to open the template and
// closes the window. "bezár" ends the guide.

#include "platform/ui/form.h"
#include "workstation/model/guide.h"

#include <memory>

class QMenuBar;
namespace Ui {
class TWordCsatForm;
}
namespace pellix {
struct Session;
}

class TWordCsatForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TWordCsatForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TWordCsatForm() override;

signals:
  void linksRequested(); // "&Csatolások . . .": the links imitation, modal
  // "bezár" ended the guide (before the window closes).
  void guideMoved(const pellix::GuideMove& move);

protected:
  void FormShow() override;
  void FormClose() override;

private:
  void BuildMenu();
  void BitBtn1Click();
  void BitBtn2Click();

  pellix::Session& session_;
  std::unique_ptr<Ui::TWordCsatForm> ui_;
  QMenuBar* MainMenu1 = nullptr;
};
