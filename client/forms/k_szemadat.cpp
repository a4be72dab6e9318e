/*
 * Builds the personal-data dialog and keeps it in step with the session's examination record. The
 * constructor sets default values, and FormActivate copies the record into the controls. The name,
 * the sex and the age are written back as they change, which "mégse" does not undo. FormCloseQuery
 * copies every field unless AbortFlag is set, sends the new window caption, and refuses to close
 * while the code is not accepted, requesting the warning window instead. Help and the warning are
 * requested by signals that the window wiring connects.
 */
#include "client/forms/k_szemadat.h"

#include "client/model/client_session.h"
#include "client/model/new_examination.h"
#include "platform/ui/error_box.h"
#include "platform/ui/qstring_conversion.h"
#include "platform/ui/spin_edit.h"
#include "shared/model/main_caption.h"
#include "shared/model/personal_fields.h"
#include "shared/personal_data_boxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace pellix::client {
namespace {

// Eight characters, as the warning window's text says.
constexpr int kCodeLength = 8;
// Schooling level 8, which is list index 7.
constexpr int kSchoolingAtCreation = 8;

} // namespace

TSzemAd::TSzemAd(ClientSession& session, QWidget* parent) : Form(parent), session_(session) {
  setObjectName(QStringLiteral("SzemAd"));
  setWindowTitle(QStringLiteral("Pellix személyi adatok"));
  SetCloseBox(false);
  SetEscCloses(false);
  BuildControls();

  // FormCreate.
  session_.Exam.IsMale = true;
  session_.Exam.Age = 30;
  ComboBox3->setCurrentIndex(kSchoolingAtCreation - 1);
}

void TSzemAd::BuildControls() {
  QGroupBox* nameBox = MakeNameBox(QStringLiteral("A Vsz. neve"), this, Edit2);

  auto* codeBox = new QGroupBox(QStringLiteral("a vizsgálat kódja"), this);
  Edit1 = new QLineEdit(codeBox);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // Typing stops at eight characters, so a longer code cannot be entered here.
  Edit1->setMaxLength(kCodeLength);
  (new QHBoxLayout(codeBox))->addWidget(Edit1);

  QGroupBox* sexBox = MakeSexBox(QStringLiteral("Neme"), this, RadioButton1, RadioButton2);
  QGroupBox* ageBox = MakeAgeBox(QStringLiteral("életkora (12 - 99 év)"), this, SpinEdit1);
  QGroupBox* schoolBox = MakeSchoolingBox(this, ComboBox3, Label1);
  // The list also takes a typed text, which selects no item.
  ComboBox3->setEditable(true);
  ComboBox3->setInsertPolicy(QComboBox::NoInsert);
  QHBoxLayout* buttons = MakeDialogButtons(this, BitBtn7, BitBtn3, BitBtn1);

  auto* grid = new QGridLayout(this);
  grid->addWidget(nameBox, 0, 0);
  grid->addWidget(codeBox, 0, 1);
  grid->addWidget(sexBox, 1, 0);
  grid->addWidget(ageBox, 1, 1);
  grid->addWidget(schoolBox, 2, 0, 1, 2);
  grid->addLayout(buttons, 3, 0, 1, 2);
  grid->setColumnMinimumWidth(0, 220);
  grid->setColumnMinimumWidth(1, 220);

  using ui::Guard;
  connect(Edit2, &QLineEdit::textChanged, this, Guard([this] { Edit2Change(); }));
  ConnectSexButtons(
      *RadioButton1, *RadioButton2, [this] { RadioButton1Click(); }, [this] { RadioButton2Click(); });
  SpinEdit1->onExit = [this] { SpinEdit1Exit(); };
  connect(ComboBox3, &QComboBox::currentIndexChanged, this, Guard([this] { ComboBox3Change(); }));
  connect(ComboBox3, &QComboBox::editTextChanged, this, Guard([this] { ComboBox3Change(); }));
  connect(BitBtn1, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));
  connect(BitBtn7, &QPushButton::clicked, this, Guard([this] { BitBtn7Click(); }));
  connect(BitBtn3, &QPushButton::clicked, this, Guard([this] { BitBtn3Click(); }));
}

// Returns the 1-based schooling level. It returns 0 when no item is selected or the typed text
// differs from the selected item. Index 2 with matching text gives 3, while a typed "abc" gives 0.
int TSzemAd::SelectedSchooling() const {
  const int index = ComboBox3->currentIndex();
  if (index < 0 || ComboBox3->itemText(index) != ComboBox3->currentText())
    return 0;
  return index + 1;
}

void TSzemAd::FormActivate() {
  // Cleared on every activation, so an earlier "mégse" does not carry over.
  session_.AbortFlag = false;
  const Examination& exam = session_.Exam;
  Edit1->setText(ui::ToQString(exam.ExamCode));
  Edit2->setText(ui::ToQString(exam.ExamineeName));
  SpinEdit1->SetValue(exam.Age);
  {
    // Signals are blocked while the stored level is selected, and the caption label is refreshed
    // once, below. A level outside 1 to kSchoolingCount, such as 0, selects nothing (index -1).
    const QSignalBlocker quiet(ComboBox3);
    const int schooling = exam.Schooling;
    ComboBox3->setCurrentIndex(schooling >= 1 && schooling <= kSchoolingCount ? schooling - 1 : -1);
  }
  (exam.IsMale ? RadioButton1 : RadioButton2)->setChecked(true);
  ComboBox3Change();
  Edit1->setFocus();
}

void TSzemAd::Edit2Change() { session_.Exam.ExamineeName = Edit2->text().toStdString(); }

void TSzemAd::RadioButton1Click() { session_.Exam.IsMale = true; }

void TSzemAd::RadioButton2Click() { session_.Exam.IsMale = false; }

void TSzemAd::SpinEdit1Exit() {
  // A text that is no whole number raises the conversion error here; the
  // field keeps its text and the age its value.
  const int age = AgeOnLeavingField(SpinEdit1->text().toStdString());
  // The field is rewritten only when its text is not already the decimal form of the age returned.
  if (SpinEdit1->text() != QString::number(age))
    SpinEdit1->SetValue(age);
  session_.Exam.Age = static_cast<std::uint8_t>(age);
}

// The caption index is 0-based, so it is -1 when no level is selected.
void TSzemAd::ComboBox3Change() { Label1->setText(ui::ToQString(SchoolingCaption(SelectedSchooling() - 1))); }

void TSzemAd::BitBtn1Click() {
  // "kész" clears AbortFlag, so FormCloseQuery takes the fields over.
  session_.AbortFlag = false;
  CloseForm();
}

void TSzemAd::BitBtn7Click() {
  // Setting AbortFlag makes FormCloseQuery keep the record as it is.
  session_.AbortFlag = true;
  CloseForm();
}

void TSzemAd::BitBtn3Click() {
  // Both help files are resolved against the session's path. The first is the help text, the
  // second the user's notes.
  emit helpRequested(session_.Path("help/szemad.txt"), session_.Path("help/szemad2.txt"),
                     QStringLiteral("személyi adatok"));
}

void TSzemAd::FormCloseQuery(bool& canClose) {
  canClose = true;
  if (session_.AbortFlag)
    return; // "mégse": nothing more is taken over
  Examination& exam = session_.Exam;
  exam.ExamCode = Edit1->text().toStdString();
  exam.ExamineeName = Edit2->text().toStdString();
  // AgeForClosing reads the age field's text at closing, independently of SpinEdit1Exit.
  exam.Age = static_cast<std::uint8_t>(AgeForClosing(SpinEdit1->text().toStdString()));
  exam.IsMale = RadioButton1->isChecked();
  exam.Schooling = static_cast<std::uint8_t>(SelectedSchooling());
  // The caption is sent before the code check, so the title changes even when closing is refused.
  emit examCaptionChanged(ui::ToQString(ExamCaption(exam)));
  // The code becomes the record file's name: it must be there and name one file.
  if (CodeAccepted(exam.ExamCode))
    return;
  // The dialog stays open, and the warning is shown beside it.
  canClose = false;
  emit codeRequiredWarningRequested();
}

} // namespace pellix::client
