#pragma once

#include "engine/base/Task.h"
#include "game/boot/stages/BaseStage.h"
#include "game/resources/lists/S2CDetail.h"

namespace Tessel {

enum class UpdatingState {
  None,
  NeedServerIP,
  ServerIpParsing,
  NeedUpdate,
  Updating,
  NeedReconnect,
  Reconnecting,
  NeedTestNet,
  NetTesting,
};

// The first stage. It finds the game server's address, fetches the server's resource list and hands it to
// `AssetsModule`, whose states carry the boot on. Whenever that fails, the player is offered another try.
class UpdatingStage : public BaseStage {
 public:
  UpdatingStage() : BaseStage(StageConst::STAGE_UPDATE) {}

 private:
  using ServerList = std::optional<std::vector<Ref<S2CDetail>>>;

  void OnEnterStage() override;
  void OnFrameUpdate(int64_t time, int delta) override;

  Task<> RefreshServerIP();
  void DownloadNewVersion_AD();
  Task<> DownloadNewVersion();
  Task<> DownloadNewVersionDesktop();
  // At once, beside the server's list.
  void GetServerNotices();
  // Without a usable reply it gives nothing and asks for the no-network box.
  Task<ServerList> FetchList(std::string platform, int64_t timestamp);
  void ShowNoNetBox();
  void OfferRetry(UpdatingState from);

  // Asks only whether the game server answers.
  Task<> testEcho();
  void ShowNetTest();

  UpdatingState _updateState = UpdatingState::None;
};

}  // namespace Tessel
