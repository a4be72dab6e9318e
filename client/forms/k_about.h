#pragma once
// The client's about box "Pellix programinfó": a picture, the maker, the
// version and the words "nem számoló kliens" in a raised label. It has no
// buttons: its close box closes it.

#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class ClientAboutForm;
}

namespace pellix::client {

class TAboutForm : public ui::Form {
  Q_OBJECT
public:
  explicit TAboutForm(QWidget* parent = nullptr);
  ~TAboutForm() override;

private:
  std::unique_ptr<Ui::ClientAboutForm> ui_;
};

} // namespace pellix::client
