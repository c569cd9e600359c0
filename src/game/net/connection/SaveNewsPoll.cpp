#include "game/net/connection/SaveNewsPoll.h"

#include <utility>

#include "engine/base/Clock.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonParser.h"
#include "game/net/connection/HeartBeatTask.h"
#include "game/net/http/HttpHelper.h"

namespace Tessel {
namespace {

constexpr const char* kService = "SaveNews";
// The server's words for a service that it does not have.
constexpr const char* kUnknownService = "unknown service";
constexpr int64_t kAskGap = 1000;

}  // namespace

std::function<SaveNotice::FromServer()> SaveNewsPoll::Listener() {
  return [poll = MakeRef<SaveNewsPoll>()] { return poll->Take(); };
}

SaveNotice::FromServer SaveNewsPoll::Take() {
  const std::string session = GameManager::SessionID();
  if (!_isAsking && !_isUnknownToServer && !session.empty() && Clock::Milliseconds() >= _nextAsk) {
    _isAsking = true;
    Spawn(this, Ask(session));
  }
  return {.refusal = std::exchange(_news, std::nullopt)};
}

// A notice for the player comes with the reply, as with any other, and is told from there. A server that cannot be
// reached is asked again only as often as the heartbeat asks, so that its failures do not fill the log.
Task<> SaveNewsPoll::Ask(std::string session) {
  const Ref<HttpResponse> reply =
      co_await HttpHelper::CreateGetHttpResponseAsync(HttpHelper::ServiceUrl(kService, session));
  _isAsking = false;
  _nextAsk = Clock::Milliseconds() + (reply ? kAskGap : HeartBeatTask::checkGap);
  if (!reply) co_return;
  if (!reply->success) {
    _isUnknownToServer = reply->message == kUnknownService;
    co_return;
  }

  const Ref<JsonNode> data = JsonParser(reply->data).Decode();
  if (!data) co_return;
  const SaveNotice::Refusal now{.words = data->GetAttributeString("refused"),
                                .isUntilRestart = data->GetAttributeBool("untilRestart"),
                                .keptAgain = data->GetAttributeInt("keptAgain")};
  if (now == _heard) co_return;
  _heard = now;
  _news = now;
}

}  // namespace Tessel
