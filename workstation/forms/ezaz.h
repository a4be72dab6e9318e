#pragma once
// The notice "Ez aaaz...", which closes the lesson of the links imitation:
// its only way out, "rendben", ends it with Accepted, and the links imitation
// that showed it closes too.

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

private:
  std::unique_ptr<Ui::TEzAzForm> ui_;
};
