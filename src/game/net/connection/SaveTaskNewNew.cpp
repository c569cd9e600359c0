#include "game/net/connection/SaveTaskNewNew.h"

#include <algorithm>
#include <optional>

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
// Between tries of a save that the server could not keep, when it does not tell when it can keep one again, in game
// milliseconds.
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
// Game time before which nothing is sent, after the server could not keep a save and does not tell when it can.
int64_t nextTryAfterNotStored = 0;
// The server's count of the times that it could keep changes again, as it stood when a save that it could not keep was
// sent, when it said that it would tell: nothing is sent until the count moves, since until then every try could only
// be refused the same way.
std::optional<int> keptAgainAwaited;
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

// `keptAgainAtSend` is the server's count of the times that it could keep changes again, as heard when it was sent.
void TellOutcome(const Ref<HttpResponse>& reply, int keptAgainAtSend) {
  if (IsNotStored(reply)) {
    if (reply->toldWhenKept) {
      keptAgainAwaited = keptAgainAtSend;
    } else {
      nextTryAfterNotStored = VirtualTime::CurTime + kNotStoredRetryGap;
    }
    isStoppedUntilRestart = isStoppedUntilRestart || reply->untilRestart;
    UnsavedProgress::OnNotStored(reply->message, reply->untilRestart);
  } else if (reply && reply->success) {
    keptAgainAwaited.reset();
    UnsavedProgress::OnStored();
  }
}

bool IsWaitingToBeKept() {
  if (keptAgainAwaited && *keptAgainAwaited == SaveNotice::TimesKeptAgain()) return true;
  keptAgainAwaited.reset();
  return VirtualTime::CurTime < nextTryAfterNotStored;
}

void LogFailure(int cmd, const Ref<HttpResponse>& reply) {
  Debug::LogError(Format("保存 失败 response={0}---TransactionCmd={1}--msg={2}", reply ? ToText(reply->code) : "",
                         NameOf(TransactionCmd(cmd)), reply ? reply->message : ""));
}

Task<> Send(Ref<TransactionBase> transaction) {
  transaction->setStatus(TransactionStatus::Sending);
  const std::string session = GameManager::SessionID();
  const int keptAgainAtSend = SaveNotice::TimesKeptAgain();
  const Ref<HttpResponse> reply = co_await PlatformManager::Platform().PostUserData(
      transaction->ExportCmd(), transaction->ExportConditions(), transaction->ExportDatas());

  if (transaction->IsReclaimed()) {
    Debug::Log("已失效的消息！");
    co_return;
  }

  if (EndsSession(reply)) endedSession = session;
  TellOutcome(reply, keptAgainAtSend);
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

// The head stays Closed, so the queue stands until a login brings a new session, or until the server that could not
// keep a save tells that it can keep changes again (or, where it does not tell, until it is time to try again), if it
// can ever keep them.
void SaveTaskNewNew::SendToServer(const Ref<TransactionBase>& curData) {
  if (IsSessionEnded() || isStoppedUntilRestart || IsWaitingToBeKept()) return;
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
    const int keptAgainAtSend = SaveNotice::TimesKeptAgain();
    const Ref<HttpResponse> reply =
        co_await PlatformManager::Platform().PostUserData(transaction.cmd, transaction.conditions, transaction.datas);
    if (notStored && IsNotStored(reply)) {
      *notStored = reply;
    } else {
      TellOutcome(reply, keptAgainAtSend);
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
