/*
 * Gives stages their default resource step, the fixed order of their entry hooks and a shortcut to
 * the command dispatcher.
 */
#include "game/boot/stages/BaseStage.h"

#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/TesselGame.h"

namespace Tessel {

void BaseStage::PrepareResource() {
  _state = StageState::STATE_RESOURCE_LOADED;
  // With nothing to load, progress goes straight to 0.1 + 0.6 = 0.7.
  _loadingProgress = PREPARE_PROGRESS + RESOURCE_PROGRESS;
}

void BaseStage::DoEnterStage() {
  OnEnterStage();
  OnInitLayout();
  OnStageReady();
}

int BaseStage::PostCommand(int commandId, int64_t param, IShareableData* data) {
  return TesselGame::GetDataDispatcher().PostCommand(commandId, param, data);
}

}  // namespace Tessel
