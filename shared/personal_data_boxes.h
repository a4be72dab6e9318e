#pragma once
// The parts that the personal-data dialogs of both programs share, built with
// the controls' own names: the name, the sex, the age and the schooling, each
// in its group box, and the button row "mégse", "súgó", "kész". Each program
// gives the group captions it shows, makes the parts in its own order (the
// order of the keyboard focus) and places them; the controls come back
// through the reference arguments.

#include <QString>

#include <functional>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace pellix {

namespace ui {
class SpinEdit;
}

// Edit2, the name.
QGroupBox* MakeNameBox(const QString& caption, QWidget* dialog, QLineEdit*& name);
// RadioButton1 "férfi" (selected) and RadioButton2 "nő".
QGroupBox* MakeSexBox(const QString& caption, QWidget* dialog, QRadioButton*& male, QRadioButton*& female);
// SpinEdit1, the age (12 to 99, 30 at first), with the label "év".
QGroupBox* MakeAgeBox(const QString& caption, QWidget* dialog, ui::SpinEdit*& age);
// "A VSZ. iskolázottsága": ComboBox3 with the 21 schooling labels, and below
// it Label1, empty here.
QGroupBox* MakeSchoolingBox(QWidget* dialog, QComboBox*& schooling, QLabel*& schoolingLabel);
// BitBtn7 "mégse", BitBtn3 "súgó" and, after a gap, BitBtn1 "kész" in bold;
// none of them presses on Enter.
QHBoxLayout* MakeDialogButtons(QWidget* dialog, QPushButton*& cancel, QPushButton*& help, QPushButton*& done);

// RadioButton1Click and RadioButton2Click: each runs when its button becomes
// the selected one (a failure is shown in the error box).
void ConnectSexButtons(QRadioButton& male, QRadioButton& female, std::function<void()> maleClick,
                       std::function<void()> femaleClick);

} // namespace pellix
