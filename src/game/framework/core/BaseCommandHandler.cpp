/*
 * Runs stored command processes and passes a handler's registrations to its dispatcher.
 */
#include "game/framework/core/BaseCommandHandler.h"

#include "game/framework/core/DataDispatcher.h"

namespace Tessel {

int CommandEnterence::Execute(int64_t param, IShareableData* data) const {
  return _processFunc(_commandId, param, data);
}

void BaseCommandHandler::RegCommandProcess(int commandId, const ShareableDataProcess& process) {
  // Outside InitCommandProcess the pointer is null and nothing is registered.
  if (_dataDispatcher) _dataDispatcher->RegisterCommandProcess(commandId, process);
}

}  // namespace Tessel
