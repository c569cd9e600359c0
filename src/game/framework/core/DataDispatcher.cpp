/*
 * Routes a data id to its listener collection and a command id to its one process. Listener
 * changes made during a broadcast raise _needTidy, and the next frame update applies those still
 * waiting. Handlers register their commands at once, but their own InitData waits for the
 * dispatcher's.
 */
#include "game/framework/core/DataDispatcher.h"

namespace Tessel {

void DataDispatcher::RegisterDataListener(int dataId, const ShareableDataListener& listener) {
  if (dataId <= 0 || !listener) return;

  // Map nodes stay put, so a listener may register a new id while another id's collection is
  // broadcasting.
  DataListenerCollection& collection = _dataBroadcastMap.try_emplace(dataId, dataId).first->second;
  collection.AddListener(listener);
  _needTidy |= collection.NeedTidy();
}

void DataDispatcher::UnregisterDataListener(int dataId, const ShareableDataListener& listener) {
  const auto found = _dataBroadcastMap.find(dataId);
  if (found == _dataBroadcastMap.end()) return;

  found->second.RemoveListener(listener);
  _needTidy |= found->second.NeedTidy();
}

void DataDispatcher::BroadcastData(int dataId, int64_t tag, IShareableData* data) {
  const auto found = _dataBroadcastMap.find(dataId);
  if (found != _dataBroadcastMap.end()) found->second.BroadcastData(tag, data);
}

void DataDispatcher::RegisterCommandHandler(const Ref<BaseCommandHandler>& handler) {
  if (!handler) return;

  handler->_dataDispatcher = this;
  handler->InitCommandProcess();
  handler->_dataDispatcher = nullptr;
  _initDataList.push_back(handler);
}

void DataDispatcher::RegisterCommandProcess(int commandId, const ShareableDataProcess& process) {
  // A second registration replaces the first.
  if (commandId > 0 && process) _commandProcessMap.try_emplace(commandId, commandId).first->second.SetProcess(process);
}

void DataDispatcher::UnregisterCommandProcess(int commandId) {
  _commandProcessMap.erase(commandId);
}

int DataDispatcher::PostCommand(int commandId, int64_t param, IShareableData* data) {
  const auto found = _commandProcessMap.find(commandId);
  // A process may itself return -1, which looks the same as no process.
  return found == _commandProcessMap.end() ? -1 : found->second.Execute(param, data);
}

void DataDispatcher::InitData() {
  // The list is emptied first, so a handler registered from within InitData waits for the next
  // call.
  for (const auto& handler : std::exchange(_initDataList, {})) handler->InitData();
}

void DataDispatcher::DoFrameUpdate(int64_t /*time*/, int /*delta*/) {
  if (!std::exchange(_needTidy, false)) return;

  for (auto& [dataId, collection] : _dataBroadcastMap) collection.Tidy();
}

}  // namespace Tessel
