#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/framework/core/ShareableData.h"

namespace Tessel {

// The component of the first scene that starts the game: services, modules, UI and stages in its first frame, the
// loading panel once "config.json" has been read, and the first stage once an account has logged in as well.
class GameEnterance : public Component {
 public:
  void Describe(Fields& fields) override;

  // Passed to the resource configuration as its local-configuration switch.
  bool useLocalConfig = false;
  // Becomes ModuleConst::isGetNewestRes.
  bool forceUseNewestRes = false;

 private:
  void OnStart() override;
  void InitSDK();

  Task<> InitURLConfig();
  void InitTesselConfig() const;
  void EnterNextStage() const;

  void OnLogin(int dataId, int64_t tag, IShareableData* data);
  void EnterFirstStageWhenReady() const;

  bool _inited = false;
  bool _loadConfig = false;
  bool _loggedIn = false;
};

}  // namespace Tessel
