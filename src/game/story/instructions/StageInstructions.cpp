#include "game/story/instructions/StageInstructions.h"

#include "game/framework/core/GameEvents.h"
#include "game/framework/log/Debug.h"
#include "game/story/StoryMoudle.h"

namespace Tessel {

void InsNone::onFrame(int64_t /*time*/, int /*delta*/) {
  Debug::Log("none onframe");
  Complete();
}

void InsStagePattern::onFrame(int64_t /*time*/, int /*delta*/) {
  Debug::Log("stagepattern onframe");
  Complete();
}

void InsTakeTask::onFrame(int64_t /*time*/, int /*delta*/) {
  Debug::Log("taketask process");
  Complete();
}

// A script that gives no time does not wait.
void InsTimeDelay::initData(const IAttributes& attributes) {
  DelayTime = 0;
  BasePlayInstruction::initData(attributes);
}

void InsUIVisible::onFrame(int64_t /*time*/, int /*delta*/) {
  if (Completed()) return;

  Broadcast(GameEvents::EVENT_OPERA_UI_VISIBLE, UI_Visible ? StoryMoudle::kShowUI : StoryMoudle::kHideUI);
  Complete();
}

void InsUIVisible::DoSkip() {
  Complete();
  Broadcast(GameEvents::EVENT_OPERA_UI_VISIBLE, StoryMoudle::kShowUI);
}

}  // namespace Tessel
