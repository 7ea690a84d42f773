/*
 * Steps a small world frame by frame and checks when component hooks, systems, routines and
 * signals run, and that they stop with the object they belong to. Components write what happens to
 * them into a diary shared by the whole file, or count it in fields, and the tests compare order
 * and numbers. The fixture empties the diary for each test and gives it a world with one worker in
 * it. Exceptions thrown in hooks, routines and listeners do not end the step; they are collected,
 * and the tests take them with TakeErrorReports.
 */
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Outlives the single test, so the fixture's constructor has to empty it.
std::vector<std::string> diary;

struct Diarist final : Component {
  void Note(std::string_view what) const { diary.push_back(Format("{0} {1}", Name(), what)); }
  void OnCreate() override { Note("created"); }
  void OnShow() override { Note("shown"); }
  void OnHide() override { Note("hidden"); }
  void OnDestroy() override { Note("destroyed"); }
  void OnSceneLoaded() override { Note("saw " + World::SceneName()); }
};
REGISTER(Diarist)

struct Worker final : Component {
  void OnFirstFrame() override { ++firstFrames; }
  void OnFrame() override { ++frames; }
  void OnFixedStep() override { ++fixedSteps; }

  // Counts before it first waits, so the count is one ahead of the waits that have passed. It has
  // no end of its own and runs until it is stopped.
  Routine CountEvery(Wait wait) {
    while (true) {
      ++count;
      co_await wait;
    }
  }
  // A stop from inside takes hold at the next wait: the first increment still runs, the second
  // does not.
  Routine StopItself() {
    handle.Stop();
    ++count;
    co_await NextFrame();
    ++count;
  }
  // With zero seconds it never suspends and is done within the call that runs it.
  Routine Rest(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
    ++count;
  }
  Routine RestThenFail() {
    co_await Rest(0);
    co_await Rest(1);
    // Using an empty Ref throws, which gives the routine a failure after its two rests.
    Ref<Node>()->Hide();
  }

  RoutineHandle handle;
  int firstFrames = 0;
  int frames = 0;
  int fixedSteps = 0;
  int count = 0;
};

/// Notes its name in each frame, after an errand if it has one.
struct Caller final : Component {
  void OnFrame() override {
    // Noted before the errand, so a Caller whose errand throws is still seen to have run.
    diary.push_back(Name());
    if (errand) errand();
  }
  void Want(bool isOn) { SetFrameHookWanted(isOn); }

  std::function<void()> errand;
};

// Not a component, yet polymorphic through its destructor, so a component that also derives from
// it can be looked up by it.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};

/// Its `Tagged` lies away from its start.
struct Twofold final : Component, Tagged {};
struct Plain final : Component {};

/// Notes the phases in which it runs.
struct PhaseDiarist final : System {
  bool RunsIn(Phase phase) const override { return phase == Phase::Tweens || phase == Phase::Layout; }
  void Run(Phase phase) override { diary.push_back(phase == Phase::Tweens ? "tweens" : "layout"); }
};

class SceneTest : public testing::Test {
 protected:
  /// The world of an earlier test notes its teardown here too.
  SceneTest() { diary.clear(); }

  static std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }
  static Worker& MakeWorker() { return Node::Create("worker").Add<Worker>(); }
  /// What is noted in one frame.
  std::vector<std::string> StepFrame() {
    // Drops what was noted since the last frame, so the result holds this frame alone.
    diary.clear();
    world.Step(0.01f);
    return TakeDiary();
  }

  World world;
  // Must stay below the world: members are built in the order of their declaration, and the node
  // goes into that world.
  Worker& worker = MakeWorker();
};

TEST_F(SceneTest, HooksFollowActivityAndDestructionWaitsForTheEndOfTheFrame) {
  const Ref<Node> root = &Prefab::Define("Family", R"(
    <node name="parent" component="Diarist" hidden="true">
      <node name="child" component="Diarist"/>
      <node name="asleep" component="Diarist" hidden="true"/>
    </node>)")
                              .Instantiate();
  // OnCreate waits until the node is first shown, so a hidden family notes nothing.
  EXPECT_THAT(TakeDiary(), IsEmpty());

  root->Show();
  // A node is created and shown before its child is. The sleeping child is hidden by itself and
  // stays uncreated, here and to the end of the test.
  EXPECT_THAT(TakeDiary(), ElementsAre("parent created", "parent shown", "child created", "child shown"));
  root->Hide();
  root->Show();
  EXPECT_THAT(TakeDiary(), ElementsAre("parent hidden", "child hidden", "parent shown", "child shown"));

  root->Destroy();
  // The node can still be used after Destroy, until the step ends the frame.
  EXPECT_EQ(root->Name(), "parent");
  world.Step(0.01f);
  EXPECT_THAT(TakeDiary(), ElementsAre("parent hidden", "child hidden", "parent destroyed", "child destroyed"));
  EXPECT_FALSE(root);
  // The Ref has turned empty along with the node, and using it throws instead of reaching freed
  // memory.
  EXPECT_THROW(root->Show(), std::logic_error);
}

TEST_F(SceneTest, RecurringHooksRunOnlyWhileShownAndFixedStepsFollowGameTime) {
  Time::SetScale(0.5f);
  world.StepFor(1);
  worker.Hide();
  world.StepFor(1);
  worker.Show();
  world.StepFor(1);
  EXPECT_EQ(worker.firstFrames, 1);
  // StepFor counts real time at 60 frames a second, and the worker is shown for two of the three
  // seconds: 120 frames. At half speed these are one second of game time, which holds 50 fixed
  // steps.
  EXPECT_EQ(worker.frames, 120);
  EXPECT_EQ(worker.fixedSteps, 50);
}

TEST_F(SceneTest, AFrameHookSkipsWhatIsHiddenAndKeepsItsOrderUnlessAFrameFindsItHidden) {
  Caller& a = Node::Create("a").Add<Caller>();
  Caller& b = Node::Create("b").Add<Caller>();
  Caller& c = Node::Create("c").Add<Caller>();
  EXPECT_THAT(StepFrame(), ElementsAre("a", "b", "c"));

  // Hides b in the middle of a frame, before its turn comes. It is skipped at once, but is shown
  // again before the next frame starts and so keeps its place.
  a.errand = [&] { b.Hide(); };
  EXPECT_THAT(StepFrame(), ElementsAre("a", "c"));
  a.errand = nullptr;
  b.Show();
  EXPECT_THAT(StepFrame(), ElementsAre("a", "b", "c"));

  // Now a frame starts with b hidden, which costs it its place: shown again, it runs after c.
  b.Hide();
  EXPECT_THAT(StepFrame(), ElementsAre("a", "c"));
  b.Show();
  EXPECT_THAT(StepFrame(), ElementsAre("a", "c", "b"));

  // Destruction waits for the end of the frame, so c runs once more.
  c.GetNode().Destroy();
  EXPECT_THAT(StepFrame(), ElementsAre("a", "c", "b"));
  EXPECT_THAT(StepFrame(), ElementsAre("a", "b"));
}

TEST_F(SceneTest, AFrameHookRunsOnlyWhileWantedAndKeepsItsPlace) {
  Caller& a = Node::Create("a").Add<Caller>();
  Caller& b = Node::Create("b").Add<Caller>();
  Node::Create("c").Add<Caller>();
  // Unlike hiding, this keeps the place even when a whole frame passes meanwhile.
  b.Want(false);
  EXPECT_THAT(StepFrame(), ElementsAre("a", "c"));
  b.Want(true);
  EXPECT_THAT(StepFrame(), ElementsAre("a", "b", "c"));

  // The change counts within the same frame, as a runs before b. The same holds for switching it
  // on again below.
  a.errand = [&] { b.Want(false); };
  EXPECT_THAT(StepFrame(), ElementsAre("a", "c"));
  a.errand = [&] { b.Want(true); };
  EXPECT_THAT(StepFrame(), ElementsAre("a", "b", "c"));
  a.errand = nullptr;

  // Hidden meanwhile, it comes back last, as any other that is shown.
  b.Want(false);
  b.Hide();
  EXPECT_THAT(StepFrame(), ElementsAre("a", "c"));
  // Shown but still not wanted, so it goes on resting until both are true.
  b.Show();
  EXPECT_THAT(StepFrame(), ElementsAre("a", "c"));
  b.Want(true);
  EXPECT_THAT(StepFrame(), ElementsAre("a", "c", "b"));
}

TEST_F(SceneTest, AFrameHookThatThrowsIsReportedWithItsPlaceAndTheOthersStillRun) {
  Caller& a = Node::Create("a").Add<Caller>();
  Caller& b = Node::Create("b").Add<Caller>();
  Node::Create("c").Add<Caller>();
  a.errand = [] { throw std::runtime_error("first"); };
  b.errand = [] { throw std::runtime_error("second"); };
  EXPECT_THAT(StepFrame(), ElementsAre("a", "b", "c"));
  EXPECT_THAT(TakeErrorReports(), ElementsAre(HasSubstr("Caller at a: first"), HasSubstr("Caller at b: second")));

  a.errand = nullptr;
  EXPECT_THAT(StepFrame(), ElementsAre("a", "b", "c"));
  // Taking the reports empties them, so a's earlier failure does not come up again.
  EXPECT_THAT(TakeErrorReports(), ElementsAre(HasSubstr("Caller at b: second")));
}

TEST_F(SceneTest, AComponentIsFoundByItsClassOrByAnyOfItsBasesAsOftenAsItIsAskedFor) {
  Node& node = Node::Create("node");
  Plain& plain = node.Add<Plain>();
  Twofold& twofold = node.Add<Twofold>();
  const Tagged* tagged = &twofold;
  // Makes sure that the two addresses differ. Otherwise a lookup that forgot to shift the pointer
  // to the base would pass unnoticed.
  ASSERT_NE(static_cast<const void*>(tagged), static_cast<const void*>(&twofold));
  // The second time, the answers come from what the first kept.
  for (int asking = 0; asking < 2; ++asking) {
    EXPECT_EQ(node.Get<Tagged>(), tagged);
    EXPECT_EQ(node.Get<Twofold>(), &twofold);
    EXPECT_EQ(node.Get<Plain>(), &plain);
    // Where several components fit, the one added first is found.
    EXPECT_EQ(node.Get<Component>(), &plain);
    EXPECT_EQ(node.Get<Worker>(), nullptr);
    // Another node asks for the same class, so an answer kept from the first node must not be
    // given here.
    EXPECT_EQ(worker.GetNode().Get<Tagged>(), nullptr);
  }
  EXPECT_EQ(node.Get<Tagged>()->tag, 7);
  EXPECT_THAT(World::SceneRoot().GetAllInChildren<Tagged>(), ElementsAre(tagged));
}

template <int N>
struct Kind {};

TEST(CastCacheTest, KeepsEveryAnswerAsItGrows) {
  CastCache cache;
  // Forty distinct types, made by expanding the numbers 0 to 39, so the cache has to grow several
  // times over.
  const auto kinds = []<int... N>(std::integer_sequence<int, N...>) {
    return std::vector<const std::type_info*>{&typeid(Kind<N>)...};
  }(std::make_integer_sequence<int, 40>());
  std::ptrdiff_t offset = 0;
  for (size_t index = 0; index < kinds.size(); ++index) {
    EXPECT_FALSE(cache.Find(*kinds[index], offset));
    // Each third type is stored as one that has no such base, the others with their index as
    // offset: 3 gives kNone, 4 gives 4. Find must return true for both, since "no such base" is an
    // answer too.
    cache.Add(*kinds[index], index % 3 == 0 ? CastCache::kNone : static_cast<std::ptrdiff_t>(index));
  }
  for (size_t index = 0; index < kinds.size(); ++index) {
    ASSERT_TRUE(cache.Find(*kinds[index], offset));
    EXPECT_EQ(offset, index % 3 == 0 ? CastCache::kNone : static_cast<std::ptrdiff_t>(index));
  }
}

TEST_F(SceneTest, ASystemRunsOnlyInThePhasesThatItNames) {
  // Asking for the system is what brings it into the world; the result is not needed.
  World::Get<PhaseDiarist>();
  world.Step(0.01f);
  world.Step(0.01f);
  EXPECT_THAT(TakeDiary(), ElementsAre("tweens", "layout", "tweens", "layout"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAlsoUnderAMirror) {
  Node& mirror =
      Prefab::Define("Mirror", R"(<node position="3 1" scale="-2 2" rotation="90" depth="4"/>)").Instantiate();
  Node& node = Prefab::Define("Thing", R"(<node position="1 2" rotation="30" depth="1"/>)").Instantiate();
  // A point off both axes of the node, so a wrong turn or a lost mirroring would move it.
  const Vec2 tip = node.ToWorld({1, 0.5f});
  // Goes under the mirror and then back to no parent. The cast gives both entries the same type,
  // without which the list could not be deduced.
  for (Node* parent : {&mirror, static_cast<Node*>(nullptr)}) {
    node.SetParent(parent);
    EXPECT_NEAR(Distance(node.ToWorld({1, 0.5f}), tip), 0, 1e-4);
    EXPECT_EQ(node.Depth(), 1);
  }
}

TEST_F(SceneTest, LoadingASceneSparesWhatIsKeptAcrossScenes) {
  Prefab::Define("Scenes/Next", "<node/>");
  const Ref<Worker> left = &worker;
  Node::Create("keeper").Add<Diarist>().GetNode().KeepAcrossScenes();
  // Throws away the notes of the keeper's creation and showing. What follows must hold nothing but
  // the new scene, as the keeper is neither hidden nor created again.
  TakeDiary();
  World::LoadScene("Next");
  world.Step(0.01f);
  EXPECT_FALSE(left);
  EXPECT_THAT(TakeDiary(), ElementsAre("keeper saw Next"));
}

TEST_F(SceneTest, ARoutineRunsAtOnceEndsOnHidingAndDoesNotStartWhileHidden) {
  worker.Start(worker.CountEvery(Seconds(0.05f)));
  EXPECT_EQ(worker.count, 1);
  world.StepFor(1);
  // One count at the start and twenty more, as a second holds twenty waits of 0.05.
  EXPECT_EQ(worker.count, 21);

  worker.Hide();
  // Refused while the worker is hidden, and not made up for later: the count is still 21 after
  // another second shown.
  EXPECT_FALSE(worker.Delay(0, [this] { ++worker.count; }).IsRunning());
  worker.Show();
  world.StepFor(1);
  EXPECT_EQ(worker.count, 21);
}

TEST_F(SceneTest, OnlyRealTimeWaitsGoOnAtTimeScaleZero) {
  Time::SetScale(0);
  worker.Start(worker.Rest(0.1f));
  worker.Delay(RealSeconds(0.5f), [this] { worker.count += 10; });
  world.StepFor(1);
  // Only the delay in real time came due. Had the rest of 0.1 seconds of game time ended as well,
  // this would be 11.
  EXPECT_EQ(worker.count, 10);
}

TEST_F(SceneTest, ARoutineMayStopItself) {
  worker.StartUnlessRunning(worker.handle, worker.StopItself());
  world.StepFor(1);
  EXPECT_EQ(worker.count, 1);
}

TEST_F(SceneTest, InnerRoutinesRunInTurnAndAFailureIsReported) {
  const RoutineHandle handle = worker.Start(worker.RestThenFail());
  // Start runs the routine up to its first real wait: the rest of zero seconds is over, the one of
  // a second has begun.
  EXPECT_EQ(worker.count, 1);
  world.StepFor(1.1f);
  EXPECT_EQ(worker.count, 2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_THAT(TakeErrorReports(), ElementsAre(HasSubstr("empty Ref<Node>")));
}

TEST_F(SceneTest, NothingIsCalledOnBehalfOfADeadObject) {
  Worker& doomed = MakeWorker();
  // The routine runs on the worker, which lives on, but its body uses the doomed one. It has to
  // end with either of them.
  const RoutineHandle borrowed = worker.Start(doomed.CountEvery(NextFrame()));
  Signal<> signal;
  signal.Connect(&doomed, [] { FAIL(); });
  const Callback<> callback(&doomed, [] { FAIL(); });
  doomed.GetNode().Destroy();
  world.Step(0.01f);

  signal();
  World::Post(callback);
  world.Step(0.01f);
  EXPECT_FALSE(borrowed.IsRunning());
}

TEST_F(SceneTest, ASignalSurvivesListenersThatChangeIt) {
  Signal<int> signal;
  std::vector<int> heard;
  Signal<int>::Id second = 0;
  // Traced: the first call drops the second listener, adds one and hears 1. The second call adds
  // another and hears 2, then the one added before hears 20. A listener added during a call waits
  // for the next.
  signal.Connect(&worker, [&](int number) {
    signal.Disconnect(second);
    signal.Connect(&worker, [&](int later) { heard.push_back(later * 10); });
    heard.push_back(number);
  });
  second = signal.Connect(&worker, [](int) { FAIL(); });
  signal(1);
  signal(2);
  EXPECT_THAT(heard, ElementsAre(1, 2, 20));

  // A lone listener that disconnects itself still holds what it captured to the end of its call.
  Signal<> lone;
  Signal<>::Id self = 0;
  std::string kept;
  // The string is too long to be held inside std::string itself, so reading it after the listener
  // was freed would touch released memory.
  self = lone.Connect(&worker, [&lone, &self, &kept, words = std::string(64, 'w')] {
    lone.Disconnect(self);
    kept = words;
  });
  lone();
  lone();
  EXPECT_EQ(kept, std::string(64, 'w'));
  EXPECT_TRUE(lone.IsEmpty());
}

TEST_F(SceneTest, ASignalGoesOnPastAFailingListenerAndForgetsTheGone) {
  Worker& other = MakeWorker();
  Signal<std::string> signal;
  std::vector<std::string> heard;
  signal.Connect(&worker, [](std::string) { throw std::runtime_error("no ears"); });
  // Changes its own copy of the word. The listener after it must still hear "hey" without the
  // mark.
  signal.Connect(&other, [&](std::string word) { heard.push_back(word += "!"); });
  signal.Connect(&worker, [&](std::string word) { heard.push_back(word); });
  signal("hey");
  EXPECT_THAT(heard, ElementsAre("hey!", "hey"));
  EXPECT_THAT(TakeErrorReports(), ElementsAre(HasSubstr("no ears")));

  // Disconnecting by owner takes both of the worker's listeners at once and leaves the other's.
  signal.Disconnect(&worker);
  signal("again");
  EXPECT_THAT(heard, ElementsAre("hey!", "hey", "again!"));

  // A listener whose owner is gone is dropped as the next one connects, one with no function as well.
  other.GetNode().Destroy();
  world.Step(0.01f);
  signal.Disconnect(signal.Connect(Callback<std::string>()));
  EXPECT_TRUE(signal.IsEmpty());

  // Clearing from within a call also keeps the listeners further on from being called.
  signal.Connect(&worker, [&](std::string) { signal.Clear(); });
  signal.Connect(&worker, [](std::string) { FAIL(); });
  signal("last");
  EXPECT_TRUE(signal.IsEmpty());
}

}  // namespace
}  // namespace qm
