#pragma once

#include <map>
#include <vector>

#include "game/framework/core/BaseCommandHandler.h"
#include "game/framework/core/DataListenerCollection.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ISubSystem.h"

namespace Tessel {

// The bus of the data events named in GameEvents. Listeners are called at once, in the order of their registration.
// One added during a broadcast of its id first hears the next; one removed during it still gets its turn.
// Ids below 1 are ignored.
class DataDispatcher : public ISubSystem {
 public:
  void RegisterDataListener(int dataId, const ShareableDataListener& listener);
  void UnregisterDataListener(int dataId, const ShareableDataListener& listener);
  void BroadcastData(int dataId, int64_t tag = 0, IShareableData* data = nullptr);

  // Commands have one process each and an answer.
  void RegisterCommandHandler(const Ref<BaseCommandHandler>& handler);
  void RegisterCommandProcess(int commandId, const ShareableDataProcess& process);
  void UnregisterCommandProcess(int commandId);
  // -1 when the command has no process.
  int PostCommand(int commandId, int64_t param, IShareableData* data);

  void InitData() override;
  void DisposeData() override {}
  void DoFrameUpdate(int64_t time, int delta) override;

 private:
  bool _needTidy = false;
  std::map<int, DataListenerCollection> _dataBroadcastMap;
  std::map<int, CommandEnterence> _commandProcessMap;
  std::vector<Ref<BaseCommandHandler>> _initDataList;
};

}  // namespace Tessel
