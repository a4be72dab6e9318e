#pragma once
// A jump label: a blue, underlined caption that opens its target (a file,
// folder or URL such as a mailto link) through the shell when it is clicked,
// character for character. When the shell reports failure the label stops
// acting as a link and stays disabled for the rest of the run. A disabled
// label is drawn as any disabled label: in the style's grey, not underlined.

#include <QLabel>

namespace pellix::ui {

class JumpLabel : public QLabel {
  Q_OBJECT
public:
  explicit JumpLabel(QWidget* parent = nullptr);

  void SetTarget(const QString& target) { target_ = target; }
  const QString& Target() const { return target_; }
  // False once the shell failed to open the target.
  bool Jumps() const { return jumps_; }

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void Jump();
  void LookLikeALink(bool link);

  QString target_;
  bool jumps_ = true;
};

} // namespace pellix::ui
