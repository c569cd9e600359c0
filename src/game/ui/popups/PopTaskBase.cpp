/*
 * Tracks whether a popup task has started or ended, and unpacks its variant parameters.
 */
#include "game/ui/popups/PopTaskBase.h"

namespace Tessel {

void PopTaskBase::DoPrepare() {
  // Clears what an earlier run left in both flags.
  _isStart = false;
  _isOver = false;
}

void PopTaskBase::StartAction() {
  _isStart = true;
  DoAction();
}

void PopTaskBase::DoDispose() {
  _params.callback = nullptr;
  OnDispose();
}

void PopTaskBase::SetIsOver(bool isOver) {
  // Stored first, so the callback already sees the task as over.
  _isOver = isOver;
  if (isOver) _params.callback();
}

std::vector<Ref<SuperItem>> PopTaskBase::AsRewards(const PopTaskObject& value) {
  const auto* rewards = std::get_if<std::vector<Ref<SuperItem>>>(&value);
  return rewards ? *rewards : std::vector<Ref<SuperItem>>();
}

bool PopTaskBase::AsBool(const PopTaskObject& value) {
  const bool* flag = std::get_if<bool>(&value);
  return flag && *flag;
}

}  // namespace Tessel
