#include "workstation/model/guide.h"

#include "platform/text/files.h"
#include "workstation/model/session.h"

namespace pellix {
namespace {

GuideMove Advance(int& step, int from, int to) {
  if (step != from)
    return {};
  step = to;
  GuideMove move;
  move.moved = true;
  move.showStep = true;
  return move;
}

GuideMove End(int& step, bool releaseButton) {
  step = 0;
  GuideMove move;
  move.moved = true;
  move.memo = GuideMove::Show::Hidden;
  move.button = releaseButton ? GuideMove::Button::Released : GuideMove::Button::Keep;
  return move;
}

} // namespace

GuideMove MoveGuide(int& step, GuideEvent event) {
  switch (event) {
  case GuideEvent::GuideButton:
    if (step == 0) {
      step = 1;
      GuideMove move;
      move.moved = true;
      move.showStep = true;
      move.memo = GuideMove::Show::Shown;
      move.button = GuideMove::Button::Pressed;
      return move;
    }
    return End(step, true);
  case GuideEvent::PersonalDataClosed:
    return Advance(step, 1, 2);
  case GuideEvent::AnswerWindowClosed:
    return Advance(step, 2, 4);
  case GuideEvent::DiagramClosed:
    return Advance(step, 4, 5);
  case GuideEvent::NotebookClosed:
    return Advance(step, 5, 6);
  case GuideEvent::OpinionClosed:
    return Advance(step, 6, 7);
  case GuideEvent::ProfileDocument:
  case GuideEvent::WordHandOver:
    return step == 7 ? End(step, true) : GuideMove{};
  case GuideEvent::HandOverWindowClosed:
    return End(step, false);
  }
  return {};
}

std::string GuideStepFile(const std::string& programFolder, int step) {
  return programFolder + "help/h_wiz_" + std::to_string(step) + ".txt";
}

std::vector<std::string> LoadGuideStep(Session& session) {
  session.WizFile = GuideStepFile(session.ProgramFolder, session.WizardStep);
  if (!FileExists(session.WizFile))
    ReplaceFileBytes(session.WizFile, "");
  return ReadTextLines(session.WizFile);
}

void SaveGuideStep(const Session& session, const std::vector<std::string>& lines) {
  if (!session.WizFile.empty())
    WriteTextLines(session.WizFile, lines);
}

void GuideBlink::Tick(int step) {
  // The entries before the step's own are shown normally and its own caption
  // toggles. The entries after it are normal too: the guide can move back (to
  // step 1) while a later caption is blank, and that caption must not stay so.
  for (std::size_t entry = 0; entry < kEntrySteps.size(); ++entry)
    blank_[entry] = kEntrySteps[entry] == step ? !blank_[entry] : false;
}

} // namespace pellix
