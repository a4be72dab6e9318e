#include "workstation/forms/szemadat.h"

#include "core/examination.h"
#include "platform/ui/error_box.h"
#include "platform/ui/qstring_conversion.h"
#include "platform/ui/services.h"
#include "platform/ui/shape.h"
#include "platform/ui/shown_timer.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/upper_case_validator.h"
#include "shared/personal_data_boxes.h"
#include "workstation/model/examiner_list.h"
#include "workstation/model/guide.h"
#include "workstation/model/record_file.h"
#include "workstation/model/session.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <functional>

using pellix::ui::Guard;
using pellix::ui::RunGuarded;
using pellix::ui::ToQString;

namespace {

// An edit field that reports clicks and double-clicks.
class ClickEdit : public QLineEdit {
public:
  using QLineEdit::QLineEdit;
  std::function<void()> onClick;
  std::function<void()> onDoubleClick;

protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && onClick && rect().contains(event->position().toPoint()))
      RunGuarded(onClick);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && onDoubleClick)
      RunGuarded(onDoubleClick);
  }
};

// A combo box that reports each opening of its list before it opens.
class DropDownComboBox : public QComboBox {
public:
  using QComboBox::QComboBox;
  std::function<void()> onDropDown;

  void showPopup() override {
    if (onDropDown)
      RunGuarded(onDropDown);
    QComboBox::showPopup();
  }
};

} // namespace

TSzemAd::TSzemAd(pellix::Session& session, QWidget* parent) : Form(parent), session_(session) {
  setObjectName(QStringLiteral("SzemAd"));
  setWindowTitle(QStringLiteral("Pellix személyi adatok"));
  SetCloseBox(false);
  SetCentredOnScreen(true);
  BuildControls();

  // FormCreate: the examination of a new program run is male and 30 years
  // old, and no record list is being exported.
  session_.ListExportActive = false;
  session_.Exam.IsMale = true;
  session_.Exam.Age = 30;
  ComboBox3->setCurrentIndex(7);
  Label1->setText(ToQString(pellix::SchoolingCaption(7)));
  RunGuarded([this] {
    if (const auto names = pellix::ReadExaminerList(session_)) {
      for (const auto& name : *names)
        ComboBox1->addItem(ToQString(name));
      ComboBox1->setEditText(QString());
    }
  });

  // The mark blinks while the dialog is shown and a flag asks for it; one
  // tick more hides it.
  Timer1 = new pellix::ui::ShownTimer(*this, "Timer1", 100, [this] {
    return flags_.CodeExists || flags_.CodeWarningShown || !Shape99->isHidden();
  });
  connect(Timer1, &QTimer::timeout, this, Guard([this] { Timer1Timer(); }));
}

void TSzemAd::BuildControls() {
  auto* codeBox = new QGroupBox(QStringLiteral("a VSZ. kódja"), this);
  Shape99 = new pellix::ui::Shape(codeBox);
  Shape99->setObjectName(QStringLiteral("Shape99"));
  Shape99->setFixedSize(14, 14);
  Shape99->hide();
  Edit1 = new QLineEdit(codeBox);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setValidator(new pellix::ui::UpperCaseValidator(Edit1));
  auto* codeLayout = new QHBoxLayout(codeBox);
  codeLayout->addWidget(Shape99);
  codeLayout->addWidget(Edit1, 1);

  QGroupBox* nameBox = pellix::MakeNameBox(QStringLiteral(" a Vsz. neve "), this, Edit2);
  QGroupBox* sexBox = pellix::MakeSexBox(QStringLiteral(" neme "), this, RadioButton1, RadioButton2);
  QGroupBox* ageBox = pellix::MakeAgeBox(QStringLiteral(" életkora (12 - 99 év) "), this, SpinEdit1);
  QGroupBox* schoolBox = pellix::MakeSchoolingBox(this, ComboBox3, Label1);

  auto* dateBox = new QGroupBox(QStringLiteral(" a vizsg. időpontja "), this);
  auto* dateEdit = new ClickEdit(dateBox);
  Edit3 = dateEdit;
  Edit3->setObjectName(QStringLiteral("Edit3"));
  (new QHBoxLayout(dateBox))->addWidget(Edit3);

  auto* examinerBox = new QGroupBox(QStringLiteral(" a vizsg. vezetője "), this);
  auto* examinerCombo = new DropDownComboBox(examinerBox);
  ComboBox1 = examinerCombo;
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  SpeedButton3 = new QToolButton(examinerBox);
  SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
  SpeedButton3->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  SpeedButton3->setFocusPolicy(Qt::NoFocus);
  auto* examinerLayout = new QHBoxLayout(examinerBox);
  examinerLayout->addWidget(ComboBox1, 1);
  examinerLayout->addWidget(SpeedButton3);

  QHBoxLayout* buttons = pellix::MakeDialogButtons(this, BitBtn7, BitBtn3, BitBtn1);

  auto* grid = new QGridLayout(this);
  grid->addWidget(codeBox, 0, 0);
  grid->addWidget(nameBox, 0, 1);
  grid->addWidget(sexBox, 1, 0);
  grid->addWidget(ageBox, 1, 1);
  grid->addWidget(schoolBox, 2, 0);
  grid->addWidget(dateBox, 2, 1);
  grid->addWidget(examinerBox, 3, 0, 1, 2);
  grid->addLayout(buttons, 4, 0, 1, 2);
  grid->setColumnMinimumWidth(0, 240);
  grid->setColumnMinimumWidth(1, 240);

  connect(Edit1, &QLineEdit::textChanged, this, Guard([this] { Edit1Change(); }));
  connect(Edit2, &QLineEdit::textChanged, this, Guard([this] { Edit2Change(); }));
  pellix::ConnectSexButtons(
      *RadioButton1, *RadioButton2, [this] { RadioButton1Click(); }, [this] { RadioButton2Click(); });
  connect(SpinEdit1, &QLineEdit::textChanged, this, Guard([this] { SpinEdit1Change(); }));
  SpinEdit1->onExit = [this] { SpinEdit1Exit(); };
  connect(ComboBox3, &QComboBox::activated, this, Guard([this] { ComboBox3Change(); }));
  connect(Edit3, &QLineEdit::textChanged, this, Guard([this] { Edit3Change(); }));
  dateEdit->onClick = [this] { Edit3Click(); };
  dateEdit->onDoubleClick = [this] { Edit3DblClick(); };
  connect(ComboBox1, &QComboBox::editTextChanged, this, Guard([this] { ComboBox1Change(); }));
  examinerCombo->onDropDown = [this] { ComboBox1DropDown(); };
  connect(SpeedButton3, &QToolButton::clicked, this, Guard([this] { SpeedButton3Click(); }));
  connect(BitBtn7, &QPushButton::clicked, this, [this] { reject(); });
  connect(BitBtn3, &QPushButton::clicked, this, Guard([this] { BitBtn3Click(); }));
  connect(BitBtn1, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));
}

QString TSzemAd::CodeText() const { return Edit1->text(); }

void TSzemAd::SetCodeText(const QString& text) { Edit1->setText(pellix::ui::UpperCase(text)); }

void TSzemAd::SetDateText(const QString& text) { Edit3->setText(text); }

// --- Activation -----------------------------------------------------------

void TSzemAd::FormShow() {
  // The code field's text, the date and the examiner are the session's: the
  // fields show them as they stand before the activation changes anything.
  {
    const QSignalBlocker quietCode(Edit1);
    const QSignalBlocker quietDate(Edit3);
    const QSignalBlocker quietExaminer(ComboBox1);
    SetCodeText(ToQString(session_.CodeField));
    session_.CodeField = Edit1->text().toStdString();
    Edit3->setText(ToQString(session_.Exam.ExamDate));
    ComboBox1->setEditText(ToQString(session_.Exam.Examiner));
  }
  const pellix::Examination& exam = session_.Exam;
  // Each field that shows something new runs its change handler.
  flags_.PersonalDataChanged = false;
  SetCodeText(ToQString(exam.ExamCode));
  Edit2->setText(ToQString(session_.Exam.ExamineeName));
  SpinEdit1->SetValue(session_.Exam.Age);
  const int schooling = session_.Exam.Schooling;
  ComboBox3->setCurrentIndex(schooling >= 1 && schooling <= ComboBox3->count() ? schooling - 1 : -1);
  (session_.Exam.IsMale ? RadioButton1 : RadioButton2)->setChecked(true);
  Label1->setText(ToQString(pellix::SchoolingCaption(ComboBox3->currentIndex())));
  // A code is marked as naming a record only after it was edited here.
  flags_.CodeExists = false;
  flags_.CodeWarningShown = false;
  Timer1->Update();
  Edit1->setFocus();
}

// --- Field handlers ---------------------------------------------------------

void TSzemAd::Edit1Change() {
  session_.CodeField = Edit1->text().toStdString();
  const auto forbidden = pellix::CheckCode(session_, flags_, session_.CodeField);
  Timer1->Update();
  if (!forbidden)
    return;
  pellix::ui::ShowMessageBox(ToQString(pellix::CodeCheckWarning(*forbidden)));
  // Setting the shorter text runs the check again.
  Edit1->setText(ToQString(forbidden->before));
}

void TSzemAd::Edit2Change() {
  session_.Exam.ExamineeName = Edit2->text().toStdString();
  flags_.PersonalDataChanged = true;
}

void TSzemAd::RadioButton1Click() {
  session_.Exam.IsMale = true;
  flags_.PersonalDataChanged = true;
}

void TSzemAd::RadioButton2Click() {
  session_.Exam.IsMale = false;
  flags_.PersonalDataChanged = true;
}

void TSzemAd::SpinEdit1Change() {
  if (!SpinEdit1->text().isEmpty())
    flags_.PersonalDataChanged = true;
}

void TSzemAd::SpinEdit1Exit() {
  // A text that is no whole number raises the conversion error here; the
  // field keeps its text and the age its value.
  const int age = pellix::AgeOnLeavingField(SpinEdit1->text().toStdString());
  if (SpinEdit1->text() != QString::number(age))
    SpinEdit1->SetValue(age);
  session_.Exam.Age = static_cast<std::uint8_t>(SpinEdit1->Value());
}

void TSzemAd::ComboBox3Change() {
  flags_.PersonalDataChanged = true;
  Label1->setText(ToQString(pellix::SchoolingCaption(ComboBox3->currentIndex())));
}

void TSzemAd::Edit3Change() {
  session_.Exam.ExamDate = Edit3->text().toStdString();
  flags_.PersonalDataChanged = true;
}

void TSzemAd::ComboBox1Change() {
  session_.Exam.Examiner = ComboBox1->currentText().toStdString();
  flags_.PersonalDataChanged = true;
}

void TSzemAd::Edit3Click() {
  if (Edit3->text().isEmpty())
    ShowDatePicker();
}

void TSzemAd::Edit3DblClick() { ShowDatePicker(); }

void TSzemAd::ShowDatePicker() { emit datePickerRequested(); }

void TSzemAd::ComboBox1DropDown() {
  const auto names = pellix::ReadExaminerList(session_);
  if (!names)
    return;
  // The typed examiner stays; only the list changes.
  const QSignalBlocker quiet(ComboBox1);
  const QString text = ComboBox1->currentText();
  ComboBox1->clear();
  for (const auto& name : *names)
    ComboBox1->addItem(ToQString(name));
  ComboBox1->setEditText(text);
}

void TSzemAd::SpeedButton3Click() { emit examinerListRequested(); }

void TSzemAd::BitBtn3Click() { emit helpRequested(session_.Path("help/h_szemad.txt")); }

void TSzemAd::BitBtn1Click() {
  if (Edit1->text().isEmpty()) {
    // The mark blinks while the warning is open.
    flags_.CodeWarningShown = true;
    Timer1->Update();
    emit codeRequiredWarningRequested();
    flags_.CodeWarningShown = false;
    Timer1->Update();
    return;
  }
  // A code that names a record gets the overwrite warning in the close query.
  accept();
}

void TSzemAd::Timer1Timer() {
  if (!flags_.CodeExists && !flags_.CodeWarningShown) {
    Shape99->hide();
    return;
  }
  Shape99->show();
  if (Shape99->kind() == pellix::ui::Shape::Kind::Square)
    Shape99->SetShape(pellix::ui::Shape::Kind::Circle, QColor(255, 255, 0));
  else
    Shape99->SetShape(pellix::ui::Shape::Kind::Square, QColor(0, 255, 0));
}

// --- Closing ------------------------------------------------------------------

void TSzemAd::FormCloseQuery(bool& canClose) {
  // "kész", and also "mégse" and Esc: a code that names a record of the
  // archive is shown in the overwrite warning before the dialog closes, where
  // it can still be changed. Cancelling must not replace another record
  // without a word.
  if (flags_.CodeExists)
    emit overwriteWarningRequested(Edit1->text());
  canClose = true;
}

void TSzemAd::FormClose() {
  emit closing();
  pellix::StorePersonalData(session_, {Edit1->text().toStdString(), Edit2->text().toStdString(),
                                       SpinEdit1->text().toStdString(), RadioButton1->isChecked(),
                                       ComboBox3->currentIndex(), Edit3->text().toStdString(),
                                       ComboBox1->currentText().toStdString()});
  // The fields are stored: a failure of a later step is shown, ends the
  // closing there, and the dialog still closes.
  RunGuarded([this] { FinishClosing(); });
}

void TSzemAd::FinishClosing() {
  // A guide text that cannot be shown is the guide's failure: it is shown
  // and the closing goes on.
  const pellix::GuideMove move =
      pellix::MoveGuide(session_.WizardStep, pellix::GuideEvent::PersonalDataClosed);
  RunGuarded([&] { emit guideMoved(move); });
  pellix::WritePersonalDataFile(session_);
  if (session_.Exam.ExamCode.empty())
    return;
  emit closedWithCode();
  if (pellix::RecordNeedsRewrite(session_, flags_)) {
    pellix::WriteRecord(session_, session_.Exam.ExamCode);
    emit diagramsRequested();
  }
}
