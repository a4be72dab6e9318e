/*
 * Builds the personal-data dialog's widgets, connects them to the handlers, and moves values
 * between the widgets and session_.Exam. While the dialog is open, name, sex and age are written
 * to the examination as they change, and the schooling label follows the list's index or typed
 * text. FormActivate loads every widget from the examination and clears AbortFlag. FormCloseQuery
 * then either lets "mégse" close with nothing further taken, or takes every field over, emits the
 * new caption, and keeps the dialog open until the code is accepted.
 */
#include "client/forms/szemadat.h"

#include "client/model/client_session.h"
#include "client/model/new_examination.h"
#include "platform/ui/error_box.h"
#include "platform/ui/qstring_conversion.h"
#include "platform/ui/spin_edit.h"
#include "shared/model/main_caption.h"
#include "shared/model/personal_fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace pellix::client {
namespace {

// The code field takes at most eight characters, and QLineEdit cuts longer input or pastes.
constexpr int kCodeLength = 8;
// This is a 1-based position, so it is set as list index 7.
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
  // The spin edit and the male button are set to the same values in BuildControls, so widgets and
  // session agree from the start.
  session_.Exam.Age = 30;
  // The connections already exist at this point, so the index change runs ComboBox3Change and
  // fills Label1.
  ComboBox3->setCurrentIndex(kSchoolingAtCreation - 1);
}

void TSzemAd::BuildControls() {
  auto* nameBox = new QGroupBox(QStringLiteral("A Vsz. neve"), this);
  Edit2 = new QLineEdit(nameBox);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  (new QHBoxLayout(nameBox))->addWidget(Edit2);

  auto* codeBox = new QGroupBox(QStringLiteral("a vizsgálat kódja"), this);
  Edit1 = new QLineEdit(codeBox);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(kCodeLength);
  (new QHBoxLayout(codeBox))->addWidget(Edit1);

  auto* sexBox = new QGroupBox(QStringLiteral("Neme"), this);
  RadioButton1 = new QRadioButton(QStringLiteral("férfi"), sexBox);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(QStringLiteral("nő"), sexBox);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  // Checked before any connection is made, so no handler runs for this default.
  RadioButton1->setChecked(true);
  auto* sexLayout = new QHBoxLayout(sexBox);
  sexLayout->addWidget(RadioButton1);
  sexLayout->addWidget(RadioButton2);

  auto* ageBox = new QGroupBox(QStringLiteral("életkora (12 - 99 év)"), this);
  SpinEdit1 = new ui::SpinEdit(ageBox);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->SetRange(kMinAge, kMaxAge);
  SpinEdit1->SetValue(30);
  auto* ageLayout = new QHBoxLayout(ageBox);
  ageLayout->addWidget(SpinEdit1);
  ageLayout->addWidget(new QLabel(QStringLiteral("év"), ageBox));
  ageLayout->addStretch();

  auto* schoolBox = new QGroupBox(QStringLiteral("A VSZ. iskolázottsága"), this);
  ComboBox3 = new QComboBox(schoolBox);
  ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
  // The list is editable so that text can be typed. NoInsert keeps typed text out of the list,
  // which is what lets SelectedSchooling recognise typed text and return 0.
  ComboBox3->setEditable(true);
  ComboBox3->setInsertPolicy(QComboBox::NoInsert);
  for (const char* label : SchoolingLabels())
    ComboBox3->addItem(QString::fromUtf8(label));
  Label1 = new QLabel(schoolBox);
  Label1->setObjectName(QStringLiteral("Label1"));
  auto* schoolLayout = new QVBoxLayout(schoolBox);
  schoolLayout->addWidget(ComboBox3);
  schoolLayout->addWidget(Label1);

  BitBtn7 = new QPushButton(QStringLiteral("mégse"), this);
  BitBtn7->setObjectName(QStringLiteral("BitBtn7"));
  BitBtn3 = new QPushButton(QStringLiteral("súgó"), this);
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  BitBtn1 = new QPushButton(QStringLiteral("kész"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  QFont bold = BitBtn1->font();
  bold.setBold(true);
  BitBtn1->setFont(bold);
  // With autoDefault off, no button becomes a default that Enter in a field would press.
  for (QPushButton* button : {BitBtn7, BitBtn3, BitBtn1})
    button->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn7);
  buttons->addWidget(BitBtn3);
  buttons->addStretch();
  buttons->addWidget(BitBtn1);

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
  // toggled fires for both buttons on each change; only the button turned on runs its handler, so
  // IsMale is written once per change.
  connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
    if (on)
      ui::RunGuarded([this] { RadioButton1Click(); });
  });
  connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
    if (on)
      ui::RunGuarded([this] { RadioButton2Click(); });
  });
  // The age is taken only when the field is left, through the spin edit's onExit hook, not at each
  // keystroke.
  SpinEdit1->onExit = [this] { SpinEdit1Exit(); };
  connect(ComboBox3, &QComboBox::currentIndexChanged, this, Guard([this] { ComboBox3Change(); }));
  // Both a picked item and typed text refresh the label.
  connect(ComboBox3, &QComboBox::editTextChanged, this, Guard([this] { ComboBox3Change(); }));
  connect(BitBtn1, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));
  connect(BitBtn7, &QPushButton::clicked, this, Guard([this] { BitBtn7Click(); }));
  connect(BitBtn3, &QPushButton::clicked, this, Guard([this] { BitBtn3Click(); }));
}

int TSzemAd::SelectedSchooling() const {
  const int index = ComboBox3->currentIndex();
  // currentIndex keeps the last item while other text is typed. For example, index 7 with the text
  // "xyz" gives 0 because the item's text differs.
  if (index < 0 || ComboBox3->itemText(index) != ComboBox3->currentText())
    return 0;
  // Index 7 gives position 8.
  return index + 1;
}

void TSzemAd::FormActivate() {
  // Clearing the flag means that an earlier "mégse" cannot let the next close skip its checks.
  session_.AbortFlag = false;
  const Examination& exam = session_.Exam;
  Edit1->setText(ui::ToQString(exam.ExamCode));
  // setText emits textChanged, so Edit2Change writes the same name back to the examination.
  Edit2->setText(ui::ToQString(exam.ExamineeName));
  SpinEdit1->SetValue(exam.Age);
  {
    // Signals are blocked and the label is set once by the call below, which also runs when the
    // index did not change and no signal would have fired.
    const QSignalBlocker quiet(ComboBox3);
    const int schooling = exam.Schooling;
    // Schooling 0, as at start-up, or any value outside 1..kSchoolingCount selects no item.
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
  // The field is reset only when its text differs from the age's plain decimal form.
  if (SpinEdit1->text() != QString::number(age))
    SpinEdit1->SetValue(age);
  session_.Exam.Age = static_cast<std::uint8_t>(age);
}

void TSzemAd::ComboBox3Change() { Label1->setText(ui::ToQString(SchoolingCaption(SelectedSchooling() - 1))); }

void TSzemAd::BitBtn1Click() {
  // With the flag cleared, FormCloseQuery runs its take-over and code check.
  session_.AbortFlag = false;
  CloseForm();
}

void TSzemAd::BitBtn7Click() {
  // With the flag set, FormCloseQuery returns at once and allows the close.
  session_.AbortFlag = true;
  CloseForm();
}

void TSzemAd::BitBtn3Click() {
  // Both help files are resolved below the installation folder through session_.Path.
  emit helpRequested(session_.Path("help/szemad.txt"), session_.Path("help/szemad2.txt"),
                     QStringLiteral("személyi adatok"));
}

void TSzemAd::FormCloseQuery(bool& canClose) {
  canClose = true;
  if (session_.AbortFlag)
    return; // "mégse": nothing more is taken over
  Examination& exam = session_.Exam;
  // Every field is taken again here, even those already taken live: the age goes through
  // AgeForClosing, the sex comes from the checked button, and typed schooling text gives 0.
  exam.ExamCode = Edit1->text().toStdString();
  exam.ExamineeName = Edit2->text().toStdString();
  exam.Age = static_cast<std::uint8_t>(AgeForClosing(SpinEdit1->text().toStdString()));
  exam.IsMale = RadioButton1->isChecked();
  exam.Schooling = static_cast<std::uint8_t>(SelectedSchooling());
  // The caption is emitted before the code check, so the main window's caption changes even when
  // the close is refused.
  emit examCaptionChanged(ui::ToQString(ExamCaption(exam)));
  // The code becomes the record file's name: it must be there and name one file.
  if (CodeAccepted(exam.ExamCode))
    return;
  // The examination already holds the taken-over values, so a later "mégse" keeps them.
  canClose = false;
  emit codeRequiredWarningRequested();
}

} // namespace pellix::client
