#pragma once

#include "engine/base/Task.h"
#include "game/boot/stages/BaseStage.h"
#include "game/framework/core/ShareableData.h"

namespace Tessel {

// The stage in which the game is played. It sets the world up and tears it down, gives it its frames, and watches for
// touches anywhere on the screen.
class WorldStage : public BaseStage {
 public:
  WorldStage() : BaseStage(StageConst::STAGE_WORLD) {}

  void DoLateUpdate() override;
  void OnApplicationEvent(std::string_view appevent) override;

 protected:
  void OnDispose() override;
  void OnEnterStage() override;
  void OnLeaveStage() override;
  void OnFrameUpdate(int64_t time, int delta) override;

 private:
  void checkTouchTipUI(int64_t time);
  void ShowOrHideUI(int dataId, int64_t tag, IShareableData* data);
  static Task<> TryResetServerTime();

  bool _isPressing = false;
  int64_t _lastTouchStamp = 0;  // When the last touch ended.
  bool _longTimeNoTouch = false;
};

}  // namespace Tessel
