// The guide: every move of its table, the step files, and the blinking order.

#include "workstation/model/guide.h"

#include "tests/support/temp_folder.h"
#include "workstation/model/session.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

using test::TempFolder;
using Button = GuideMove::Button;
using Show = GuideMove::Show;
using E = GuideEvent;

// One row of MoveGuide's table: the step before, the event, the step MoveGuide must leave in its
// in-out argument, and the showStep, memo and button values of the returned GuideMove.
struct MoveCase {
  int from;
  GuideEvent event;
  int to;
  bool showStep;
  Show memo;
  Button button;
};

TEST(Guide, Moves) {
  // The guide button turns the guide on from 0 and off from 1 or 4. Each window closing at its own
  // step advances it, and both document events end at 0. The hand-over window closing hides the
  // memo and goes to 0 while the button is left as it is, even when the step is already 0.
  const MoveCase cases[] = {
      {0, E::GuideButton, 1, true, Show::Shown, Button::Pressed},
      {1, E::GuideButton, 0, false, Show::Hidden, Button::Released},
      {4, E::GuideButton, 0, false, Show::Hidden, Button::Released},
      {1, E::PersonalDataClosed, 2, true, Show::Keep, Button::Keep},
      {2, E::AnswerWindowClosed, 4, true, Show::Keep, Button::Keep},
      {4, E::DiagramClosed, 5, true, Show::Keep, Button::Keep},
      {5, E::NotebookClosed, 6, true, Show::Keep, Button::Keep},
      {6, E::OpinionClosed, 7, true, Show::Keep, Button::Keep},
      {7, E::ProfileDocument, 0, false, Show::Hidden, Button::Released},
      {7, E::WordHandOver, 0, false, Show::Hidden, Button::Released},
      {5, E::HandOverWindowClosed, 0, false, Show::Hidden, Button::Keep},
      {0, E::HandOverWindowClosed, 0, false, Show::Hidden, Button::Keep},
  };
  for (const auto& c : cases) {
    int step = c.from;
    // MoveGuide updates the step through its reference argument, so each case copies c.from into a
    // local first.
    const GuideMove move = MoveGuide(step, c.event);
    SCOPED_TRACE(::testing::Message() << "from " << c.from << " event " << static_cast<int>(c.event));
    EXPECT_EQ(step, c.to);
    EXPECT_EQ(move.showStep, c.showStep);
    EXPECT_EQ(move.memo, c.memo);
    EXPECT_EQ(move.button, c.button);
  }
}

TEST(Guide, AWindowClosingAtAnotherStepLeavesTheStep) {
  const GuideEvent closings[] = {E::PersonalDataClosed, E::AnswerWindowClosed, E::DiagramClosed,
                                 E::NotebookClosed,     E::OpinionClosed,      E::ProfileDocument,
                                 E::WordHandOver};
  // owners[i] is the step at which closings[i] belongs; the two document events both belong to
  // step 7.
  const int owners[] = {1, 2, 4, 5, 6, 7, 7};
  for (std::size_t i = 0; i < std::size(closings); ++i)
    for (int step : {0, 1, 2, 4, 5, 6, 7}) {
      if (step == owners[i])
        continue;
      int moved = step;
      const GuideMove move = MoveGuide(moved, closings[i]);
      EXPECT_EQ(moved, step) << "event " << i << " at step " << step;
      // Besides leaving the step unchanged, the returned move must report neither a move nor a
      // step to show.
      EXPECT_FALSE(move.moved);
      EXPECT_FALSE(move.showStep);
    }
}

TEST(Guide, TheWholeRoadFromTheButtonToTheDocument) {
  int step = 0;
  // DiagramClosed arriving at step 2 is ignored, so the answer window must still close to reach 4.
  // After these seven events the step is 7.
  for (GuideEvent e : {E::GuideButton, E::PersonalDataClosed, E::DiagramClosed /* at step 2: no move */,
                       E::AnswerWindowClosed, E::DiagramClosed, E::NotebookClosed, E::OpinionClosed})
    MoveGuide(step, e);
  EXPECT_EQ(step, 7);
  MoveGuide(step, E::ProfileDocument);
  EXPECT_EQ(step, 0);
}

// LoadGuideStep reads help/h_wiz_<step>.txt from Windows-1250 into lines without their CR LF,
// keeps the path in WizFile, and creates the file empty when it is missing.
TEST(Guide, StepFilesAreCreatedEmptyWhenMissing) {
  TempFolder folder;
  folder.Write("help/h_wiz_1.txt", "Els\xF5 l\xE9p\xE9s\r\nm\xE1sodik sor\r\n"); // Windows-1250
  Session session;
  session.ProgramFolder = folder.path();
  session.WizardStep = 1;
  EXPECT_EQ(LoadGuideStep(session), (std::vector<std::string>{"Első lépés", "második sor"}));
  EXPECT_EQ(session.WizFile, folder / "help/h_wiz_1.txt");

  // Step 5 has no file: the result is empty and an empty file is left behind.
  session.WizardStep = 5;
  EXPECT_TRUE(LoadGuideStep(session).empty());
  EXPECT_EQ(folder.Read("help/h_wiz_5.txt"), "");

  // Steps 2 and 4 follow each other: there is no step 3 file.
  for (int step : {2, 4, 6, 7}) {
    session.WizardStep = step;
    LoadGuideStep(session);
  }
  EXPECT_FALSE(folder.Exists("help/h_wiz_3.txt"));
}

TEST(Guide, SavingWritesTheCurrentStepFile) {
  TempFolder folder;
  Session session;
  session.ProgramFolder = folder.path();
  // Nothing has been loaded yet, so nothing is saved, not even the help folder.
  SaveGuideStep(session, {"nothing"}); // the guide never ran: nothing is written
  EXPECT_FALSE(folder.Exists("help"));
  // Once the help folder exists and step 6 is loaded, saving writes each line with a CR LF, the
  // empty one included.
  folder.MakeFolder("help");
  session.WizardStep = 6;
  LoadGuideStep(session);
  SaveGuideStep(session, {"vélemény", ""});
  EXPECT_EQ(folder.Read("help/h_wiz_6.txt"), "v\xE9lem\xE9ny\r\n\r\n");
}

// The captions of the six entries as "N" (normal) and "-" (blank).
std::string Captions(const GuideBlink& blink) {
  std::string out;
  for (std::size_t i = 0; i < GuideBlink::kEntrySteps.size(); ++i)
    out += blink.IsBlank(i) ? '-' : 'N';
  return out;
}

TEST(Guide, BlinkingTable) {
  struct Tick {
    int step;
    const char* captions;
  };
  // Entries stand for steps 1, 2, 4, 5, 6 and 7 at positions 0 to 5. Each tick flips the current
  // step's entry between blank and normal, starting with blank. A new step restores the old entry
  // in the same tick that blanks the new one.
  const Tick ticks[] = {
      {0, "NNNNNN"},
      {1, "-NNNNN"},
      {1, "NNNNNN"},
      {1, "-NNNNN"},
      {2, "N-NNNN"}, // step 1's caption is back
                     // and step 2 blanks in the
                     // same tick
      {2, "NNNNNN"},
      {2, "N-NNNN"},
      {4, "NN-NNN"},
      {5, "NNN-NN"},
      {6, "NNNN-N"},
      {7, "NNNNN-"},
      {7, "NNNNNN"},
      {7, "NNNNN-"},
      {0, "NNNNNN"}, // the guide turned off restores every caption within one
                     // tick
  };
  // One GuideBlink lives through every row, since each expected caption depends on the state the
  // previous tick left.
  GuideBlink blink;
  for (const auto& tick : ticks) {
    blink.Tick(tick.step);
    EXPECT_EQ(Captions(blink), tick.captions) << "step " << tick.step;
  }
}

TEST(Guide, TurningOffAtAStepRestoresItsBlankCaption) {
  GuideBlink blink;
  // Step 4's entry is position 2, and one tick blanks it.
  blink.Tick(4);
  ASSERT_TRUE(blink.IsBlank(2));
  blink.Tick(0);
  EXPECT_FALSE(blink.IsBlank(2));
}

TEST(Guide, MovingBackToStepOneRestoresALaterBlankCaption) {
  GuideBlink blink;
  blink.Tick(4); // "profillap" blank
  ASSERT_TRUE(blink.IsBlank(2));
  // Jumping from step 4 to step 1 with no step-0 tick between must still unblank position 2 while
  // blanking position 0.
  blink.Tick(1); // the guide started again without a tick while off
  EXPECT_EQ(Captions(blink), "-NNNNN");
}

} // namespace
} // namespace pellix
