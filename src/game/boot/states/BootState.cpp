#include "game/boot/states/BootState.h"

#include "engine/ui/Font.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/log/Debug.h"

namespace Tessel {

// Registering the font tells the screens once; they are told once more after it, whatever it brought.
void BootState::RegLoadedFont(const CallBackParms& loaded) const {
  _assetMod.RegFont(std::any_cast<std::string>(loaded.parm), loaded.loadObject.As<Font>());
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_LOADINGFONT_LOADED);
}

void BootState::FailBoot(const std::string& reason) const {
  Debug::LogError(reason);
  _assetMod.BootFailed()();
}

}  // namespace Tessel
