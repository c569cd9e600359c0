/*
 * Sends the account and save requests to the game server and applies the answer to a login. Init
 * has to run first, because it finds the player module from which the other methods take the name,
 * the uid and the session. Login and SyncSession both end in ApplyLogin, which stores the new
 * session in that module, so the requests after it carry the new one. Session checks and payment
 * calls go through GetIfSuccessful, while the save and time requests return what HttpHelper gives
 * them.
 */
#include "game/net/platform/PlatformLocal.h"

#include "engine/base/Clock.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/device/ProtectedStore.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/framework/util/AsstUtils.h"
#include "game/net/NetManager.h"
#include "game/net/http/HttpHelper.h"
#include "game/net/login/PlayerModule.h"
#include "game/net/panels/NetHint.h"
#include "game/shop/discountpro/DiscountProManager.h"

namespace Tessel {
namespace {

constexpr char kPasswordKey[] = "Password";
constexpr char kPostTransaction[] = "PostTransaction";
constexpr int kSecondsPerHour = 3600;

// Null stands for a refusal as well as for no reply, so callers cannot tell the two apart. The URL
// is taken by value because the coroutine may outlive the string its caller built.
PlatformBase::Reply GetIfSuccessful(std::string url) {
  const Ref<HttpResponse> reply = co_await HttpHelper::CreateGetHttpResponseAsync(std::move(url));
  co_return reply && reply->success ? reply : nullptr;
}

}  // namespace

void PlatformLocal::Init() {
  _playerModule = FindModule<PlayerModule>(GameModule::Player);
  _playerModule->SetName(Preferences::GetString(kUserNameKey));
  _playerModule->SetPassword(ProtectedStore::Get(kPasswordKey));
  // The key is made from the name, so the name has to be set first.
  RefreshHashKey();
}

void PlatformLocal::Exit() {
  Application::Quit();
}

PlatformBase::Reply PlatformLocal::Login(int sdkFlag) {
  // Name and password are stored before the request goes out, so they are kept even when the login
  // fails.
  Preferences::SetString(kUserNameKey, _playerModule->Name());
  ProtectedStore::Set(kPasswordKey, _playerModule->Password());
  RefreshHashKey();

  const std::string body = LoginBody(sdkFlag);
  Debug::LogWarning("login json:" + body);
  const std::string url = ModuleConst::GAME_SERVER_URL + "/LoginGame_" + ModuleConst::GAME_APP_NAME;
  const Ref<HttpResponse> reply = co_await HttpHelper::CreatePostHttpResponseAsync(url, body);
  if (!reply) co_return nullptr;

  if (!reply->success) {
    // This is the one refusal that reaches the caller, so a reply that is not null still needs its
    // `success` checked.
    if (reply->code == NetManager::NotStoredCode) co_return reply;
    if (reply->code == LoginError::SERVER_REFUSE) ShowRefuseTips();
    co_return nullptr;
  }
  if (!ApplyLogin(*reply)) co_return nullptr;

  // The session id is cut out of the logged text. This works only after ApplyLogin, which puts the
  // new id into the player module.
  Debug::LogWarning("login result:" + Replace(reply->data, _playerModule->SessionId(), ""));
  co_return reply;
}

PlatformBase::Reply PlatformLocal::CheckSession(std::string key, std::string plat, std::string env) {
  // The arguments do not follow the order of the parameters: `env` fills client_auth and `plat`
  // fills client_os. Each is encoded because it becomes part of a query.
  return GetIfSuccessful(Format("{0}/CheckSession?session_key={1}&client_auth={2}&client_os={3}",
                                ModuleConst::GAME_SERVER_URL, UrlEncode(key), UrlEncode(env), UrlEncode(plat)));
}

PlatformBase::Reply PlatformLocal::MaxPay() {
  // The count opens the query with "?", so SessionUrl must give a URL that has none yet.
  return GetIfSuccessful(SessionUrl("MaxPay") + "?count=" + ToText(DiscountProManager::Instance().StatisticsCount()));
}

PlatformBase::Reply PlatformLocal::PaymentLog() {
  return GetIfSuccessful(SessionUrl("PaymentLog"));
}

Task<bool> PlatformLocal::SyncSession() {
  // The request goes out under the old session, and its reply has the form of a login reply. On
  // false nothing was applied and the earlier login still stands.
  const Ref<HttpResponse> reply = co_await GetIfSuccessful(SessionUrl("SyncSession"));
  co_return reply&& ApplyLogin(*reply);
}

PlatformBase::Reply PlatformLocal::GetUserData() {
  return GetService("GetUserData", "token=" + Token() + "&data_group=*");
}

PlatformBase::Reply PlatformLocal::GetUserData(std::string datablock) {
  return GetService("GetUserData", "token=" + Token() + "&data_block=" + UrlEncode(datablock) + "&fields=*");
}

PlatformBase::Reply PlatformLocal::SaveUserData(std::string content) {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("session_id", _playerModule->SessionId());
  json->ExportPrty("token", Token());
  // The content is JSON already, so it goes in as a block under its name and not as a quoted text.
  // It must be a complete JSON value, or the whole body is malformed.
  json->ExportPrtyName("datas");
  json->ExportStringBlock(content);
  json->EndObject();
  return HttpHelper::PostGameServiceAsync("SaveUserMultiData", JsonExporter::PickUpAndReclaim(json),
                                          _playerModule->SessionId(), /*hangUp=*/true);
}

PlatformBase::Reply PlatformLocal::PostUserData(int cmd, std::string conds, std::string datas) {
  return HttpHelper::PostGameServiceAsync(kPostTransaction, TransactionBody(cmd, conds, datas),
                                          _playerModule->SessionId(), /*hangUp=*/true);
}

Ref<HttpResponse> PlatformLocal::PostUserDataAndWait(int cmd, std::string conds, std::string datas, float seconds) {
  // Sends the same endpoint and body as PostUserData, but blocks the caller in place of returning
  // a task, which might never be resumed once the application is ending.
  return HttpHelper::PostAndWait(SessionUrl(kPostTransaction), TransactionBody(cmd, conds, datas), seconds);
}

PlatformBase::Reply PlatformLocal::GetServerTime() {
  return GetService("ServerTime", "");
}

std::string PlatformLocal::Token() const {
  // Made from the uid and not from the session, so a new session for the same account leaves it
  // unchanged. It needs a login first, since that is what sets the uid.
  return AsstUtils::GetMD5FromValue(_playerModule->UID() + ModuleConst::TOKEN);
}

std::string PlatformLocal::SessionUrl(std::string_view endpoint) const {
  return HttpHelper::ServiceUrl(endpoint, _playerModule->SessionId());
}

// The server expects the two numbers as texts.
std::string PlatformLocal::LoginBody(int sdkFlag) const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("custom_id", _playerModule->Name());
  // An offset of 7200 seconds goes out as "2", and one of -18000 as "-5".
  json->ExportPrty("tz", ToText(Clock::UtcOffset(Clock::UnixSeconds()) / kSecondsPerHour));
  json->ExportPrty("sdk", ToText(sdkFlag));
  json->ExportPrty("ver", Application::Version());
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

// Both ways of posting a transaction build their body here, so the server gets the same fields
// from each. `conds` and `datas` are put in as JSON blocks, as in SaveUserData.
std::string PlatformLocal::TransactionBody(int cmd, std::string_view conds, std::string_view datas) const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("session_id", _playerModule->SessionId());
  json->ExportPrty("app_id", ModuleConst::GAME_APP_NAME);
  json->ExportPrty("user_id", _playerModule->UID());
  json->ExportPrty("token", Token());
  json->ExportPrty("cmd_id", cmd);
  json->ExportPrtyName("conditions");
  json->ExportStringBlock(conds);
  json->ExportPrtyName("datas");
  json->ExportStringBlock(datas);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

PlatformBase::Reply PlatformLocal::GetService(std::string service, std::string params) const {
  return HttpHelper::GetGameServiceAsync(std::move(service), std::move(params), _playerModule->SessionId(),
                                         /*hangUp=*/true);
}

void PlatformLocal::RefreshHashKey() {
  const std::string& name = _playerModule->Name();
  // Without a name the key stays empty, and is not the hash of an empty text.
  // PlayerModule::Dispose clears the key, and the next Login makes it again here.
  StaticDataConst::GatewayHaskKey = name.empty() ? "" : AsstUtils::GetMD5FromValue(name);
}

bool PlatformLocal::ApplyLogin(const HttpResponse& reply) {
  // The reply is parsed in full before the player module is touched, so one without a session
  // leaves the earlier login in place.
  const std::optional<LoginInfo> login = LoginInfo::FromJson(reply.data);
  if (!login) {
    Debug::LogError("The login reply holds no session");
    return false;
  }
  _playerModule->setLoginData(*login);
  return true;
}

void PlatformLocal::ShowRefuseTips() {
  // The panel adds the code to the error text, which then ends in "will exit.[-1001]". With no
  // cancel label there is no cancel button, and Ok quits the application through Exit.
  ShowNetHint({.errorText = "version error, please update your client, will exit.",
               .errorCode = LoginError::SERVER_REFUSE,
               .showIcon = true,
               .okLabel = "ok",
               .onOk = {this, &PlatformLocal::Exit}});
}

}  // namespace Tessel
