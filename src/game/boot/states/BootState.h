#pragma once

#include "game/framework/core/StateMachine.h"
#include "game/resources/assets/AssetsModule.h"
#include "game/resources/cache/CallBackParms.h"

namespace Tessel {

// One step of the boot. It starts its work on entry and asks the machine for the next step when that is done.
class BootState : public IState {
 public:
  BootState(StateMachine& sm, AssetsModule& assetMod) : _sm(sm), _assetMod(assetMod) {}

  void OnExecute() override {}
  void OnExit() override {}
  void OnDestroy() override {}
  void OnUpdate() override {}

 protected:
  // Takes a font that was asked for with its key as the parameter.
  void RegLoadedFont(const CallBackParms& loaded) const;
  // Logs the reason and lets the player try again.
  void FailBoot(const std::string& reason) const;

  StateMachine& _sm;
  AssetsModule& _assetMod;
  int _loadCount = 0;  // Loads that are still awaited.
};

}  // namespace Tessel
