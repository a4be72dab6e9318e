#pragma once
// The new statistics file dialog "Új statisztikai fájl létrehozása": creates
// stat/<name>.dat holding only the undated header and hands the file's name
// back. Its button says what a click does: nothing before a name is given,
// "Mondom vaaaan!!!" for a name whose file exists, and the creation.

#include "platform/ui/form.h"
#include "workstation/model/statistics_attach.h"

#include <memory>

namespace Ui {
class TUjStatForm;
}
namespace pellix {
struct Session;
}

class TUjStatForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TUjStatForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TUjStatForm() override;

signals:
  // The file was created: its name with ".dat".
  void fileCreated(const QString& fileName);

protected:
  void FormActivate() override;

private:
  void Edit1Change();
  void Button1Click();
  // The button's caption and Tag for a state.
  void ShowState(pellix::NewFileState state);

  pellix::Session& session_;
  std::unique_ptr<Ui::TUjStatForm> ui_;
  pellix::NewFileState state_ = pellix::NewFileState::NoName;
};
