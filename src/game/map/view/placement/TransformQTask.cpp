/*
 * Plays bounces on nodes: each accepted request stores the node's resting transform in a list, and
 * the frame update advances the entries and then erases the finished ones. The task joins the task
 * manager once, with the first accepted request.
 */
#include "game/map/view/placement/TransformQTask.h"

#include "engine/scene/Node.h"
#include "game/framework/core/SimpleTaskManager.h"
#include "game/framework/core/TesselGame.h"

namespace Tessel {

TransformQTask& TransformQTask::GetQTask() {
  static const auto instance = MakeRef<TransformQTask>();
  return *instance;
}

void TransformQTask::ApplyQTaskData(Node* tran, int rowSize, int colSize, Action act, int cellsize, int pointPix) {
  // A second request during a bounce would store a distorted transform as the resting one, so it
  // is dropped together with its callback.
  if (!tran || std::ranges::any_of(_taskList, [&](const QTaskData& data) { return data.node == tran; })) return;

  _taskList.push_back({.node = tran,
                       .callback = std::move(act),
                       .centerHeight = JellyBounce::CenterHeight(rowSize, colSize, cellsize, pointPix),
                       .originalPos = tran->LocalPosition(),
                       .originalRot = tran->LocalRotation(),
                       .originalScale = tran->LocalScale()});
  _taskList.back().bounce.PopUp();
  if (!std::exchange(_add, true)) TesselGame::TaskManager().AddDataTask(this);
}

void TransformQTask::DoFrameUpdate(int64_t, int) {
  for (QTaskData& data : _taskList) data.Frame();
  _taskList.remove_if([](const QTaskData& data) { return !data.bounce.IsRunning(); });
}

void TransformQTask::QTaskData::Frame() {
  bounce.Advance(node.Get(), originalPos, centerHeight);
  if (bounce.IsRunning()) return;

  // The callback may destroy the node, so the node is tested only afterwards.
  std::exchange(callback, nullptr)();
  if (!node) return;

  node->SetLocalPosition(originalPos);
  node->SetLocalRotation(originalRot);
  node->SetLocalScale(originalScale);
}

}  // namespace Tessel
