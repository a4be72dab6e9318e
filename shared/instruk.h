#pragma once
// The task instructions "Íme a feladat", shown to the examined person once per
// run of the program before the first test at the computer. The text comes
// from help/h_instru.txt at every activation; every change of the box writes
// the whole text to help/instruk.txt, which the program does not read back.

#include "platform/ui/form.h"

#include <functional>
#include <string>

class QPlainTextEdit;
class QPushButton;

class TInstrukForm : public pellix::ui::Form {
  Q_OBJECT
public:
  // programFolder: the installation folder with its trailing "/" (read at
  // each activation); markShown: sets the answer window's InstructionsShown;
  // showCurrentItem: the answer window's ShowCurrentItem, run when this
  // window closes.
  TInstrukForm(const std::string& programFolder, std::function<void()> markShown,
               std::function<void()> showCurrentItem, QWidget* parent = nullptr);

protected:
  void FormShow() override;
  void FormActivate() override;
  void FormClose() override;

private:
  void LoadText();
  void Memo1Change();
  void BitBtn1Click();

  const std::string& programFolder_;
  std::function<void()> markShown_;
  std::function<void()> showCurrentItem_;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
};
