/*
 * Checks the life of nodes and components, templates and widgets, cloning, routines, tweens and
 * animation clips. A test typically builds a small tree, lets RunFrames pass some fixed steps and
 * compares the resulting state. Probe components write their callbacks to a trace shared by the
 * whole file. The scene, routines and tweens are global as well, so the fixture empties them all
 * after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/base/Clock.h"
#include "engine/base/PendingWork.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateKit.h"
#include "engine/tween/Tweens.h"
#include "tests/support/common/LogRecorder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;

// Notes its callbacks in the trace and runs a test's own action on update. In a template the
// attribute friend names a node, and the Probe on that node ends up in partner.
struct Probe : Component {
  void Describe(Fields& fields) override {
    fields.Add("power", power);
    fields.Add("friend", partner);
  }
  void OnCreate() override { trace += "create "; }
  void OnEnable() override { trace += "enable "; }
  void OnStart() override { trace += "start "; }
  void OnUpdate() override {
    trace += "update ";
    onUpdate();
  }
  void OnDisable() override { trace += "disable "; }
  void OnDestroy() override { trace += "destroy "; }

  int power = 0;
  Handle<Probe> partner;
  Action onUpdate;
};

// Makes the component known to templates under the name Probe. Nothing refers to the constant
// itself.
const ComponentType<Probe> kProbeType("Probe");

class SceneTest : public testing::Test {
 protected:
  // A frame lasts a quarter of a second, which a float holds exactly. This is why tests can
  // compare many positions without a tolerance.
  SceneTest() { Clock::UseSteps(0.25, 0); }
  // The trace is cleared last, because clearing the scene destroys the remaining probes and their
  // callbacks still write to it.
  ~SceneTest() override {
    Scene::Clear();
    Routine::StopAll();
    Tweens::KillAll();
    trace.clear();
  }

  // The clock goes first, so that everything in the frame sees the same time step. Doomed nodes
  // are removed last: a node given to Destroy lives on until the end of the next frame run here.
  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      Clock::BeginFrame();
      Scene::Update();
      Routine::ResumeAll(FramePhase::AfterUpdate);
      Tweens::Update(Clock::DeltaTime());
      Scene::LateUpdate();
      Scene::RemoveDoomed();
    }
  }

  // The expanded tree is turned into text and parsed again, yet faults must still name the line in
  // the xml given here. There is no asset resolver, so these templates cannot use assets.
  Handle<Node> Instantiate(std::string_view xml) {
    const std::string expanded = ExpandTemplate(Element::Parse(xml, "test.xml"), kit).ToXml();
    return Template::Parse(expanded, nullptr, &problems)->Instantiate();
  }

  support::LogRecorder log;
  TemplateKit kit;
  std::vector<std::string> problems;
};

// A component on an inactive node gets no callback, not even create. Activation brings create and
// enable, and the first frame brings start before update. Destroy leaves the handles valid until
// the frame ends, and that frame adds no third update.
TEST_F(SceneTest, CallbacksWaitForTheNodeAndComeInOrder) {
  const Handle<Node> node = Node::Create("a");
  node->SetActive(false);
  const Handle<Probe> probe = node->AddComponent<Probe>();
  EXPECT_EQ(trace, "");

  node->SetActive(true);
  RunFrames(2);
  node->Destroy();
  EXPECT_TRUE(probe);

  RunFrames(1);
  EXPECT_EQ(trace, "create enable start update update disable destroy ");
  EXPECT_FALSE(node);
  EXPECT_FALSE(probe);
}

TEST_F(SceneTest, ComponentThatThrowsOrDestroysItselfDoesNotStopTheOthers) {
  const Handle<Node> doomed = Node::Create("doomed");
  doomed->AddComponent<Probe>()->onUpdate = Action([&] {
    doomed->DestroyNow();
    // The handle is empty by now, so this access throws. The scene has to log it once and go on to
    // the other node's probe.
    doomed->SetActive(true);
  });
  bool updated = false;
  Node::Create("other")->AddComponent<Probe>()->onUpdate = Action([&] { updated = true; });

  RunFrames(1);
  EXPECT_TRUE(updated);
  EXPECT_EQ(log.Take("empty Handle"), 1);
}

// The child is 4 units above the parent. Turning back by 90 degrees makes that (4, 0), and
// dividing by the scale of 2 gives the local (2, 0). The tolerance is for rounding in the
// rotation.
TEST_F(SceneTest, ReparentingCanKeepTheWorldPlacement) {
  const Handle<Node> parent = Instantiate(R"(<Node pos="10 0" angle="90" scale="2"/>)");
  const Handle<Node> child = Instantiate(R"(<Node pos="10 4"/>)");

  child->SetParent(parent.Get(), Keep::World);
  EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(2, 0, 0)), 0.001f);

  parent->SetLocalPosition({0, 0, 0});
  EXPECT_LT(glm::distance(child->Position(), Vec3(0, 4, 0)), 0.001f);
}

TEST_F(SceneTest, RectanglesFollowTheirParentAtOnce) {
  const Handle<Node> root = Instantiate(R"(
    <Rect size="400 200">
      <Rect name="Bar" anchor="fill-top" pivot="top" size="0 50" margin="10 0 30 0"/>
      <Rect name="Close" anchor="top-right" pos="-20 -20"/>
    </Rect>)");

  // The root now reaches from -300 to 300 and from -100 to 100. Bar starts at -300 + 10 and is 600
  // - 10 - 30 = 560 wide. Close sits 20 inside the corner (300, 100). No frame runs, so these
  // values must be right at once.
  root->GetRectTransform()->SetWidth(600);
  EXPECT_EQ(root->Find("Bar")->GetRectTransform()->WorldRect(), (Rect{-290, 50, 560, 50}));
  EXPECT_EQ(root->Find("Close")->LocalPosition(), Vec3(280, 80, 0));

  // Moving the node also changes its anchored position: the parent's centre is (-300, -100) from
  // the top right anchor.
  root->Find("Close")->SetLocalPosition({0, 0, 0});
  EXPECT_EQ(root->Find("Close")->GetRectTransform()->AnchoredPosition(), Vec2(-300, -100));
}

TEST_F(SceneTest, CloneRedirectsReferencesInsideItsTreeOnly) {
  const Handle<Node> root = Instantiate(R"(
    <Node> <Probe power="3" friend="Inner"/> <Node name="Inner"> <Probe friend="."/> </Node> </Node>)");

  const Handle<Node> copy = root->Clone();
  EXPECT_EQ(copy->GetComponent<Probe>()->power, 3);
  EXPECT_EQ(copy->GetComponent<Probe>()->partner, copy->Find("Inner")->GetComponent<Probe>());

  // The partner now lies outside the tree that is cloned next, so the clone must keep pointing to
  // the original.
  root->Find("Inner")->GetComponent<Probe>()->partner = root->GetComponent<Probe>();
  EXPECT_EQ(root->Find("Inner")->Clone()->GetComponent<Probe>()->partner, root->GetComponent<Probe>());
}

// The theme gives strong = 9, which reaches the Probe through the widget's default for power. What
// the use of the widget contains is merged by kind: its Probe adds to the one on the root, Edit
// changes the Probe of Body, and the repeated nodes go into the slot.
TEST_F(SceneTest, WidgetsTakeParametersContentAndEdits) {
  kit.AddTheme(Element::Parse(R"(<Theme><Value name="strong" is="9"/></Theme>)", "theme.xml"));
  kit.AddWidgets(Element::Parse(R"(
    <Kit> <Widget id="Box" lid="" power="$strong"> <Node>
      <Probe power="$power"/> <Node if="$lid" name="$lid"/> <Node name="Body"> <Probe/> <Slot/> </Node>
    </Node> </Widget> </Kit>)",
                                "kit.xml"));

  const Handle<Node> box = Instantiate(R"(
    <kit:Box name="Chest">
      <Probe friend="Body"/>
      <Edit node="Body"> <Probe power="2"/> </Edit>
      <Repeat each="n" in="1;2"> <Node name="Coin$n"/> </Repeat>
    </kit:Box>)");

  // Body is the one child: the conditional node was left out, and the coins went inside Body and
  // not next to it.
  EXPECT_EQ(box->ChildCount(), 1);
  EXPECT_EQ(box->GetComponent<Probe>()->power, 9);
  EXPECT_EQ(box->GetComponent<Probe>()->partner->power, 2);
  EXPECT_EQ(box->Find("Coin2")->FullPath(), "Chest/Body/Coin2");
}

TEST_F(SceneTest, FaultsOfATemplateNameTheirLine) {
  Instantiate("<Node>\n<Lamp/>\n<Probe power='x' colour='1'/>\n</Node>");
  EXPECT_THAT(problems, ElementsAre(HasSubstr("test.xml:2"), HasSubstr("test.xml:3"), HasSubstr("no field")));

  // Broken xml gives an empty result and a log entry. Without a file name the entry says template.
  EXPECT_FALSE(Template::Parse("<Node><", nullptr));
  EXPECT_EQ(log.Take("template:1"), 1);
}

// Waits on the clock first and then on another thread, so it depends on both frames and background
// work.
Task<int> SlowSquare(int value) {
  co_await WaitSeconds(0.5f);
  co_return co_await RunInBackground([value] { return value * value; });
}

// Writes through the pointer when the square is ready, so the result must outlive the routine.
Task<> StoreSquare(int value, int* result) {
  *result = co_await SlowSquare(value);
}

TEST_F(SceneTest, RoutinesGoOnInLaterFramesUnlessTheirNodeWasDeactivated) {
  const Handle<Probe> kept = Node::Create("kept")->AddComponent<Probe>();
  const Handle<Probe> dropped = Node::Create("dropped")->AddComponent<Probe>();
  int results[2] = {};
  const Handle<Routine> routine = kept->StartRoutine(StoreSquare(3, &results[0]));
  dropped->StartRoutine(StoreSquare(4, &results[1]));

  // Switching the node off ends its routine, and switching it on again does not bring it back.
  dropped->GetNode().SetActive(false);
  dropped->GetNode().SetActive(true);
  // Two frames make up the half second of waiting. The loop then lets the background work finish,
  // but the routine is resumed by RunFrames alone, so it is still alive until the next frame.
  RunFrames(2);
  while (PendingWork::Any()) continue;
  EXPECT_TRUE(routine);

  RunFrames(1);
  EXPECT_THAT(results, ElementsAre(9, 0));
  EXPECT_FALSE(routine);
}

TEST_F(SceneTest, YoyoComesBackAndCallsBackOnce) {
  const Handle<Node> node = Node::Create("a");
  int completions = 0;
  Tweens::LocalMoveX(*node, 8, 0.5f)
      .SetEase(Ease::Linear)
      .SetDelay(0.25f)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete(Action([&] { ++completions; }));

  std::vector<float> places;
  for (int i = 0; i < 6; ++i) {
    RunFrames(1);
    places.push_back(node->LocalPosition().x);
  }
  // The first step is used up by the delay. Two steps lead to 8 and two back to 0, where the tween
  // stays.
  EXPECT_THAT(places, ElementsAre(0, 4, 8, 4, 0, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneTest, KilledAndOrphanedTweensStaySilent) {
  const Handle<Node> killed = Node::Create("killed");
  const Handle<Node> destroyed = Node::Create("destroyed");
  const TweenHandle tween = Tweens::Scale(*killed, 2, 0.5f).OnComplete([] { FAIL(); });
  Tweens::MakeSequence().Append(Tweens::Scale(*destroyed, 2, 0.5f)).OnComplete([] { FAIL(); });

  RunFrames(1);
  Tweens::Kill(*killed);
  destroyed->DestroyNow();
  RunFrames(3);
  EXPECT_FALSE(tween.IsRunning());
  // One step is half of the duration, and the default ease has covered three quarters of the way
  // by then. Killing leaves the value where it was.
  EXPECT_EQ(killed->LocalScale().x, 1.75f);
}

TEST_F(SceneTest, CallbackMayKillEveryTweenAndStartTheNext) {
  const Handle<Node> node = Node::Create("a");
  const Handle<Node> other = Node::Create("b");
  // The callback runs in the first frame and kills the sequence it belongs to, so the move to 8
  // and the completion never come. The tween it starts in that moment must survive.
  Tweens::MakeSequence()
      .Append(Tweens::LocalMoveX(*node, 4, 0.25f))
      .AppendCallback(Action([&node] {
        Tweens::KillAll();
        Tweens::LocalMoveX(*node, -4, 0.5f).SetEase(Ease::Linear);
      }))
      .Append(Tweens::LocalMoveX(*node, 8, 1))
      .OnComplete([] { FAIL(); });
  Tweens::Scale(*other, 2, 1).OnComplete([] { FAIL(); });

  RunFrames(5);
  EXPECT_EQ(node->LocalPosition().x, -4);
  // The scale is still exactly 1, because the sequence was made first and killed this tween before
  // its first step.
  EXPECT_EQ(other->LocalScale().x, 1);
}

TEST_F(SceneTest, LoopingSequenceRepeatsItsStepsAndCalls) {
  const Handle<Node> node = Node::Create("a");
  int calls = 0;
  Tweens::MakeSequence(node.Get())
      .Append(Tweens::LocalMoveX(*node, 4, 0.5f).SetEase(Ease::Linear))
      .AppendCallback(Action([&] { ++calls; }))
      .Append(Tweens::LocalMoveX(*node, 10, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2);

  std::vector<float> places;
  for (int i = 0; i < 8; ++i) {
    RunFrames(1);
    places.push_back(node->LocalPosition().x);
  }
  // At the end of the first round, after one second, the node is already at the start of the
  // second and shows 0 instead of 10. The last round does stay at its end. The second move starts
  // from 4, so its middle is 7.
  EXPECT_THAT(places, ElementsAre(2, 4, 7, 0, 2, 4, 7, 10));
  EXPECT_EQ(calls, 2);
}

TEST_F(SceneTest, ClipsMoveFromTheRestPoseAndReturnToItInClonesToo) {
  const Handle<Node> figure = Instantiate(R"(
    <Node>
      <Animator>
        <Clip name="hop" length="1" next="rest"> <Track node="Body" property="pos" ease="linear">0: 0 0; 1: 0 4</Track> </Clip>
        <Clip name="rest" loop="true"/>
      </Animator>
      <Node name="Body" pos="0 10"/>
    </Node>)");

  // Half of the linear hop adds 2 to the rest height of 10. The clone is made in this pose.
  RunFrames(2);
  const Handle<Node> copy = figure->Clone();
  EXPECT_EQ(copy->Find("Body")->LocalPosition().y, 12);

  // The hop is over and rest has no tracks. The clone must return to 10, so it has to know the
  // original rest pose and not take the 12 it was copied with.
  RunFrames(2);
  EXPECT_EQ(copy->GetComponent<Animator>()->CurrentClip()->Name(), "rest");
  EXPECT_EQ(copy->Find("Body")->LocalPosition().y, 10);
}

}  // namespace
}  // namespace engine
