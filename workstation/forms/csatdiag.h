#pragma once
// "Csatolások": an imitation of the word processor's links dialog that teaches
// how to refresh the template's linked files. Only "F&rissítés" acts: it shows
// the notice, whose "rendben" closes this window too (see TEzAzForm). The explanation below
// the list is loaded from help/h_csat.txt and every change of it is saved to
// help/csat.txt, so the shipped explanation comes back at the next opening.

#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class TCsatDiagForm;
}
namespace pellix {
struct Session;
}

class TCsatDiagForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TCsatDiagForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TCsatDiagForm() override;

signals:
  void noticeRequested(); // "F&rissítés": the notice, modal

protected:
  void FormActivate() override;

private:
  void Memo1Change();

  pellix::Session& session_;
  std::unique_ptr<Ui::TCsatDiagForm> ui_;
};
