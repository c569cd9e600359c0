#include "game/net/connection/SaveTaskNewNew.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/device/Application.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/net/NetManager.h"
#include "game/net/connection/SaveNotice.h"
#include "game/net/connection/UnsavedProgress.h"
#include "game/net/platform/PlatformManager.h"
#include "game/transactions/TransactionManagerNew.h"

namespace Tessel {
namespace {

constexpr float kQuitSeconds = 3;
// Between tries of a save that the server could not keep, in game milliseconds.
constexpr int64_t kNotStoredRetryGap = 5000;

// A transaction as it is sent, and the user id of the player whose it is.
struct KeptTransaction {
  std::string owner;
  int cmd = 0;
  std::string conditions;
  std::string datas;
};

// Oldest first.
std::vector<KeptTransaction> keptTransactions;
// The session that the server has said is over. Nothing is sent under it again.
std::string endedSession;
// Game time before which nothing is sent, after the server could not keep a save.
int64_t nextTryAfterNotStored = 0;
// The server can keep nothing more until it starts again, so every try could only fail the same way.
bool isStoppedUntilRestart = false;

bool EndsSession(const Ref<HttpResponse>& reply) {
  return reply && !reply->success && reply->message == NetManager::InvalidSession;
}

bool IsNotStored(const Ref<HttpResponse>& reply) {
  return reply && !reply->success && reply->code == NetManager::NotStoredCode;
}

// Neither a refusal of the session nor one that was not kept says anything about the transaction itself.
bool IsAnswered(const Ref<HttpResponse>& reply) {
  return reply && !EndsSession(reply) && !IsNotStored(reply);
}

void TellOutcome(const Ref<HttpResponse>& reply) {
  if (IsNotStored(reply)) {
    nextTryAfterNotStored = VirtualTime::CurTime + kNotStoredRetryGap;
    isStoppedUntilRestart = isStoppedUntilRestart || reply->untilRestart;
    UnsavedProgress::OnNotStored(reply->message, reply->untilRestart);
  } else if (reply && reply->success) {
    UnsavedProgress::OnStored();
  }
}

void LogFailure(int cmd, const Ref<HttpResponse>& reply) {
  Debug::LogError(Format("保存 失败 response={0}---TransactionCmd={1}--msg={2}", reply ? ToText(reply->code) : "",
                         NameOf(TransactionCmd(cmd)), reply ? reply->message : ""));
}

Task<> Send(Ref<TransactionBase> transaction) {
  transaction->setStatus(TransactionStatus::Sending);
  const std::string session = GameManager::SessionID();
  const Ref<HttpResponse> reply = co_await PlatformManager::Platform().PostUserData(
      transaction->ExportCmd(), transaction->ExportConditions(), transaction->ExportDatas());

  if (transaction->IsReclaimed()) {
    Debug::Log("已失效的消息！");
    co_return;
  }

  if (EndsSession(reply)) endedSession = session;
  TellOutcome(reply);
  const bool isSaved = reply && reply->success;
  if (!isSaved) {
    LogFailure(transaction->ExportCmd(), reply);
    ++NetManager::NetErrCnt;
  }
  transaction->SetResult(isSaved);
  transaction->setStatus(IsAnswered(reply) ? TransactionStatus::Sended : TransactionStatus::Closed);
}

bool IsSessionEnded() {
  return !endedSession.empty() && endedSession == GameManager::SessionID();
}

}  // namespace

SaveTaskNewNew::SaveTaskNewNew() {
  TransactionManagerNew::bindTransactionHandler({this, &SaveTaskNewNew::SendToServer});
  Application::SetCloseHandler(UnsavedProgress::RequestClose);
}

void SaveTaskNewNew::DoFrameUpdate(int64_t /*time*/, int /*delta*/) {
  TransactionManagerNew::Process();
  UnsavedProgress::Update();
  SaveNotice::Update();
}

// The head stays Closed, so the queue stands until a login brings a new session, or until it is time to try again a
// save that the server could not keep, if it can ever keep it.
void SaveTaskNewNew::SendToServer(const Ref<TransactionBase>& curData) {
  if (IsSessionEnded() || isStoppedUntilRestart || VirtualTime::CurTime < nextTryAfterNotStored) return;
  Spawn(this, Send(curData));
}

void SaveTaskNewNew::SendBeforeQuit() {
  if (isStoppedUntilRestart) return;
  const float deadline = Clock::RealTime() + kQuitSeconds;
  for (const Ref<TransactionBase>& transaction : TransactionManagerNew::TakeUnconfirmed()) {
    const float secondsLeft = deadline - Clock::RealTime();
    Ref<HttpResponse> reply;
    if (secondsLeft > 0) {
      reply = PlatformManager::Platform().PostUserDataAndWait(transaction->ExportCmd(), transaction->ExportConditions(),
                                                              transaction->ExportDatas(), secondsLeft);
    }
    if (!reply || !reply->success) LogFailure(transaction->ExportCmd(), reply);
    if (!IsAnswered(reply)) return;
  }
}

void SaveTaskNewNew::KeepUnconfirmed() {
  for (const Ref<TransactionBase>& transaction : TransactionManagerNew::TakeUnconfirmed()) {
    keptTransactions.push_back({.owner = GameManager::UID(),
                                .cmd = transaction->ExportCmd(),
                                .conditions = transaction->ExportConditions(),
                                .datas = transaction->ExportDatas()});
    // A reply that is still on its way changes nothing now.
    transaction->Reclaim(/*ingoreUnitAndCon=*/false);
  }
}

Task<bool> SaveTaskNewNew::SendKept(Ref<HttpResponse>* notStored) {
  const std::string owner = GameManager::UID();
  const auto isOwners = [&](const KeptTransaction& kept) { return kept.owner == owner; };

  for (auto next = std::ranges::find_if(keptTransactions, isOwners); next != keptTransactions.end();
       next = std::ranges::find_if(keptTransactions, isOwners)) {
    const KeptTransaction transaction = *next;
    const Ref<HttpResponse> reply =
        co_await PlatformManager::Platform().PostUserData(transaction.cmd, transaction.conditions, transaction.datas);
    if (notStored && IsNotStored(reply)) {
      *notStored = reply;
    } else {
      TellOutcome(reply);
    }
    if (!reply || !reply->success) {
      LogFailure(transaction.cmd, reply);
      ++NetManager::NetErrCnt;
    }
    if (!IsAnswered(reply)) co_return false;

    // Refused ones are dropped, as in play.
    keptTransactions.erase(std::ranges::find_if(keptTransactions, isOwners));
  }
  co_return true;
}

}  // namespace Tessel
