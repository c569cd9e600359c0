#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/net/login/LoginInfo.h"

namespace Tessel {

// What is known about the player apart from the save: the account, the session and the server's clock.
class PlayerModule : public BaseGameModule {
 public:
  PlayerModule();

  void InitData() override;
  void Dispose() override;
  void DoFrameUpdate(int64_t currentTime, int delta) override;

  // The account id and the session key that the account service gave.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Password() const { return _password; }
  void SetPassword(std::string password) { _password = std::move(password); }
  std::string GetPlayerName() const { return "player" + _name; }
  std::string GetHeadIcon() const { return "Zoziv1"; }

  // Also sets the gateway's values, the feature switches and the clock.
  void setLoginData(const LoginInfo& logindata);
  bool HasLogin() const { return _hasLogin; }
  const std::string& UID() const { return _baseInfo.uid; }
  const std::string& SessionId() const { return _baseInfo.sessionid; }
  const std::string& PaymentServerId() const { return _baseInfo.paymentserverid; }
  const std::string& LkId() const { return _baseInfo.openid; }
  int LoginDays() const { return _baseInfo.logindays; }
  void AddLoginDays() { ++_baseInfo.logindays; }

  // Unix seconds, worked out once a frame; the device's own until login.
  int64_t ServerTime() const { return _serverTime; }
  // Holds from the next frame on.
  void ResetServerTime(int64_t serverTime);
  int64_t RegTime() const { return _baseInfo.createtime; }
  int GetRegHours() const;
  // These count UTC days. The day of the registration is day 1.
  int GetLoginDaySinceReg() const;
  bool GetIsToday(int64_t timeStamp) const;
  std::string CurTimeStr() const;
  std::string RegTimeStr() const;

 private:
  LoginInfo _baseInfo;
  std::string _name;
  std::string _password;
  bool _hasLogin = false;
  // The server's time and the game's run time at one and the same moment.
  int64_t _loginServerTime = 0;
  int64_t _loginLocalTime = 0;
  int64_t _serverTime = 0;
};

}  // namespace Tessel
