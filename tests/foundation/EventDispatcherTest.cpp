/*
 * Posts events to listeners owned by components of a bare world. Listeners leave their mark in one
 * shared string, so a single comparison shows who heard, how often and in what order. Removal,
 * failure, the owner's end and a scene change are each tried against that string.
 */
#include "foundation/EventDispatcher.h"

#include <gtest/gtest.h>

#include "engine/scene/Prefab.h"

namespace qm {
namespace {

class EventDispatcherTest : public testing::Test {
 protected:
  Component* MakeOwner() { return &Node::Create("owner").Add<Component>(); }
  auto Note(char letter) {
    return [this, letter] { heard += letter; };
  }

  // Stays above the owners: members are initialised in order of declaration, and the owners are
  // nodes made in this world.
  World world;
  Component* a = MakeOwner();
  Component* b = MakeOwner();
  std::string heard;
};

TEST_F(EventDispatcherTest, DeliversTheArgumentInOrderAndNotToThoseWhoRegisterMeanwhile) {
  RegisterListener(EventID::UnitDie, a, [this](int battleId) {
    heard += std::to_string(battleId);
    // Registers in the middle of the post; an 'x' in the result would mean that it was called in
    // the same round.
    RegisterListener(EventID::UnitDie, b, Note('x'));
  });
  RegisterListener(EventID::UnitDie, b, Note('b'));
  // A second registration by the same owner is kept beside the first, hence two b's.
  RegisterListener(EventID::UnitDie, b, Note('b'));
  PostEvent(EventID::UnitDie, 7);
  EXPECT_EQ(heard, "7bb");
}

TEST_F(EventDispatcherTest, AListenerRemovedDuringAPostIsNotCalledAndNoOtherIsSkipped) {
  RegisterListener(EventID::Timer, a, [this] {
    RemoveListener(EventID::Timer, a);
    // Takes out a listener whose turn is still to come; the one after it must be reached all the
    // same.
    RemoveListeners(b);
  });
  RegisterListener(EventID::Timer, b, Note('b'));
  RegisterListener(EventID::Timer, MakeOwner(), Note('c'));
  PostEvent(EventID::Timer);
  EXPECT_EQ(heard, "c");
}

TEST_F(EventDispatcherTest, AListenerThatFailsIsReportedOnceAndTheRestStillHear) {
  // Takes an int while the event is posted with a bool, and this mismatch makes it fail.
  RegisterListener(EventID::EndGame, a, [](int) {});
  RegisterListener(EventID::EndGame, b, Note('b'));
  PostEvent(EventID::EndGame, true);
  PostEvent(EventID::EndGame, true);
  EXPECT_EQ(heard, "bb");
  EXPECT_EQ(TakeErrorReports().size(), 1u);
}

TEST_F(EventDispatcherTest, AnEventWhoseLastListenerHasGoneHasNoListeners) {
  EventDispatcher& hub = EventDispatcher::Instance();
  RegisterListener(EventID::Timer, a, Note('a'));
  RegisterListener(EventID::Timer, b, Note('b'));
  EXPECT_TRUE(hub.Remove(EventID::Timer, a));
  EXPECT_TRUE(hub.Remove(EventID::Timer, b));
  EXPECT_FALSE(hub.Remove(EventID::Timer, b));

  RegisterListener(EventID::EndGame, a, [](int) {});
  PostEvent(EventID::EndGame, true);
  TakeErrorReports();
  EXPECT_FALSE(hub.Remove(EventID::EndGame, b)) << "the one that failed is gone as well";
}

TEST_F(EventDispatcherTest, RegistrationsEndWithTheirOwnerAndWithTheScene) {
  // The node of b outlives the scene but its registration does not, so b is heard from the first
  // post alone.
  b->GetNode().KeepAcrossScenes();
  RegisterListener(EventID::Timer, a, Note('a'));
  RegisterListener(EventID::Timer, b, Note('b'));
  a->GetNode().Destroy();
  world.Step(0.1f);
  PostEvent(EventID::Timer);

  Prefab::Define("Scenes/Empty", "<node/>");
  World::LoadScene("Empty");
  world.Step(0.1f);
  PostEvent(EventID::Timer);
  EXPECT_EQ(heard, "b");
}

TEST_F(EventDispatcherTest, ListeningWhileShownHearsOnceHoweverOftenItIsShown) {
  for (int showing = 0; showing < 3; ++showing) ListenWhileShown(EventID::Timer, a, Note('a'));
  PostEvent(EventID::Timer);
  a->Hide();
  PostEvent(EventID::Timer);
  EXPECT_EQ(heard, "a");
}

}  // namespace
}  // namespace qm
