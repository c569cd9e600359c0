/*
 * Forwards module broadcasts and listener registrations to the game's shared DataDispatcher.
 */
#include "game/framework/core/BaseGameModule.h"

#include "game/framework/core/TesselGame.h"

namespace Tessel {

void BaseModule::BroadcastData(int dataId, uint32_t tag, IShareableData* data) {
  // The unsigned tag widens without a sign: -1 passed here arrives as 4294967295.
  TesselGame::GetDataDispatcher().BroadcastData(dataId, tag, data);
}

void BaseModule::RegisterDataListener(int dataId, const ShareableDataListener& listener) {
  TesselGame::GetDataDispatcher().RegisterDataListener(dataId, listener);
}

}  // namespace Tessel
