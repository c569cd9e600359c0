/*
 * Brings the boot to a fetched resource list by way of a small state machine. `OnFrameUpdate`
 * reads `_updateState` and starts the work that a Need state asks for; the work then switches to a
 * waiting state, so that later frames do not start it again. Failures, found here or reported by
 * `AssetsModule`, set a Need state that opens a box, and its answer sets the state to try again
 * from. After a success the state stays at `Updating`.
 */
#include "game/boot/UpdatingStage.h"

#include "engine/device/Application.h"
#include "game/boot/BootTrace.h"
#include "game/boot/stages/GameStageFactory.h"
#include "game/events/notices/NoticeModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/framework/util/AsstUtils.h"
#include "game/framework/util/GameUtil.h"
#include "game/hud/UIDataModule.h"
#include "game/net/http/HttpHelper.h"
#include "game/net/http/HttpResponse.h"
#include "game/net/http/NetUtils.h"
#include "game/net/panels/NetHint.h"
#include "game/resources/ResConst.h"
#include "game/resources/assets/AssetsModule.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

const StageRegistration<UpdatingStage> kRegistration(StageConst::STAGE_UPDATE);

constexpr float kBarStepPerFrame = 0.001f;
constexpr std::string_view kHttp = "http://";
constexpr size_t kShortestAddress = 7;

std::string ListUrl(const std::string& platform, int64_t timestamp) {
  const std::string project = ResConst::PROJECT + "_" + platform;
  // The hash covers the project, the timestamp and the key in this order. The query repeats the
  // first two, so they must be the same values in both places.
  const std::string token = AsstUtils::GetMD5FromValue(project + ToText(timestamp) + ResConst::AssetKey());
  return Format("{0}/ProjectAssets?project={1}&timestamp={2}&token={3}&vs_filter={4}&vlimit=1&cltvs={5}",
                ModuleConst::VERSION_SERVER_URL, project, timestamp, token, ModuleConst::isGetNewestRes ? 1 : 0,
                Application::Version());
}

// Empty unless the server is a plain http host without a port.
std::string NameToResolve(const std::string& server) {
  // Only this test ignores case; the name that is cut out keeps its own.
  if (!ToLower(server).starts_with(kHttp)) return {};

  const std::string name = server.substr(kHttp.size());
  return Contains(name, ":") ? std::string() : name;
}

void UseServerAddress(const std::string& address) {
  // Anything shorter than seven characters, an empty result included, leaves the host as it was.
  if (address.size() < kShortestAddress) return;

  StaticDataConst::ServerHost = std::string(kHttp) + NetUtils::UrlHost(address);
  // Comes after the new host is stored, so that the refresh can see it.
  ModuleConst::refreshGameServerUrl();
}

}  // namespace

void UpdatingStage::OnEnterStage() {
  _updateState = StaticDataConst::TryServerIP ? UpdatingState::NeedServerIP : UpdatingState::NeedUpdate;
  ModuleConst::refreshGameServerUrl();

  UIDataModule& uiData = GameManager::GetUIDataModule();
  uiData.LoadStepPerFrame = kBarStepPerFrame;
  for (const Ref<LoadingInfo>& step : LoadingInfo::CreateSteps()) uiData.InsertState(step);
  uiData.UpdateState(LoadingState::Config, 0.5f);

  AssetsModule& assets = AssetsModule::Get();
  // Added before `InitLocalConfig`, so that a failure reported during that call is not missed. The
  // handler only sets the state; the box opens on a later frame update.
  assets.BootFailed().Add({this, [this] { _updateState = UpdatingState::NeedReconnect; }});
  assets.InitLocalConfig();

  UICollection& ui = UICollection::GetIns();
  if (!ui.IsUIShow(UIPanel::Loading)) ui.OpenUI(UIPanel::Loading, /*anim=*/false);
}

void UpdatingStage::OnFrameUpdate(int64_t /*time*/, int /*delta*/) {
  switch (_updateState) {
    case UpdatingState::NeedServerIP: Spawn(this, RefreshServerIP()); break;
    case UpdatingState::NeedUpdate: DownloadNewVersion_AD(); break;
    case UpdatingState::NeedReconnect: ShowNoNetBox(); break;
    case UpdatingState::NeedTestNet: Spawn(this, testEcho()); break;
    default: break;
  }
}

Task<> UpdatingStage::RefreshServerIP() {
  // Set before the first wait, or the next frame would start a second lookup.
  _updateState = UpdatingState::ServerIpParsing;
  if (const std::string name = NameToResolve(StaticDataConst::ServerHost); !name.empty()) {
    try {
      const std::string address = co_await NetUtils::tryGetHostIP(name);
      UseServerAddress(address);
    } catch (const std::exception& error) {
      // A failed lookup does not stop the boot: the host stays as it was and the update goes
      // ahead.
      Debug::LogWarning(name, error.what());
    }
  }
  _updateState = UpdatingState::NeedUpdate;
}

void UpdatingStage::DownloadNewVersion_AD() {
  _updateState = UpdatingState::Updating;
  const bool isDesktop = ResConst::GetPlatformName() == ResConst::C_Windows;
  Spawn(this, isDesktop ? DownloadNewVersionDesktop() : DownloadNewVersion());
  // Asked for again on each retry, since retries come back through here.
  GetServerNotices();
}

void UpdatingStage::GetServerNotices() {
  FindModule<NoticeModule>(GameModule::Notice)->ForceGetDatas();
}

Task<> UpdatingStage::DownloadNewVersion() {
  TraceBootStep(BIEvent::kReqResServerconfigStart);
  const ServerList list = co_await FetchList(ResConst::GetPlatformName(), GameUtil::GetTimeStamp(/*inSeconds=*/true));
  // `FetchList` has already asked for the retry box, so there is nothing left to do.
  if (!list) co_return;

  TraceBootStep(BIEvent::kReqResServerconfigFinish);
  AssetsModule::Get().InitResConfig(*list);
}

Task<> UpdatingStage::DownloadNewVersionDesktop() {
  // Both requests below carry this one timestamp.
  const int64_t timestamp = GameUtil::GetTimeStamp(/*inSeconds=*/true);
  BI::Instance().TraceEvent(BIEvent::kReqResServerconfigStart);
  const ServerList own = co_await FetchList(ResConst::C_Windows, timestamp);
  if (!own) co_return;

  BI::Instance().TraceEvent(BIEvent::kReqResServerconfigFinish);
  // The desktop needs two lists. The second is requested only once the first has arrived, and if
  // either fails, neither is handed on.
  const ServerList phones = co_await FetchList(ResConst::C_Android, timestamp);
  if (!phones) co_return;

  BI::Instance().TraceEvent(BIEvent::kReqResServerconfigFinish);
  AssetsModule::Get().InitResConfigDesktop(*own, *phones);
}

// The platform is taken by value, because the coroutine may still need it after the caller's
// string is gone.
Task<UpdatingStage::ServerList> UpdatingStage::FetchList(std::string platform, int64_t timestamp) {
  const Ref<HttpResponse> reply = co_await HttpHelper::CreateGetHttpResponseAsync(ListUrl(platform, timestamp));
  ServerList list = reply ? S2CDetail::ParseList(reply->data) : std::nullopt;
  // Only a reply that cannot be read is logged. Having no reply at all leads to the same retry,
  // but silently.
  if (reply && !list) Debug::LogError("the server's reply holds no resource list", reply->message);
  if (!list) _updateState = UpdatingState::NeedReconnect;
  co_return list;
}

void UpdatingStage::ShowNoNetBox() {
  // The retry starts at the download, so the address is not looked up again.
  OfferRetry(UpdatingState::NeedUpdate);
}

// There is nothing else to press, so closing the box tries again too.
void UpdatingStage::OfferRetry(UpdatingState from) {
  // Leaves the Need state, or each frame would open another box.
  _updateState = UpdatingState::Reconnecting;
  // `from` is copied, since the box is answered after this method has returned.
  const Action retry{this, [this, from] { _updateState = from; }};
  ShowNetHint({.contentId = kNoNetworkText, .onOk = retry, .onCancel = retry});
}

Task<> UpdatingStage::testEcho() {
  _updateState = UpdatingState::NetTesting;
  const Ref<HttpResponse> reply =
      co_await HttpHelper::CreateGetHttpResponseAsync(ModuleConst::GAME_SERVER_URL + "/Echo");
  if (reply) {
    _updateState = UpdatingState::NeedUpdate;
  } else {
    ShowNetTest();
  }
}

void UpdatingStage::ShowNetTest() {
  OfferRetry(UpdatingState::NeedTestNet);
}

}  // namespace Tessel
