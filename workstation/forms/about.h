/*
 * Declares the about box; the generated designer class is only forward-declared, and the form owns
 * it through a pointer.
 */
#pragma once
// The about box "Pellix programinfó".

#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class TAboutForm;
}
namespace pellix {
struct Session;
}

class TAboutForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TAboutForm(pellix::Session& session, QWidget* parent = nullptr);
  // Defined in the source file, where Ui::TAboutForm is complete, as unique_ptr needs in order to
  // delete it.
  ~TAboutForm() override;

private:
  std::unique_ptr<Ui::TAboutForm> ui_;
};
