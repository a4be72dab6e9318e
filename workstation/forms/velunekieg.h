#pragma once
// The strengths-and-weaknesses supplement "Kiegésítés az Velune output-hoz":
// the two check lists that the job-profile and competency documents filled,
// ticked by the examiner for the properties the interview confirmed, and the
// feedback document visszaje/<code>.htm made from them and opened in the HTML
// editor named in htmledit.cfg or in the browser.

#include "platform/ui/form.h"

#include <memory>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QMenu;
namespace Ui {
class TVeluneKiegForm;
}
namespace pellix {
struct CheckItem;
struct Session;
} // namespace pellix

class TVeluneKiegForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TVeluneKiegForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TVeluneKiegForm() override;

protected:
  // Shows the session's check lists with their ticks, or says which document
  // fills them.
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BitBtn1MouseDown(const QPoint& pointer);
  void BitBtn4Click();
  void nyisdmegHTMLeditorral1Click();
  void nyisdmegazalaprtelmezettbngszvel1Click();
  void ShowList(QListWidget* list, const std::vector<pellix::CheckItem>& items);
  void ItemTicked(QListWidget* list, QListWidgetItem* item);

  pellix::Session& session_;
  std::unique_ptr<Ui::TVeluneKiegForm> ui_;
  QMenu* PopupMenu1 = nullptr;
  bool showing_ = false; // filling the lists: no tick to store
};
