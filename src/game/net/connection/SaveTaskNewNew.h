#pragma once

#include "game/framework/core/SimpleTask.h"

namespace Tessel {

class TransactionBase;

// Drives the transaction manager and sends what it hands over. A transaction that gets no reply is sent again, which
// is harmless because its values are absolute; one that the server refuses is dropped.
class SaveTaskNewNew : public SimpleTask {
 public:
  SaveTaskNewNew();

  int TaskType() const override { return 1; }
  void Dispose() override {}
  void DoFrameUpdate(int time, int delta) override;

  void SendToServer(const Ref<TransactionBase>& curData);

  // Sends all that still waits, blocking for at most three seconds. The modules must not have been disposed yet.
  static void SendBeforeQuit();
};

}  // namespace Tessel
