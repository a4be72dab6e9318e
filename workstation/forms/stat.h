#pragma once
// The statistics dialog "Eradmények statisztikai feldolgozása": attaches the
// open examination's dated statistics line (its scores as last computed) to
// an existing statistics file of stat/ or to a new one, which also gets the
// dated header. The name of a new file is checked whole at every change.

#include "platform/ui/form.h"

#include <memory>
#include <string>

namespace Ui {
class TStatForm;
}
namespace pellix {
struct Session;
}

class TStatForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TStatForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TStatForm() override;

signals:
  // "&súgó": the help window, without waiting.
  void helpRequested(const std::string& path);

protected:
  void FormShow() override;
  void FormActivate() override;

private:
  void RadioButton1Click();
  void RadioButton2Click();
  void FileListBox1Click();
  void Edit1Change();
  void BitBtn1Click();
  void BitBtn2Click();
  // "&csatol" follows the current choice: the chosen file of the list while
  // the list is shown (enabled when it does not hold the code yet), the typed
  // name while the name field is shown, disabled while neither is.
  void EnableForChoice();
  // For the typed name: disabled when it is empty or names a listed file
  // (letter case ignored).
  void EnableForName(const QString& name);

  pellix::Session& session_;
  std::unique_ptr<Ui::TStatForm> ui_;
};
