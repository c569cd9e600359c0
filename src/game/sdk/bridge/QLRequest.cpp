#include "game/sdk/bridge/QLRequest.h"

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/device/SystemInfo.h"
#include "engine/http/Http.h"
#include "game/net/NetManager.h"
#include "game/sdk/SdkErrors.h"
#include "game/sdk/wrapper/QLSettings.h"
#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel {
namespace {

constexpr float kTimeoutSeconds = 10;

HttpRequest GuestRequest() {
  const QLSettings& settings = QLSettings::Instance();
  const std::string device = settings.fakeDeviceId.empty() ? SystemInfo::DeviceId() : settings.fakeDeviceId;
  const HttpFields form = {
      {"game_id", settings.gameId}, {"method", "guest_signin"}, {"android_id", device}, {"guid", device}};

  HttpRequest request = HttpRequest::PostForm(settings.accountUrl + "/account/guest", form);
  request.SetHeader("Authorization",
                    Format("LK {0}:{1}", settings.gameId, HmacSha256Hex(settings.gameKey, request.body)));
  request.timeoutSeconds = kTimeoutSeconds;
  return request;
}

QLRequest::SignIn ReadSignIn(const std::string& body) {
  try {
    const SdkJson reply = ParseMessage(body);
    // The account server shares the save's disk, and answers as the game server does when it could keep nothing.
    if (reply.contains("code") && IntegerOf(reply, "code") == NetManager::NotStoredCode) {
      return {.errorCode = NetManager::NotStoredCode,
              .notStoredReason = TextOf(reply, "message"),
              .isUntilRestart = reply.value("untilRestart", false)};
    }
    if (IntegerOf(reply, "status") != 1) return {.errorCode = static_cast<int>(IntegerOf(reply, "error"))};

    const SdkJson& data = reply.at("data");
    const Ref<QLSession> session = MakeRef<QLSession>();
    session->Lkid = data.at("lkid").is_number() ? ToText(IntegerOf(data, "lkid")) : TextOf(data, "lkid");
    session->SessionKey = TextOf(data, "session_key");
    session->ExpireOn = Clock::UnixSeconds() + IntegerOf(data, "session_expire_in");
    return {session};
  } catch (const std::exception&) {
    return {.errorCode = static_cast<int>(AccountErrorCode::FailedToParseAccountResponse)};
  }
}

}  // namespace

Task<QLRequest::SignIn> QLRequest::SignInAsGuest() {
  const HttpResponse response = co_await Http::Send(GuestRequest());
  if (response.IsSuccess()) co_return ReadSignIn(response.body);
  co_return SignIn{.errorCode = static_cast<int>(AccountErrorCode::FailedToConnectToAccountServer)};
}

}  // namespace Tessel
