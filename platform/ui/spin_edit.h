#pragma once
// A whole-number field with a minimum and a maximum and up/down arrows. Unlike
// QSpinBox it keeps whatever number is typed (150 in a field of 12..99) until
// the program limits it, so a window can apply its own rule when the focus
// leaves the field (onExit) or when it closes (Value).

#include <QLineEdit>
#include <functional>

class QToolButton;

namespace pellix::ui {

class SpinEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit SpinEdit(QWidget* parent = nullptr);

  void SetRange(int minValue, int maxValue);
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  // The typed whole number limited to the range; the minimum for a text that
  // is no whole number.
  int Value() const;
  // Shows value limited to the range.
  void SetValue(int value);

  // Runs when the focus moves to another control of the window (not when the
  // window itself loses the focus).
  std::function<void()> onExit;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void Step(int delta);

  int min_ = 0;
  int max_ = 100;
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
};

} // namespace pellix::ui
