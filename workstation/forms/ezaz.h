#pragma once
// The notice "Ez aaaz...", which closes the lesson of the links imitation:
// its only way out, "rendben", asks for the links imitation to close, then
// closes the notice itself.

#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class TEzAzForm;
}

class TEzAzForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TEzAzForm(QWidget* parent = nullptr);
  ~TEzAzForm() override;

signals:
  void linksCloseRequested();

private:
  std::unique_ptr<Ui::TEzAzForm> ui_;
};
