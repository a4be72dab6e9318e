#pragma once
// The early-close warning "Figyelmeztetés!!!": the client's answer window
// shows it when the examined person tries to leave before the last item.

#include "platform/ui/form.h"

class QPushButton;

class TFigyForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TFigyForm(QWidget* parent = nullptr);

private:
  void BitBtn1Click();

  QPushButton* BitBtn1 = nullptr;
};
