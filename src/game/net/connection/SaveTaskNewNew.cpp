#include "game/net/connection/SaveTaskNewNew.h"

#include "engine/base/Clock.h"
#include "game/framework/log/Debug.h"
#include "game/net/NetManager.h"
#include "game/net/platform/PlatformManager.h"
#include "game/transactions/TransactionManagerNew.h"

namespace Tessel {
namespace {

constexpr float kQuitSeconds = 3;

void LogFailure(const TransactionBase& transaction, const Ref<HttpResponse>& reply) {
  Debug::LogError(Format("保存 失败 response={0}---TransactionCmd={1}--msg={2}", reply ? ToText(reply->code) : "",
                         NameOf(transaction.Cmd()), reply ? reply->message : ""));
}

Task<> Send(Ref<TransactionBase> transaction) {
  transaction->setStatus(TransactionStatus::Sending);
  const Ref<HttpResponse> reply = co_await PlatformManager::Platform().PostUserData(
      transaction->ExportCmd(), transaction->ExportConditions(), transaction->ExportDatas());

  if (transaction->IsReclaimed()) {
    Debug::Log("已失效的消息！");
    co_return;
  }

  const bool isSaved = reply && reply->success;
  if (!isSaved) {
    LogFailure(*transaction, reply);
    ++NetManager::NetErrCnt;
  }
  transaction->SetResult(isSaved);
  transaction->setStatus(reply ? TransactionStatus::Sended : TransactionStatus::Closed);
}

}  // namespace

SaveTaskNewNew::SaveTaskNewNew() {
  TransactionManagerNew::bindTransactionHandler({this, &SaveTaskNewNew::SendToServer});
}

void SaveTaskNewNew::DoFrameUpdate(int /*time*/, int /*delta*/) {
  TransactionManagerNew::Process();
}

void SaveTaskNewNew::SendToServer(const Ref<TransactionBase>& curData) {
  Spawn(this, Send(curData));
}

void SaveTaskNewNew::SendBeforeQuit() {
  const float deadline = Clock::RealTime() + kQuitSeconds;
  for (const Ref<TransactionBase>& transaction : TransactionManagerNew::TakeUnconfirmed()) {
    const float secondsLeft = deadline - Clock::RealTime();
    Ref<HttpResponse> reply;
    if (secondsLeft > 0) {
      reply = PlatformManager::Platform().PostUserDataAndWait(transaction->ExportCmd(), transaction->ExportConditions(),
                                                              transaction->ExportDatas(), secondsLeft);
    }
    if (!reply || !reply->success) LogFailure(*transaction, reply);
    if (!reply) return;
  }
}

}  // namespace Tessel
