/*
 * Tests the framework's event bus, modules, tasks, state machine, timers and clock by the order of
 * their calls. Probes append letters to one global trace, which a test empties with TakeTrace and
 * compares as a string. A recurring rule is that changes made during a pass are put off until it
 * ends. The clock tests replace real time with fixed steps.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Clock.h"
#include "game/framework/core/BaseGameModule.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/ModuleManager.h"
#include "game/framework/core/SimpleTaskManager.h"
#include "game/framework/core/StateMachine.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/core/XTime.h"

namespace Tessel {
namespace {

// Each probe writes its calls into one shared trace, so that a test can compare their order.
std::string trace;

std::string TakeTrace() {
  return std::exchange(trace, {});
}

struct Listener : Object {
  explicit Listener(char name) : name(name) {}

  // Builds a new listener object on each call. Unregistering still works, because the bus matches
  // the target and method and not the object passed at registration.
  ShareableDataListener Bound() { return {this, &Listener::OnEvent}; }
  void OnEvent(int, int64_t, IShareableData*) {
    trace += name;
    // The action is taken out before it is called, so a nested broadcast does not run it again.
    // Calling an empty Action does nothing.
    std::exchange(once, nullptr)();
  }

  char name;
  Action once;
};

class Events : public testing::Test {
 protected:
  static constexpr int kId = GameEvents::EVENT_UPDATE_GOLD;

  Events() {
    Add(a);
    Add(b);
  }

  void Add(Listener& listener) { bus.RegisterDataListener(kId, listener.Bound()); }
  void Remove(Listener& listener) { bus.UnregisterDataListener(kId, listener.Bound()); }
  std::string Broadcast() {
    // A broadcast that threw leaves its letters behind, so the trace is emptied first. For the
    // same reason nested broadcasts go straight to the bus: this helper would wipe the outer
    // trace.
    trace.clear();
    bus.BroadcastData(kId);
    return TakeTrace();
  }

  DataDispatcher bus;
  Listener a{'a'};
  Listener b{'b'};
  Listener c{'c'};
};

TEST_F(Events, ChangesDuringABroadcastWaitForTheNext) {
  a.once = Action([&] {
    Remove(b);
    Add(c);
    // a is already registered; adding it again must not make it hear an event twice.
    Add(a);
  });
  EXPECT_EQ(Broadcast(), "ab");
  EXPECT_EQ(Broadcast(), "ac");
}

// Removing and re-adding a leaves it in its old place, so the result is "ab" and not "ba".
TEST_F(Events, OppositeChangesCancelOut) {
  a.once = Action([&] {
    Remove(a);
    Add(a);
    Add(c);
    Remove(c);
  });
  Broadcast();
  EXPECT_EQ(Broadcast(), "ab");
}

// The outer call writes a, the inner one ab, and the outer one goes on to b. If the inner call's
// end marked the bus as idle, removing b would take effect at once and the last b would be lost.
TEST_F(Events, AnInnerBroadcastLeavesTheOuterOneBusy) {
  a.once = Action([&] {
    bus.BroadcastData(kId);
    Remove(b);
  });
  EXPECT_EQ(Broadcast(), "aabb");
  EXPECT_EQ(Broadcast(), "a");
}

TEST_F(Events, AFailingListenerEndsOnlyThatBroadcast) {
  a.once = [] { throw std::runtime_error("broken"); };
  EXPECT_THROW(Broadcast(), std::runtime_error);
  Add(c);
  // The only reference to x dies at the end of this statement. The bus does not keep its listeners
  // alive and passes over a dead one.
  Add(*MakeRef<Listener>('x'));
  EXPECT_EQ(Broadcast(), "abc");
}

struct Module : BaseGameModule {
  Module(char name, GameModule id, bool ticked) : name(name), id(id) { _needFrameUpdate = _active = ticked; }

  void InitData() override {
    _moduleId = id;
    // Even the frameless module turns its flags on here, yet it gets no frames later: whether a
    // module is ticked is settled when it is registered, from the constructor's flags.
    _needFrameUpdate = _active = true;
    trace += name;
  }
  void DoFrameUpdate(int64_t, int) override {
    trace += name;
    std::exchange(once, nullptr)();
  }
  void Dispose() override { trace += {'~', name}; }

  char name;
  GameModule id;
  Action once;
};

TEST(Modules, KeepTheirOrderAndDeferChangesDuringAFrame) {
  ModuleManager modules;
  const auto a = MakeRef<Module>('a', GameModule::Role, true);
  const auto b = MakeRef<Module>('b', GameModule::Bag, true);
  const auto frameless = MakeRef<Module>('s', GameModule::Survey, false);
  for (const auto& module : {a, b, frameless}) modules.registerMoudle(module);

  trace.clear();
  modules.InitData();
  // The frameless module is initialised before the ticked ones, and disposed of after them below.
  EXPECT_EQ(TakeTrace(), "sab");
  EXPECT_EQ(modules.FindModule<Module>(GameModule::Bag), b);
  EXPECT_FALSE(modules.FindModule(GameModule::Commondig));

  a->once = Action([&] {
    modules.unregisterMoudle(b);
    modules.registerMoudle(MakeRef<Module>('c', GameModule::Mail, true));
  });
  modules.DoFrameUpdate(0, 0);
  // b is unregistered during a's frame but still gets its own, then is disposed of at the end. c
  // joins next frame; registering it does not call its InitData, which would have left a c here.
  EXPECT_EQ(TakeTrace(), "ab~b");
  modules.DoFrameUpdate(0, 0);
  modules.DisposeData();
  EXPECT_EQ(TakeTrace(), "ac~a~c~s");
}

struct OneFrameTask : SimpleTask {
  explicit OneFrameTask(Action work) : work(std::move(work)) {}

  int TaskType() const override { return 0; }
  void Dispose() override { trace += '~'; }
  void DoFrameUpdate(int64_t, int) override {
    work();
    _isDone = true;
  }

  Action work;
};

TEST(SimpleTasks, OneAddedByTheLastRunsInTheSameFrame) {
  SimpleTaskManager tasks;
  trace.clear();
  tasks.AddDataTask(
      MakeRef<OneFrameTask>(Action([&] { tasks.AddDataTask(MakeRef<OneFrameTask>([] { trace += 'b'; })); })));
  tasks.DoFrameUpdate(0, 0);
  // The first task is disposed of before the one it added runs, and both fit into one update.
  EXPECT_EQ(TakeTrace(), "~b~");
  tasks.DoFrameUpdate(0, 0);
  EXPECT_EQ(TakeTrace(), "");
}

// The machine tells states apart by type, so each letter makes a separate class. A second
// State<'a'> is therefore refused as a duplicate.
template <char kName>
struct State : IState {
  void OnEnter() override {
    trace += {'+', kName};
    onEnter();
  }
  void OnExecute() override {}
  void OnExit() override { trace += {'-', kName}; }
  void OnDestroy() override { trace += {'~', kName}; }
  void OnUpdate() override { trace += kName; }

  Action onEnter;
};

TEST(StateMachine, CarriesOutQueuedChangesBeforeItUpdates) {
  StateMachine machine;
  machine.AddState(MakeRef<State<'a'>>());
  machine.AddState(MakeRef<State<'b'>>());
  EXPECT_THROW(machine.AddState(MakeRef<State<'a'>>()), std::logic_error);
  EXPECT_THROW(machine.ChangeState<State<'c'>>(), std::logic_error);

  trace.clear();
  // Entering a asks for b, and the same Update carries that out too: a is entered and left without
  // being updated, and only b gets the final update.
  machine.PeekState<State<'a'>>().onEnter = Action([&] { machine.ChangeState<State<'b'>>(); });
  machine.ChangeState<State<'a'>>();
  EXPECT_EQ(TakeTrace(), "");
  machine.Update();
  EXPECT_EQ(TakeTrace(), "+a-a+bb");

  // Changing to the current state neither leaves nor enters it. Destroy then destroys both states
  // without calling OnExit on b.
  machine.ChangeState<State<'b'>>();
  machine.Update();
  machine.Destroy();
  EXPECT_EQ(TakeTrace(), "b~a~b");
}

class GameClock : public testing::Test {
 protected:
  GameClock() { Clock::UseSteps(/*frameSeconds=*/0.25, /*unixSeconds=*/0); }

  static std::string RunFrames(int count) {
    trace.clear();
    for (int i = 0; i < count; ++i) {
      Clock::BeginFrame();
      // Timers advance inside the scene update, after the clock has moved on by 0.25 s. The bar
      // closes the frame, so letters before it belong to that frame.
      engine::Scene::Update();
      trace += '|';
    }
    return TakeTrace();
  }
};

TEST_F(GameClock, CapsLongFramesAndLongPauses) {
  const int64_t before = VirtualTime::CurrentRuningTime();
  Clock::StretchNextFrame(2.5);
  Clock::BeginFrame();
  VirtualTime::onFrame();
  EXPECT_EQ(VirtualTime::Delta, 1000);

  VirtualTime::Pause();
  Clock::Skip(600);
  EXPECT_EQ(VirtualTime::Resume(), 180);
  EXPECT_EQ(VirtualTime::Resume(), 0);
  // The 2.5 s frame counts as 1 s and the 600 s pause as 180 s, so 181 s have run. The second
  // Resume had no pause to end and adds nothing.
  EXPECT_EQ(VirtualTime::CurrentRuningTime() - before, 181);
}

TEST_F(GameClock, TimersTriggerByPeriodAndCount) {
  XTime& timers = *XTime::Instance();
  const int limited = timers.AddTimer(
      0.49f, 2, [] { trace += 't'; }, [] { trace += '!'; });
  // 0.49 s is reached on the second frame of 0.25 s, so the timer fires on frames 2 and 4. Its end
  // callback follows the last firing, and the timer is then gone.
  EXPECT_EQ(RunFrames(6), "|t||t!|||");
  EXPECT_FALSE(timers.HasTimer(limited));

  const int everyCheck = timers.AddTimer(0, [] { trace += '0'; });
  timers.AddTimer(0.49f, 1, Action([&] { timers.RemoveTimer(everyCheck); }));
  // A period of 0 fires several times within one frame: four in the first, then once in the second
  // before the other timer removes it.
  EXPECT_EQ(RunFrames(3), "0000|0||");

  const XTime::ArgsAction spell([](const XTime::Args& args) {
    // any_cast demands the exact type, so the arguments must be passed as char.
    for (const std::any& letter : args) trace += std::any_cast<char>(letter);
  });
  timers.AddTimer(0.49f, 2, spell, {'a', 'b'});
  EXPECT_EQ(RunFrames(5), "|ab||ab||");
}

// A session left running for weeks: the clock passes what 32 bits of milliseconds hold and still counts each one.
TEST_F(GameClock, KeepsItsMillisecondsAfterWeeksOfPlay) {
  constexpr double kWeeks = 25.0 * 24 * 3600;
  Clock::StretchNextFrame(kWeeks);
  Clock::BeginFrame();
  VirtualTime::onFrame();
  const int64_t start = VirtualTime::CurTime;
  // 25 days are 2,160,000,000 ms, just above the 32-bit limit of 2,147,483,647. As float seconds,
  // time would move in steps of 0.25 s here and frames of 4 ms would vanish.
  EXPECT_GT(start, int64_t{std::numeric_limits<int32_t>::max()});

  for (int frame = 1; frame <= 5; ++frame) {
    Clock::StretchNextFrame(0.004);
    Clock::BeginFrame();
    VirtualTime::onFrame();
    EXPECT_NEAR(static_cast<double>(VirtualTime::CurTime - start), 4.0 * frame, 1);
    EXPECT_EQ(VirtualTime::Delta, 4);
  }
}

struct Lonely : XComponentSingleton<Lonely> {};

TEST(ComponentSingleton, AdoptsTheOneInTheSceneAndNeverComesBack) {
  const Handle<Node> node = Node::Create("Existing");
  const Handle<Lonely> existing = node->AddComponent<Lonely>();
  EXPECT_EQ(Lonely::Instance(), existing);

  // Once the adopted component is destroyed, Instance gives an empty handle and does not create a
  // replacement.
  node->DestroyNow();
  EXPECT_FALSE(Lonely::Instance());
}

}  // namespace
}  // namespace Tessel
