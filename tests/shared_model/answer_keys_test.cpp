/*
 * Tests KeyReleasedFlags. Press(key, enabled) acts only when the key is released and its button
 * enabled, then marks the key held until Release; SetAll frees the five keys tried here.
 */
#include "shared/model/answer_keys.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

TEST(KeyReleasedFlags, OnePressOneActionUntilTheKeyIsReleased) {
  KeyReleasedFlags keys;
  EXPECT_TRUE(keys.Press(AnswerKey::Left, true));
  // A second press before Release is refused.
  EXPECT_FALSE(keys.Press(AnswerKey::Left, true)); // still held
  EXPECT_TRUE(keys.Press(AnswerKey::Right, true)); // other keys are independent
  keys.Release(AnswerKey::Left);
  EXPECT_TRUE(keys.Press(AnswerKey::Left, true));
}

// A press on a disabled button returns false without marking the key held, so the next enabled
// press still acts.
TEST(KeyReleasedFlags, ADisabledButtonKeepsTheFlag) {
  KeyReleasedFlags keys;
  EXPECT_FALSE(keys.Press(AnswerKey::Down, false));
  EXPECT_TRUE(keys.IsReleased(AnswerKey::Down));
  EXPECT_TRUE(keys.Press(AnswerKey::Down, true));
  EXPECT_FALSE(keys.IsReleased(AnswerKey::Down));
}

TEST(KeyReleasedFlags, SetAllFreesEveryKey) {
  KeyReleasedFlags keys;
  for (AnswerKey k : {AnswerKey::Left, AnswerKey::Down, AnswerKey::Up, AnswerKey::Right, AnswerKey::Esc})
    ASSERT_TRUE(keys.Press(k, true));
  keys.SetAll();
  for (AnswerKey k : {AnswerKey::Left, AnswerKey::Down, AnswerKey::Up, AnswerKey::Right, AnswerKey::Esc})
    EXPECT_TRUE(keys.Press(k, true));
}

} // namespace
} // namespace pellix
