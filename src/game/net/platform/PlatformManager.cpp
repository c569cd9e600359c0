/*
 * Creates the local platform behind the facade and starts it.
 */
#include "game/net/platform/PlatformManager.h"

#include "game/net/platform/PlatformLocal.h"

namespace Tessel {

void PlatformManager::Init() {
  _platform = MakeRef<PlatformLocal>();
  _platform->Init();
}

}  // namespace Tessel
