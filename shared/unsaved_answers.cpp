/*
 * Asks the user, before a step that would leave unsaved answers behind, whether to save them, and
 * turns the answer into whether the step may go on. WhatTheStepDoes supplies the sentence that
 * says what the chosen step does to the answers. MayStepPastUnsavedAnswers puts that sentence
 * inside the fixed question, shows it as a Yes/No/Cancel warning box, and maps the reply.
 */
#include "shared/unsaved_answers.h"

#include "platform/ui/services.h"

namespace pellix {
namespace {

QString WhatTheStepDoes(StepPastUnsavedAnswers step) {
  switch (step) {
  case StepPastUnsavedAnswers::Quit:
    return QStringLiteral("Kilépéskor elvesznek.");
  case StepPastUnsavedAnswers::NewExamination:
    return QStringLiteral("Az új vizsgálat törli őket.");
  case StepPastUnsavedAnswers::LoadRecords:
    return QStringLiteral("Egy jegyzőkönyv betöltése felülírja őket.");
  case StepPastUnsavedAnswers::Test:
    return QStringLiteral("A vizsgálat ezekkel a válaszokkal folytatódik.");
  }
  // Reached only for a value outside the four enumerators; the question then has no sentence about
  // the step.
  return {};
}

} // namespace

bool MayStepPastUnsavedAnswers(QWidget* parent, StepPastUnsavedAnswers step,
                               const std::function<bool()>& save) {
  const QString question = QStringLiteral("A válaszok nincsenek elmentve: a mentésük nem sikerült. ") +
                           WhatTheStepDoes(step) +
                           QStringLiteral("\n\nElmenti most őket?\n\n"
                                          "Igen: menti őket, és ha sikerült, továbblép.\n"
                                          "Nem: továbblép mentés nélkül.\n"
                                          "Mégse: visszalép.");
  switch (ui::Services().MessageBox(parent, ui::AppTitle(), question, ui::MsgButtons::YesNoCancel,
                                    ui::MsgIcon::Warning)) {
  case ui::MsgResult::Yes:
    // Yes lets the step go on only if save() reports success; a failed save keeps the user where
    // they are.
    return save();
  case ui::MsgResult::No:
    return true;
  // Cancel and any other result keep the user where they are.
  default:
    return false;
  }
}

} // namespace pellix
