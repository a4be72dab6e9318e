#pragma once
// The norm-standard dialog "Válasszon standardot": shows the setting of
// standard.cfg and, however it is closed, writes the chosen one back and makes
// it the session's NormStandard. Results already computed stay as they are.
// A setting that cannot be written is reported, and the dialog closes.

#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class TStandValForm;
}
namespace pellix {
struct Session;
}

class TStandValForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TStandValForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TStandValForm() override;

protected:
  void FormActivate() override;
  void FormClose() override;

private:
  pellix::Session& session_;
  std::unique_ptr<Ui::TStandValForm> ui_;
};
