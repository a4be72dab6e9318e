#pragma once
// The text interpretation generator "Szöveges értelmezés generálása": 36
// standard scores typed into a grid and a sex chosen beside it give a written
// interpretation composed from the prepared texts. It reads neither the open
// examination nor its scores; the grid, the sex and the text stay from one
// opening to the next.

#include "platform/ui/form.h"
#include "workstation/model/interpretation_generator.h"

#include <memory>

namespace Ui {
class TBraskoForm;
}
namespace pellix {
struct Session;
}

class TBraskoForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TBraskoForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TBraskoForm() override;

protected:
  // Every opening starts on the page of the scores.
  void FormActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void StringGrid1Click(int row, int column);
  void RadioButton1Click();
  void RadioButton2Click();
  void Button1Click();
  void ComposeInterpretation();
  void ShowCell(int scale);

  pellix::Session& session_;
  std::unique_ptr<Ui::TBraskoForm> ui_;
  pellix::InterpretationGrid grid_ = pellix::InitialGrid();
  bool InterpretMale = true;
};
