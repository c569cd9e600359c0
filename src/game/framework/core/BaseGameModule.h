#pragma once

#include "game/framework/core/GameEvents.h"
#include "game/framework/core/IGameModule.h"
#include "game/framework/core/ShareableData.h"

namespace Tessel {

class BaseModule : public IGameModule {
 public:
  GameModule ModuleId() const final { return _moduleId; }
  bool IsNeedFrameUpdate() const final { return _needFrameUpdate; }
  bool IsActive() const final { return _active; }

  void Dispose() override {}
  void DoFrameUpdate(int64_t /*currentTime*/, int /*delta*/) override {}
  void OnStaticInit() override {}

 protected:
  static void BroadcastData(int dataId, uint32_t tag = 0, IShareableData* data = nullptr);
  static void RegisterDataListener(int dataId, const ShareableDataListener& listener);

  GameModule _moduleId{};
  bool _needFrameUpdate = false;
  bool _active = false;
};

// The base of every module. A module sets `_moduleId` in its constructor or in InitData, sets `_needFrameUpdate` in
// its constructor if it wants frames, and announces its class with a ModuleRegistration.
class BaseGameModule : public BaseModule {
 public:
  void InitData() override {}
};

}  // namespace Tessel
