#pragma once
// The password change "program-jelszó változtatás": the old password, the new
// one (6 to 9 digits) and its confirmation. An accepted change takes effect at
// once and rewrites line 20 of standard.dat in the current (hashed) form; a
// refused one writes nothing and does not say which rule failed.

#include "platform/ui/form.h"

#include <memory>
#include <string>
#include <vector>

class QPushButton;

namespace Ui {
class TPwForm;
}
namespace pellix {
struct Session;
}

class TPwForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TPwForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TPwForm() override;

protected:
  void FormActivate() override;

private:
  void Edit1Change();
  void Button1Click();
  // The success or failure panel in place of the form.
  void ShowResultPanel(QWidget* panel, QPushButton* rendben);
  std::string StandardDatPath() const;

  pellix::Session& session_;
  std::unique_ptr<Ui::TPwForm> ui_;
  std::vector<std::string> lines_; // standard.dat as loaded at activation
};
