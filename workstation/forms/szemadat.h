#pragma once
// The personal-data dialog "Pellix személyi adatok": code, name, sex, age,
// schooling, examination date and examiner of the open examination. It guards
// the code (upper case, allowed characters, a mark while the code names a
// record of the archive), and its closing stores the fields, writes
// aktualis/szemad.txt, moves the guide on and, when the examination has
// answers and a field changed, rewrites the record. The windows it opens are
// asked for with the signals below, which the wiring in forms.cpp connects.

#include "platform/ui/form.h"
#include "workstation/model/guide.h"
#include "workstation/model/personal_data.h"

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace pellix {
struct Session;
namespace ui {
class Shape;
class ShownTimer;
class SpinEdit;
} // namespace ui
} // namespace pellix

class TSzemAd : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TSzemAd(pellix::Session& session, QWidget* parent = nullptr);

  // The dialog's flags.
  const pellix::PersonalDataFlags& Flags() const { return flags_; }

  // The code field; setting it runs the code check when the text changes.
  QString CodeText() const;
  void SetCodeText(const QString& text);
  // The date field; setting it counts as a change of the field.
  void SetDateText(const QString& text);

signals:
  void datePickerRequested();                  // modal; it answers with SetDateText
  void examinerListRequested();                // modal
  void helpRequested(const std::string& path); // modal
  // The code-required warning, modal, beside this dialog.
  void codeRequiredWarningRequested();
  // The overwrite warning, modal, showing code; it answers with SetCodeText.
  void overwriteWarningRequested(const QString& code);
  // Every close, before the fields are stored.
  void closing();
  // The close moved the guide; the main window shows the move.
  void guideMoved(const pellix::GuideMove& move);
  // A close with an examination code, once aktualis/szemad.txt is written.
  void closedWithCode();
  // The diagram window, modal, after a close that rewrote the record.
  void diagramsRequested();

protected:
  void FormShow() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose() override;

private:
  void BuildControls();

  void Edit1Change();
  void Edit2Change();
  void RadioButton1Click();
  void RadioButton2Click();
  void SpinEdit1Change();
  void SpinEdit1Exit();
  void ComboBox3Change();
  void Edit3Change();
  void Edit3Click();
  void Edit3DblClick();
  void ComboBox1Change();
  void ComboBox1DropDown();
  void SpeedButton3Click();
  void BitBtn3Click();
  void BitBtn1Click();
  void Timer1Timer();

  // What closing does after the fields are stored: the guide, the
  // current-work file, the record.
  void FinishClosing();
  void ShowDatePicker();

  pellix::Session& session_;
  pellix::PersonalDataFlags flags_;

  pellix::ui::Shape* Shape99 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  pellix::ui::SpinEdit* SpinEdit1 = nullptr;
  QComboBox* ComboBox3 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QPushButton* BitBtn7 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  pellix::ui::ShownTimer* Timer1 = nullptr;
};
