#pragma once
// The client's personal-data dialog "Pellix személyi adatok": code, name,
// sex, age and schooling of the examined person. The name is taken at every
// change, the sex at every click and the age when its field is left; the
// close by "kész" takes all fields over and demands a code that can name the
// record file, "mégse" closes without that. The windows it opens are asked
// for with the signals below, which the wiring in k_forms.cpp connects.

#include "platform/ui/form.h"

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pellix::ui {
class SpinEdit;
}

namespace pellix::client {

struct ClientSession;

class TSzemAd : public ui::Form {
  Q_OBJECT
public:
  // FormCreate: male, age 30, the schooling list on "általános isk. 8.".
  explicit TSzemAd(ClientSession& session, QWidget* parent = nullptr);

signals:
  // "kész" took the fields over: the main window's caption for them.
  void examCaptionChanged(const QString& caption);
  // The help window, modal, with its help text, the user's notes and its title.
  void helpRequested(const std::string& helpTextFile, const std::string& helpNotesFile,
                     const QString& helpTitle);
  // The code-required warning, modal, placed beside this dialog.
  void codeRequiredWarningRequested();

protected:
  void FormActivate() override;
  void FormCloseQuery(bool& canClose) override;

private:
  void BuildControls();
  // The schooling's position (1 to 21), 0 when no item is selected or a text
  // was typed into the list.
  int SelectedSchooling() const;

  void Edit2Change();
  void RadioButton1Click();
  void RadioButton2Click();
  void SpinEdit1Exit();
  void ComboBox3Change();
  void BitBtn1Click();
  void BitBtn7Click();
  void BitBtn3Click();

  ClientSession& session_;

  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  ui::SpinEdit* SpinEdit1 = nullptr;
  QComboBox* ComboBox3 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* BitBtn7 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn1 = nullptr;
};

} // namespace pellix::client
