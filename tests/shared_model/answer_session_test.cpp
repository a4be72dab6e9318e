/*
 * Tests AnswerSession, which works on an answer array and a current item number held by the
 * caller. Each Answers object builds a session over its own two members, so tests set a.current
 * and a.answers directly and see the session's writes there. Items run from 1 to 300, and the
 * array is indexed by item number.
 */
#include "shared/model/answer_session.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

// Declaration order matters: answers and current are built before session takes them.
struct Answers {
  AnswerArray answers = Examination::AllNotAnswered();
  int current = 1;
  AnswerSession session{answers, current};
};

// Answer stores the code at the current item and moves on. It returns true when the item moved to
// is a multiple of 30 (29→30, 59→60, 299→300). At 300 it stays put and returns true each time.
TEST(AnswerSession, AnswerRecordsMovesOnAndBeepsOnReachingMultiplesOfThirty) {
  struct Case {
    int item;
    AnswerCode code;
    int after;
    bool beep;
  };
  const Case cases[] = {
      {1, kTrue, 2, false},       {29, kFalse, 30, true},  {30, kTrue, 31, false},
      {59, kUndecided, 60, true}, {299, kTrue, 300, true}, {300, kFalse, 300, true},
  };
  for (const Case& c : cases) {
    Answers a;
    a.current = c.item;
    EXPECT_EQ(a.session.Answer(c.code), c.beep) << c.item;
    EXPECT_EQ(a.current, c.after) << c.item;
    EXPECT_EQ(a.answers[static_cast<std::size_t>(c.item)], c.code) << c.item;
  }
  // Every answer given to item 300 beeps again and stays there.
  Answers a;
  a.current = 300;
  EXPECT_TRUE(a.session.Answer(kTrue));
  EXPECT_TRUE(a.session.Answer(kUndecided));
  EXPECT_EQ(a.current, 300);
  EXPECT_EQ(a.answers[300], kUndecided);
}

// Next is offered only from an answered item below 300. Untouched items hold 3, as the row "2: 3"
// below shows, and any other stored value, even kUndecided or 7, counts as answered.
TEST(AnswerSession, NextIsOnlyOfferedFromAnAnsweredItemBelow300) {
  Answers a;
  EXPECT_FALSE(a.session.NextEnabled()); // item 1 unanswered
  EXPECT_FALSE(a.session.PreviousEnabled());
  a.answers[1] = kUndecided; // undecided counts as answered
  EXPECT_TRUE(a.session.NextEnabled());
  a.current = 299;
  a.answers[299] = kTrue;
  EXPECT_TRUE(a.session.NextEnabled());
  EXPECT_TRUE(a.session.PreviousEnabled());
  a.current = 300;
  a.answers[300] = kTrue;
  EXPECT_FALSE(a.session.NextEnabled());
  a.answers[150] = 7; // any digit a record held other than 3
  a.current = 150;
  EXPECT_TRUE(a.session.NextEnabled());
}

// Next from item 1 moves even though item 1 is unanswered. Only the ends stop it, and answers stay
// at their untouched values.
TEST(AnswerSession, NextAndPreviousStopAtTheEndsAndChangeNoAnswer) {
  Answers a;
  a.session.Previous();
  EXPECT_EQ(a.current, 1);
  a.session.Next();
  EXPECT_EQ(a.current, 2);
  a.current = 300;
  a.session.Next();
  EXPECT_EQ(a.current, 300);
  a.session.Previous();
  EXPECT_EQ(a.current, 299);
  EXPECT_EQ(a.answers, Examination::AllNotAnswered());
}

// The end needs both the current item at 300 and item 300 answered.
TEST(AnswerSession, EndOfTestIsItem300Answered) {
  Answers a;
  a.current = 300;
  EXPECT_FALSE(a.session.EndOfTestReached());
  a.answers[300] = kUndecided;
  EXPECT_TRUE(a.session.EndOfTestReached());
  a.current = 299;
  EXPECT_FALSE(a.session.EndOfTestReached());
}

// A current of 0 is read and answered as item 1, then moves to 2. JumpTo clamps 301 to 300 and -5
// to 1.
TEST(AnswerSession, AnItemOutsideTheRangeIsKeptWithin1To300) {
  Answers a;
  a.current = 0;
  EXPECT_EQ(a.session.CurrentItem(), 1);
  a.session.Answer(kTrue);
  EXPECT_EQ(a.answers[1], kTrue);
  EXPECT_EQ(a.current, 2);
  a.session.JumpTo(301);
  EXPECT_EQ(a.current, 300);
  a.session.JumpTo(-5);
  EXPECT_EQ(a.current, 1);
}

// Row n-1 reads "n: code". The expected rows put kTrue as 1, kUndecided as 0, kFalse as 2 and
// untouched items as 3.
TEST(AnswerSession, AnswerRowsAreNumberColonCode) {
  Answers a;
  a.answers[1] = kTrue;
  a.answers[30] = kUndecided;
  a.answers[300] = kFalse;
  const auto rows = a.session.AnswerRows();
  ASSERT_EQ(rows.size(), 300u);
  EXPECT_EQ(rows[0], "1: 1");
  EXPECT_EQ(rows[1], "2: 3");
  EXPECT_EQ(rows[29], "30: 0");
  EXPECT_EQ(rows[299], "300: 2");
}

// The neighbours are the nearest undecided items strictly before and after the current one, never
// the current one itself: at 200 the next is none and the previous is 10. Item 5, left unanswered,
// is never counted.
TEST(AnswerSession, PostTestCountsAndNeighboursOfUndecidedItems) {
  struct Case {
    std::vector<int> undecided;
    int current;
    int count;
    std::optional<int> previous;
    std::optional<int> next;
  };
  const Case cases[] = {
      {{}, 1, 0, std::nullopt, std::nullopt}, {{150}, 150, 1, std::nullopt, std::nullopt},
      {{10, 200}, 100, 2, 10, 200},           {{10, 200}, 200, 2, 10, std::nullopt},
      {{10, 200}, 10, 2, std::nullopt, 200},  {{1, 300}, 150, 2, 1, 300},
  };
  for (const Case& c : cases) {
    Answers a;
    a.answers.fill(kTrue);
    a.answers[5] = kNotAnswered; // never offered
    for (int k : c.undecided)
      a.answers[static_cast<std::size_t>(k)] = kUndecided;
    a.current = c.current;
    EXPECT_EQ(a.session.UndecidedCount(), c.count) << c.current;
    EXPECT_EQ(a.session.PreviousUndecided(), c.previous) << c.current;
    EXPECT_EQ(a.session.NextUndecided(), c.next) << c.current;
  }
}

// A move happens and returns true only when there is an undecided item in that direction;
// otherwise current stays and false comes back.
TEST(AnswerSession, GoingToAnUndecidedItemMovesOnlyWhenThereIsOne) {
  Answers a;
  a.answers[10] = kUndecided;
  a.answers[200] = kUndecided;
  a.current = 100;
  EXPECT_TRUE(a.session.GoToNextUndecided());
  EXPECT_EQ(a.current, 200);
  EXPECT_TRUE(a.session.CurrentUndecided());
  EXPECT_FALSE(a.session.GoToNextUndecided());
  EXPECT_EQ(a.current, 200);
  EXPECT_TRUE(a.session.GoToPreviousUndecided());
  EXPECT_EQ(a.current, 10);
  EXPECT_FALSE(a.session.GoToPreviousUndecided());
  EXPECT_EQ(a.current, 10);
}

} // namespace
} // namespace pellix
