#pragma once

#include "game/framework/core/ShareableData.h"

namespace Tessel {

class DataDispatcher;

// The process that answers one command.
class CommandEnterence {
 public:
  explicit CommandEnterence(int commandId) : _commandId(commandId) {}

  int CommandId() const { return _commandId; }
  const ShareableDataProcess& Process() const { return _processFunc; }
  void SetProcess(ShareableDataProcess process) { _processFunc = std::move(process); }

  // 0 without a process.
  int Execute(int64_t param, IShareableData* data) const;

 private:
  int _commandId;
  ShareableDataProcess _processFunc;
};

// A group of command processes, handed to DataDispatcher::RegisterCommandHandler.
class BaseCommandHandler : public Object {
 public:
  // Calls RegCommandProcess for each of the handler's commands.
  virtual void InitCommandProcess() = 0;
  virtual void InitData() {}

 protected:
  void RegCommandProcess(int commandId, const ShareableDataProcess& process);

 private:
  friend class DataDispatcher;

  DataDispatcher* _dataDispatcher = nullptr;  // Set only during InitCommandProcess.
};

}  // namespace Tessel
