#pragma once
// The opinion "A vizsgálatvezető összefoglaló véleménye": the examiner's
// summary opinion. Shown, it loads aktualis/velem.txt; closed by "bezár", the
// text is saved there, a modified one also into the record, and the guide
// moves from 6 to 7.

#include "workstation/forms/current_work_text.h"

#include <memory>

namespace Ui {
class TVelemenyForm;
}

class TVelemenyForm : public TCurrentWorkTextForm {
  Q_OBJECT
public:
  explicit TVelemenyForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TVelemenyForm() override;

protected:
  void FormShow() override;

private:
  std::unique_ptr<Ui::TVelemenyForm> ui_;
};
