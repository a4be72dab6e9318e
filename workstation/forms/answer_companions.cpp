/*
 * Creates the answer window's companion windows and stores each one in forms. Those that call back
 * into the answer window get callbacks from OnAnswers, which read forms.BevitelForm each time they
 * run. So companions can be created before the answer window exists, and their callbacks do
 * nothing while it is null.
 */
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

#include <functional>

namespace pellix {
namespace {

// The answer window's methods, looked up in the program's windows when they
// run (the answer window may be missing in a test).
template <typename Method> std::function<void()> OnAnswers(Forms& forms, Method method) {
  // forms is captured by reference and the member pointer by value, so forms must outlive every
  // window holding such a callback.
  return [&forms, method] {
    if (TBevitelForm* answers = forms.BevitelForm)
      (answers->*method)();
  };
}

} // namespace

void CreateBevHelpForm(Session&, Forms& forms, QWidget* parent) {
  forms.BevHelpForm = new TBevHelpForm(parent);
}

void CreateInstrukForm(Session& session, Forms& forms, QWidget* parent) {
  forms.InstrukForm =
      new TInstrukForm(session.ProgramFolder, OnAnswers(forms, &TBevitelForm::MarkInstructionsShown),
                       OnAnswers(forms, &TBevitelForm::ShowCurrentItem), parent);
}

void CreateFigyForm(Session&, Forms& forms, QWidget* parent) { forms.FigyForm = new TFigyForm(parent); }

void CreateHatterForm(Session&, Forms& forms, QWidget* parent) {
  // The background window's callback shows the answer window without making it modal.
  forms.HatterForm = new THatterForm(OnAnswers(forms, &TBevitelForm::ShowNonModal), parent);
}

void CreateBefejezForm(Session&, Forms& forms, QWidget* parent) {
  forms.BefejezForm =
      new TBefejezForm(QStringLiteral("OK"), OnAnswers(forms, &TBevitelForm::CloseForm), parent);
}

void CreateUtotesztForm(Session& session, Forms& forms, QWidget* parent) {
  // The answer view is built from the open examination's answers and the session's current item,
  // and its callback shows the current item.
  forms.UtotesztForm = new TUtotesztForm(AnswerSession(session.Exam.Answers, session.CurrentItem),
                                         OnAnswers(forms, &TBevitelForm::ShowCurrentItem), parent);
}

} // namespace pellix
