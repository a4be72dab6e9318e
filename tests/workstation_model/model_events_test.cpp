#include "workstation/model/model_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pellix {
namespace {

TEST(ModelEvents, EverySubscriberHearsItsEventInOrderAndNoOther) {
  ModelEvents events;
  std::string heard;
  auto first = events.Subscribe(ModelEvent::RecordLoaded, [&] { heard += "1"; });
  auto second = events.Subscribe(ModelEvent::RecordLoaded, [&] { heard += "2"; });
  auto other = events.Subscribe(ModelEvent::RecordWritten, [&] { heard += "w"; });
  events.Notify(ModelEvent::RecordLoaded);
  EXPECT_EQ(heard, "12");
  events.Notify(ModelEvent::ExaminationScored);
  EXPECT_EQ(heard, "12");
}

TEST(ModelEvents, AnEndedSubscriptionIsNoLongerCalled) {
  ModelEvents events;
  int calls = 0;
  {
    auto window = events.Subscribe(ModelEvent::RecordWritten, [&] { ++calls; });
    events.Notify(ModelEvent::RecordWritten);
  } // the window is destroyed with its token
  events.Notify(ModelEvent::RecordWritten);
  EXPECT_EQ(calls, 1);

  // A moved token keeps the subscription; the moved-from one ends nothing.
  auto kept = events.Subscribe(ModelEvent::RecordWritten, [&] { ++calls; });
  Subscription moved = std::move(kept);
  kept.Reset();
  events.Notify(ModelEvent::RecordWritten);
  EXPECT_EQ(calls, 2);
  moved.Reset();
  events.Notify(ModelEvent::RecordWritten);
  EXPECT_EQ(calls, 2);
}

TEST(ModelEvents, AHandlerThatEndsALaterSubscriberKeepsItFromBeingCalled) {
  ModelEvents events;
  auto later = std::make_unique<Subscription>();
  bool laterCalled = false;
  auto first = events.Subscribe(ModelEvent::ExaminationReset, [&] { later.reset(); });
  *later = events.Subscribe(ModelEvent::ExaminationReset, [&] { laterCalled = true; });
  events.Notify(ModelEvent::ExaminationReset);
  EXPECT_FALSE(laterCalled);
}

TEST(ModelEvents, ATokenMayOutliveTheEvents) {
  // The handler owns a counter: it lives as long as the handler does.
  auto counter = std::make_shared<int>(0);
  const std::weak_ptr<int> handlerAlive = counter;
  Subscription token;
  {
    ModelEvents events;
    token = events.Subscribe(ModelEvent::RecordLoaded, [counter = std::move(counter)] { ++*counter; });
    events.Notify(ModelEvent::RecordLoaded);
    ASSERT_FALSE(handlerAlive.expired());
    EXPECT_EQ(*handlerAlive.lock(), 1);
  }
  // The events took their handlers with them; the token keeps none alive.
  EXPECT_TRUE(handlerAlive.expired());
  token.Reset(); // nothing left to end

  // The token serves a subscription of other events as before.
  ModelEvents later;
  int calls = 0;
  token = later.Subscribe(ModelEvent::RecordLoaded, [&] { ++calls; });
  later.Notify(ModelEvent::RecordLoaded);
  token.Reset();
  later.Notify(ModelEvent::RecordLoaded);
  EXPECT_EQ(calls, 1);
}

TEST(ModelEvents, ACopyStartsWithoutSubscribersAndAnAssignmentKeepsThem) {
  ModelEvents events;
  int calls = 0;
  auto window = events.Subscribe(ModelEvent::RecordLoaded, [&] { ++calls; });
  ModelEvents copy = events;
  copy.Notify(ModelEvent::RecordLoaded);
  EXPECT_EQ(calls, 0);
  events = ModelEvents{};
  events.Notify(ModelEvent::RecordLoaded);
  EXPECT_EQ(calls, 1);
}

TEST(ModelEvents, HeldEventsGoOutOnceEachWhenTheLastHoldEnds) {
  ModelEvents events;
  std::string heard;
  auto loaded = events.Subscribe(ModelEvent::RecordLoaded, [&] { heard += "L"; });
  auto scored = events.Subscribe(ModelEvent::ExaminationScored, [&] {
    heard += "S";
    if (heard.size() < 4)
      events.Notify(ModelEvent::RecordWritten); // heard at once: the hold is over
  });
  auto written = events.Subscribe(ModelEvent::RecordWritten, [&] { heard += "W"; });
  events.Hold();
  events.Hold(); // a batch inside a batch
  for (int record = 0; record < 3; ++record) {
    events.Notify(ModelEvent::RecordLoaded);
    events.Notify(ModelEvent::ExaminationScored);
  }
  events.Release();
  EXPECT_EQ(heard, "");
  events.Release();
  EXPECT_EQ(heard, "LSW");
  events.Release(); // one too many changes nothing
  events.Notify(ModelEvent::RecordLoaded);
  EXPECT_EQ(heard, "LSWL");
}

} // namespace
} // namespace pellix
