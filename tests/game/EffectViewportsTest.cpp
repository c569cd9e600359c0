/*
 * Checks how GameRenderSystem orders frames, late frames and disposal of its viewports. Every
 * viewport appends a letter and its id to one log, so a single string shows both what ran and in
 * which order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "game/effects/display/GameRenderSystem.h"

namespace Tessel {
namespace {

// Writes what happens to it into a shared log, and may act on the service during its own frame.
class LoggedViewport : public AbstractViewport {
 public:
  // Viewports must be active to be ticked, so they start that way.
  LoggedViewport(int id, std::string& log) : _id(id), _log(log) { Reactive(); }

  int ViewportId() const override { return _id; }
  void OnFrame(int64_t, int) override {
    _log += "f" + std::to_string(_id) + " ";
    // The action is cleared before it runs, so it happens in one frame only.
    if (const auto act = std::exchange(duringFrame, nullptr)) act();
  }
  void OnLateFrame(int64_t, int) override { _log += "l" + std::to_string(_id) + " "; }
  void Dispose() override { _log += "d" + std::to_string(_id) + " "; }

  std::function<void()> duringFrame;

 private:
  int _id;
  std::string& _log;
};

TEST(EffectViewports, ChangesDuringTheFrameWaitForItsEnd) {
  std::string log;
  GameRenderSystem renders;
  const auto first = MakeRef<LoggedViewport>(1, log);
  const auto second = MakeRef<LoggedViewport>(2, log);
  renders.AddViewport(first);
  renders.AddViewport(second);

  first->duringFrame = [&] {
    renders.AddViewport(MakeRef<LoggedViewport>(3, log));
    renders.RemoveViewport(2);
  };
  renders.DoFrameUpdate(0, 16);
  // Viewport 2 still gets its frame after its removal was asked for, and is disposed of at the
  // end. Viewport 3 gets its first frame next time.
  EXPECT_EQ(log, "f1 f2 d2 ");
  EXPECT_FALSE(renders.FindViewport(2));

  log.clear();
  renders.DoFrameUpdate(16, 16);
  renders.DoLateFrame(16, 16);
  EXPECT_EQ(log, "f1 f3 l1 l3 ");
}

TEST(EffectViewports, OnlyActiveOnesAreTickedAndTheFirstOfAnIdIsTaken) {
  std::string log;
  GameRenderSystem renders;
  const auto earlier = MakeRef<LoggedViewport>(5, log);
  const auto later = MakeRef<LoggedViewport>(5, log);
  earlier->Deactive();
  renders.AddViewport(earlier);
  renders.AddViewport(later);

  // Lookup ignores activity: the inactive earlier one is found, while the single f5 comes from the
  // later one.
  EXPECT_EQ(renders.FindViewport(5), earlier);
  renders.DoFrameUpdate(0, 16);
  EXPECT_EQ(log, "f5 ");

  renders.RemoveViewport(5);
  EXPECT_EQ(renders.FindViewport(5), later);
  // An unknown id is ignored and leaves no mark in the log.
  renders.RemoveViewport(7);
  renders.DisposeData();
  EXPECT_EQ(log, "f5 d5 d5 ");
  EXPECT_FALSE(renders.FindViewport(5));
}

}  // namespace
}  // namespace Tessel
