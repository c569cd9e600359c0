#pragma once

#include "engine/base/Task.h"
#include "game/framework/core/SimpleTask.h"

namespace Tessel {

class TransactionBase;
struct HttpResponse;

// Drives the transaction manager and sends what it hands over. A transaction that gets no reply is sent again, which
// is harmless because its values are absolute; one that the server refuses is dropped. A refusal of the session is
// no answer about the transaction: it waits, with all behind it, for the player to log in again. Nor is a reply that
// the server could not keep it, as on a full disk: the player is told, and it is sent again once the server tells that
// it can keep changes again, which it does once its disk takes writes again, and not before, since every try until
// then could only be refused the same way.
class SaveTaskNewNew : public SimpleTask {
 public:
  SaveTaskNewNew();

  int TaskType() const override { return 1; }
  void Dispose() override {}
  void DoFrameUpdate(int64_t time, int delta) override;

  void SendToServer(const Ref<TransactionBase>& curData);

  // Sends all that still waits, blocking for at most three seconds. The modules must not have been disposed yet.
  static void SendBeforeQuit();

  // For leaving the world: takes what the server has not confirmed as it would be sent now, while the modules still
  // hold the values that it reads, and keeps it for the player who made it.
  static void KeepUnconfirmed();
  // For a login, before the save is fetched: sends, oldest first, what was kept for the player now logged in, and
  // nothing of any other player. False when the server did not take it; then it is kept for the next try. When the
  // server could keep nothing, its refusal goes to `notStored` and is the caller's to tell.
  static Task<bool> SendKept(Ref<HttpResponse>* notStored = nullptr);
};

}  // namespace Tessel
