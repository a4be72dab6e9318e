#pragma once
// The key and mouse help "segítség a válaszadáshoz": how to answer with the
// four arrow keys and with the mouse. It always opens at the screen's top left
// corner; "bezár" and Esc close it.

#include "platform/ui/form.h"

class QPushButton;

class TBevHelpForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TBevHelpForm(QWidget* parent = nullptr);

protected:
  void FormActivate() override;

private:
  void BitBtn1Click();

  QPushButton* BitBtn1 = nullptr;
};
