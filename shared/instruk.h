#pragma once
// The task instructions "Íme a feladat", shown to the examined person once per
// run of the program before the first test at the computer. The two programs
// keep the text differently (TextFiles): the examiner program shows
// help/h_instru.txt at every activation, and every change of the box writes
// the whole text to help/instruk.txt, which it does not read back; the client
// shows help/instruk.txt and saves an edited text back into it at the close.

#include "platform/ui/form.h"

#include <functional>
#include <string>

class QPlainTextEdit;
class QPushButton;

class TInstrukForm : public pellix::ui::Form {
  Q_OBJECT
public:
  enum class TextFiles {
    // help/h_instru.txt shown; every change written to help/instruk.txt.
    ShippedTextEditsAside,
    // help/instruk.txt shown (an empty box when it cannot be read) and, when
    // edited, saved back when the window closes; a failed save keeps the
    // window open.
    EditedInPlace,
  };

  // programFolder: the installation folder with its trailing "/" (read at
  // each activation); markShown: sets the answer window's InstructionsShown;
  // showCurrentItem: the answer window's ShowCurrentItem, run when this
  // window closes. The first form is the examiner program's.
  TInstrukForm(const std::string& programFolder, std::function<void()> markShown,
               std::function<void()> showCurrentItem, QWidget* parent = nullptr);
  TInstrukForm(const std::string& programFolder, TextFiles textFiles, std::function<void()> markShown,
               std::function<void()> showCurrentItem, QWidget* parent = nullptr);

protected:
  void FormShow() override;
  void FormActivate() override;
  void FormClose() override;

private:
  void LoadText();
  void Memo1Change();
  void BitBtn1Click();

  std::string ShownFile() const;

  const std::string& programFolder_;
  TextFiles textFiles_;
  std::function<void()> markShown_;
  std::function<void()> showCurrentItem_;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
};
