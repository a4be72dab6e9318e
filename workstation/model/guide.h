#pragma once
// The guide ("Pellix varázsló"): one step number shared by the main window and
// the five windows whose closing moves it on. 0 is off; the steps are 1, 2, 4,
// 5, 6 and 7 (closing the answer window moves 2 to 4). Each step has a text
// file help/h_wiz_<step>.txt and a tool button of the main window that blinks.

#include <array>
#include <string>
#include <vector>

namespace pellix {

struct Session;

// What happened, for MoveGuide.
enum class GuideEvent {
  GuideButton,          // the guide button of the main window was clicked
  PersonalDataClosed,   // 1 -> 2
  AnswerWindowClosed,   // 2 -> 4
  DiagramClosed,        // 4 -> 5
  NotebookClosed,       // 5 -> 6
  OpinionClosed,        // 6 -> 7
  ProfileDocument,      // 7 -> 0 ("HTML", after scoring)
  WordHandOver,         // 7 -> 0 ("szerkeszt")
  HandOverWindowClosed, // any -> 0 ("bezár" of the hand-over window)
};

// What the main window has to do after a move.
struct GuideMove {
  enum class Show { Keep, Shown, Hidden };
  enum class Button { Keep, Pressed, Released };
  bool moved = false;           // the step changed
  bool showStep = false;        // load the new step's text (ShowWizardStep)
  Show memo = Show::Keep;       // the guide's text memo
  Button button = Button::Keep; // the guide button's look
};

// Applies the event to step (WizardStep) and says what to show. An event at a
// step it does not belong to changes nothing.
GuideMove MoveGuide(int& step, GuideEvent event);

// The text file of a step: programFolder + "help/h_wiz_<step>.txt".
std::string GuideStepFile(const std::string& programFolder, int step);

// ShowWizardStep's model: sets WizFile for the current step, creates the file
// empty when it is missing, and returns its lines. Throws FileError when the
// file cannot be created or read.
std::vector<std::string> LoadGuideStep(Session& session);

// "wizfile mentése": writes the memo's lines to WizFile (nothing before the
// guide first ran).
void SaveGuideStep(const Session& session, const std::vector<std::string>& lines);

// The blinking of the guide's tool buttons, one tick each 500 ms. At each tick
// the entry of the current step toggles its caption and every other entry
// gets its caption back.
class GuideBlink {
public:
  // The entries in order, with their steps: "új Pellix" (1),
  // "vizsg." (2), "profillap" (4), "k-robot" (5), "vélemény" (6),
  // "HTML" with "szerkeszt" (7).
  static constexpr std::array<int, 6> kEntrySteps = {1, 2, 4, 5, 6, 7};

  void Tick(int step);
  // Whether the entry's caption is blank now.
  bool IsBlank(std::size_t entry) const { return blank_.at(entry); }

private:
  std::array<bool, kEntrySteps.size()> blank_{};
};

} // namespace pellix
