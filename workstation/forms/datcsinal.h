#pragma once
// The export dialog "Pellix: tabulátorral tagolt állomány készítése": record
// files chosen in folders go on a list (never one whose name begins with
// "_"), and the export writes one dated statistics line per record to
// stat/A_sum.dat, reports the count and ends the program.

#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class TDatCsinalForm;
}
namespace pellix {
struct Session;
}

class TDatCsinalForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TDatCsinalForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TDatCsinalForm() override;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void BitBtn2Click();
  void SpeedButton1Click();
  void BitBtn1Click();
  // Label1: the folder, shortened to the width of the folder list.
  void ShowFolder();

  pellix::Session& session_;
  std::unique_ptr<Ui::TDatCsinalForm> ui_;
};
