#pragma once
// The literature collection "Pellix szakirodalom gyűjtése": collects, in one
// run, the prepared texts that belong to the open examination's scores into
// the notebook and the notebook's HTML blocks, rewrites the record, closes and
// has the notebook shown. Its check boxes stay as set between runs.

#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class TRobotForm;
}
namespace pellix {
struct Session;
}

class TRobotForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TRobotForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TRobotForm() override;

signals:
  // A run finished and closed the window: the notebook is shown modally next.
  void collected();

private:
  void BitBtn1Click();
  void BitBtn2Click();

  pellix::Session& session_;
  std::unique_ptr<Ui::TRobotForm> ui_;
};
