#include "workstation/forms/answer_companions.h"

#include "shared/befejez.h"
#include "shared/bevhelp.h"
#include "shared/figy.h"
#include "shared/hatter.h"
#include "shared/instruk.h"
#include "shared/utoteszt.h"
#include "workstation/forms/bevitel.h"
#include "workstation/forms/forms.h"
#include "workstation/model/session.h"

namespace pellix {
namespace {

// The answer window's methods, looked up when they run (the answer window is
// created before its companions and may be missing in a test).
void ShowCurrentItem() {
  if (TBevitelForm* answers = AppForms().BevitelForm)
    answers->ShowCurrentItem();
}

} // namespace

void CreateBevHelpForm(Session&, Forms& forms, QWidget* parent) {
  forms.BevHelpForm = new TBevHelpForm(parent);
}

void CreateInstrukForm(Session& session, Forms& forms, QWidget* parent) {
  forms.InstrukForm = new TInstrukForm(
      session.ProgramFolder,
      [] {
        if (TBevitelForm* answers = AppForms().BevitelForm)
          answers->MarkInstructionsShown();
      },
      ShowCurrentItem, parent);
}

void CreateFigyForm(Session&, Forms& forms, QWidget* parent) { forms.FigyForm = new TFigyForm(parent); }

void CreateHatterForm(Session&, Forms& forms, QWidget* parent) {
  forms.HatterForm = new THatterForm(
      [] {
        if (TBevitelForm* answers = AppForms().BevitelForm)
          answers->ShowNonModal();
      },
      parent);
}

void CreateBefejezForm(Session&, Forms& forms, QWidget* parent) {
  forms.BefejezForm = new TBefejezForm(
      QStringLiteral("OK"),
      [] {
        if (TBevitelForm* answers = AppForms().BevitelForm)
          answers->CloseForm();
      },
      parent);
}

void CreateUtotesztForm(Session& session, Forms& forms, QWidget* parent) {
  forms.UtotesztForm =
      new TUtotesztForm(AnswerSession(session.Exam.Answers, session.CurrentItem), ShowCurrentItem, parent);
}

} // namespace pellix
