/*
 * Queues tasks with PopTaskManager, steps its frames by hand and reads the order of starts and
 * disposals from a shared list. The manager's state is static, so the fixture clears it and the
 * loading flag before each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/startup/ModuleConst.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/ui/popups/PopTaskPanel.h"

namespace Tessel {
namespace {

using testing::ElementsAre;

constexpr auto kPlain = static_cast<PopTaskType>(100);
constexpr auto kUnopenable = static_cast<PopTaskType>(101);

// Shared at namespace level because the manager creates the tasks and the tests hold no reference
// to them.
std::vector<std::string> heard;

class PlainTask : public PopTaskBase {
  PopTaskType TaskType() const override { return kPlain; }
  void DoAction() override { heard.push_back("start " + ParamStr2()); }
  void OnDispose() override { heard.push_back("dispose " + ParamStr2()); }
};

class UnopenableTask : public PopTaskPanel {
 public:
  UnopenableTask() : PopTaskPanel(kUnopenable, UIPanel::CheckLogin, "lost") {}
  // Does nothing, so the panel never appears and the queue has to move on by itself.
  void Open() override {}
};

// Constructing these objects registers the two classes, so the manager can make a task from its
// type number.
const PopTaskRegistration<PlainTask> kPlainRegistration(kPlain);
const PopTaskRegistration<UnopenableTask> kUnopenableRegistration(kUnopenable);

class PopupQueue : public testing::Test {
 protected:
  PopupQueue() {
    PopTaskManager::ClearAll();
    ModuleConst::Isloading = false;
    // Emptied after ClearAll, so that anything a dropped task writes on its way out is gone too.
    heard.clear();
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) PopTaskManager::OnFrameUpdate(0, 33);
  }
};

TEST_F(PopupQueue, OnlyAWaitingDistinctTaskRefusesItsTwin) {
  EXPECT_TRUE(PopTaskManager::NewTask(kPlain, "key", /*distinct=*/false));
  // The waiting twin is not distinct, so it does not stand in the way. The next call meets a
  // distinct one and is refused.
  EXPECT_TRUE(PopTaskManager::NewTask(kPlain, "key", /*distinct=*/true));
  EXPECT_FALSE(PopTaskManager::NewTask(kPlain, "key", /*distinct=*/true));

  Frames(1);
  PopTaskManager::EndCurrent(kPlain);
  // Within these frames the ended task is cleared and the distinct one starts. It no longer waits,
  // so a new twin is accepted.
  Frames(2);
  EXPECT_TRUE(PopTaskManager::NewTask(kPlain, "key", /*distinct=*/true));
}

TEST_F(PopupQueue, ImmediateTaskReplacesOnlyAFinishedOneAndIgnoresLoading) {
  ModuleConst::Isloading = true;
  PopTaskManager::NewTask(kPlain, {.pstr2 = "a", .rightNow = true});
  // Task a is still running, so b has to wait even though it is immediate. Once a has ended, c
  // takes its place at once, ahead of b. The frames that follow change nothing while loading
  // lasts.
  PopTaskManager::NewTask(kPlain, {.pstr2 = "b", .rightNow = true});
  PopTaskManager::EndCurrent(kPlain);
  PopTaskManager::NewTask(kPlain, {.pstr2 = "c", .rightNow = true});
  PopTaskManager::EndCurrent(kPlain);
  Frames(3);
  EXPECT_THAT(heard, ElementsAre("start a", "start c"));

  ModuleConst::Isloading = false;
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("start a", "start c", "dispose c", "start b"));
}

TEST_F(PopupQueue, TaskStartedByAnEndingOneIsKept) {
  // The callback starts a task while the first is being closed. Clearing the current task after
  // the callback would lose the new one.
  const Action startNext = [] { PopTaskManager::NewTask(kPlain, {.pstr2 = "next", .rightNow = true}); };
  PopTaskManager::NewTask(kPlain, {.pstr2 = "first", .callback = startNext, .rightNow = true});
  PopTaskManager::ForceCloseCurrentTask(kPlain);

  EXPECT_EQ(PopTaskManager::Current()->ParamStr2(), "next");
}

TEST_F(PopupQueue, PanelThatCannotOpenDoesNotHoldUpTheNext) {
  PopTaskManager::NewTask(kUnopenable);
  PopTaskManager::NewTask(kPlain, {.pstr2 = "next"});
  Frames(3);

  EXPECT_THAT(heard, ElementsAre("start next"));
}

}  // namespace
}  // namespace Tessel
