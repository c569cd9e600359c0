#pragma once

#include "game/net/platform/PlatformBase.h"

namespace Tessel {

class PlayerModule;

// The game server over HTTP. Each request takes the session from the player module as it is then.
class PlatformLocal : public PlatformBase {
 public:
  // The preference that holds the account id of the last login.
  static constexpr char kUserNameKey[] = "UserName";

  void Init() override;
  void Exit() override;

  Reply Login(int sdkFlag) override;
  Reply CheckSession(std::string key, std::string plat, std::string env) override;
  Reply MaxPay() override;
  Reply PaymentLog() override;
  Task<bool> SyncSession() override;

  Reply GetUserData() override;
  Reply GetUserData(std::string datablock) override;
  Reply SaveUserData(std::string content) override;
  Reply PostUserData(int cmd, std::string conds, std::string datas) override;
  Reply GetServerTime() override;

  Ref<HttpResponse> PostUserDataAndWait(int cmd, std::string conds, std::string datas, float seconds) override;

 private:
  std::string Token() const;
  std::string SessionUrl(std::string_view endpoint) const;
  std::string LoginBody(int sdkFlag) const;
  std::string TransactionBody(int cmd, std::string_view conds, std::string_view datas) const;
  Reply GetService(std::string service, std::string params) const;

  void RefreshHashKey();
  bool ApplyLogin(const HttpResponse& reply);
  void ShowRefuseTips();

  Handle<PlayerModule> _playerModule;
};

}  // namespace Tessel
