#pragma once
// The code-required warning "fontos figyelmeztetés!!!" of the client's
// personal-data dialog: the code must be filled in, at most 8 characters,
// given to no other examined person.

#include "platform/ui/form.h"

#include <QPoint>

class QPushButton;

namespace pellix::client {

class TKodKellForm : public ui::Form {
  Q_OBJECT
public:
  explicit TKodKellForm(QWidget* parent = nullptr);

  // Shows the warning modally, 70 pixels left of the window's left edge and
  // 30 below its top edge (screen pixels).
  void ShowBeside(const QWidget& window);

protected:
  void FormActivate() override;

private:
  void BitBtn1Click();

  QPoint anchor_;
  QPushButton* BitBtn1 = nullptr; // "rendben"
  QPushButton* BitBtn2 = nullptr; // "súgó": no action
};

} // namespace pellix::client
