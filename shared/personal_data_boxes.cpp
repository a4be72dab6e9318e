/*
 * Builds the group boxes and the button row of the personal-data dialogs. Make creates each
 * control as a child of its box or the dialog and gives it its object name. Each box gets a layout
 * holding its controls, and Qt parenting ties every control's lifetime to its box or dialog. The
 * created pointers reach the caller through the reference arguments. ConnectSexButtons needs both
 * radio buttons already built.
 */
#include "shared/personal_data_boxes.h"

#include "core/examination.h"
#include "platform/ui/error_box.h"
#include "platform/ui/spin_edit.h"
#include "shared/model/personal_fields.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pellix {
namespace {

constexpr int kAgeAtCreation = 30;

template <typename Control> Control* Make(const char* name, QWidget* parent) {
  auto* control = new Control(parent);
  control->setObjectName(QLatin1String(name));
  return control;
}

} // namespace

QGroupBox* MakeNameBox(const QString& caption, QWidget* dialog, QLineEdit*& name) {
  auto* box = new QGroupBox(caption, dialog);
  name = Make<QLineEdit>("Edit2", box);
  (new QHBoxLayout(box))->addWidget(name);
  return box;
}

QGroupBox* MakeSexBox(const QString& caption, QWidget* dialog, QRadioButton*& male, QRadioButton*& female) {
  auto* box = new QGroupBox(caption, dialog);
  male = Make<QRadioButton>("RadioButton1", box);
  male->setText(QStringLiteral("férfi"));
  female = Make<QRadioButton>("RadioButton2", box);
  female->setText(QStringLiteral("nő"));
  // Both buttons have the box as parent, so Qt's auto-exclusivity keeps one checked. Male is
  // checked before ConnectSexButtons can connect them, so no handler runs for this.
  male->setChecked(true);
  auto* layout = new QHBoxLayout(box);
  layout->addWidget(male);
  layout->addWidget(female);
  return box;
}

QGroupBox* MakeAgeBox(const QString& caption, QWidget* dialog, ui::SpinEdit*& age) {
  auto* box = new QGroupBox(caption, dialog);
  age = Make<ui::SpinEdit>("SpinEdit1", box);
  age->SetRange(kMinAge, kMaxAge);
  age->SetValue(kAgeAtCreation);
  auto* layout = new QHBoxLayout(box);
  layout->addWidget(age);
  layout->addWidget(new QLabel(QStringLiteral("év"), box));
  layout->addStretch();
  return box;
}

QGroupBox* MakeSchoolingBox(QWidget* dialog, QComboBox*& schooling, QLabel*& schoolingLabel) {
  auto* box = new QGroupBox(QStringLiteral("A VSZ. iskolázottsága"), dialog);
  schooling = Make<QComboBox>("ComboBox3", box);
  // One entry per label, in order, so the combo index is the position that SchoolingCaption shows
  // as index + 1.
  for (const char* label : SchoolingLabels())
    schooling->addItem(QString::fromUtf8(label));
  schoolingLabel = Make<QLabel>("Label1", box);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(schooling);
  layout->addWidget(schoolingLabel);
  return box;
}

QHBoxLayout* MakeDialogButtons(QWidget* dialog, QPushButton*& cancel, QPushButton*& help,
                               QPushButton*& done) {
  cancel = Make<QPushButton>("BitBtn7", dialog);
  cancel->setText(QStringLiteral("mégse"));
  help = Make<QPushButton>("BitBtn3", dialog);
  help->setText(QStringLiteral("súgó"));
  done = Make<QPushButton>("BitBtn1", dialog);
  done->setText(QStringLiteral("kész"));
  QFont bold = done->font();
  bold.setBold(true);
  done->setFont(bold);
  // With auto-default off, a focused button does not become the default one, so Enter presses none
  // of them.
  for (QPushButton* button : {cancel, help, done})
    button->setAutoDefault(false);
  // The layout is built without a parent; the caller places it in the dialog's layout.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(done);
  return buttons;
}

void ConnectSexButtons(QRadioButton& male, QRadioButton& female, std::function<void()> maleClick,
                       std::function<void()> femaleClick) {
  // The wrapper fires only on a toggle to checked. Selecting female emits toggled(false) for male
  // and toggled(true) for female, so only female's handler runs.
  const auto whenSelected = [](std::function<void()> click) {
    return [click = std::move(click)](bool on) {
      if (on)
        ui::RunGuarded(click);
    };
  };
  // The button is the context object, so each connection ends when its button is destroyed.
  QObject::connect(&male, &QRadioButton::toggled, &male, whenSelected(std::move(maleClick)));
  QObject::connect(&female, &QRadioButton::toggled, &female, whenSelected(std::move(femaleClick)));
}

} // namespace pellix
