#include "game/boot/states/BootState.h"

#include "engine/ui/Font.h"
#include "game/framework/log/Debug.h"

namespace Tessel {

void BootState::RegLoadedFont(const CallBackParms& loaded) const {
  _assetMod.RegFont(std::any_cast<std::string>(loaded.parm), loaded.loadObject.As<Font>());
}

void BootState::FailBoot(const std::string& reason) const {
  Debug::LogError(reason);
  _assetMod.BootFailed()();
}

}  // namespace Tessel
