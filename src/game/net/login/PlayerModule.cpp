/*
 * Keeps the data of the login and runs the server's clock on top of the game's run time.
 * setLoginData stores the login here and in the gateway's static values, and starts the clock.
 * DoFrameUpdate then works out _serverTime once a frame, and the day counts, hour count and time
 * texts read that stored value. Right after a login they therefore still see the old time until
 * the next frame.
 */
#include "game/net/login/PlayerModule.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/framework/text/KeyValueString.h"
#include "game/sdk/analytics/BI.h"

namespace Tessel {
namespace {

const ModuleRegistration<PlayerModule> kRegistration(GameModule::Player);

constexpr double kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

void ApplyFeatureSwitches(std::string_view sysopts) {
  using Config = StaticDataConst;
  // Each pair holds a reference to the switch itself, so the loop below writes straight into
  // StaticDataConst.
  const std::pair<const char*, bool&> switches[] = {
      {Config::RechageShopOffKey, Config::RechageShopOff},
      {Config::DiamondBuyPhyOffKey, Config::DiamondBuyPhyOff},
      {Config::DiamondBuyBombOffKey, Config::DiamondBuyBombOff},
      {Config::CandyOffKey, Config::CandyOff},
      {Config::PassportOffKey, Config::PassportOff},
      {Config::DiscountOffKey, Config::DiscountOff},
      {Config::GiftBoxOffKey, Config::GiftBoxOff},
      {Config::MarketOffKey, Config::MarketOff},
      {Config::MailOffKey, Config::MailOff},
      {Config::PartnerOffKey, Config::PartnerOff},
  };

  const Ref<KeyValueString> options = KeyValueString::Get();
  options->LoadString(sysopts);
  // Each switch is overwritten, so one that an earlier login turned on goes off again unless its
  // value is 1.
  for (const auto& [key, isOff] : switches) isOff = options->GetIntValue(key) == 1;
  KeyValueString::Recyle(options);
}

std::string DateAndTime(int64_t unixSeconds) {
  const DateTime moment = DateTime::Utc(unixSeconds);
  return moment.ToLongDate() + "  " + moment.ToLongTime();
}

}  // namespace

PlayerModule::PlayerModule() {
  _moduleId = GameModule::Player;
  _needFrameUpdate = true;
  _active = true;
}

// _loginServerTime may keep its old value: DoFrameUpdate ignores it until setLoginData has set it
// anew.
void PlayerModule::InitData() {
  _hasLogin = false;
  _baseInfo = {};
  _loginLocalTime = VirtualTime::CurrentRuningTime();
}

// Ends the login for the clock and the gateway. _baseInfo stays until InitData or the next login
// replaces it.
void PlayerModule::Dispose() {
  _hasLogin = false;
  StaticDataConst::GatewayHaskKey.clear();
  StaticDataConst::GatewayUserId.clear();
  StaticDataConst::GatewayAccessToken.clear();
}

void PlayerModule::DoFrameUpdate(int64_t /*currentTime*/, int /*delta*/) {
  // With a server time of 1000 taken at run time 50, run time 80 gives 1030.
  _serverTime =
      _hasLogin ? _loginServerTime + (VirtualTime::CurrentRuningTime() - _loginLocalTime) : Clock::UnixSeconds();
}

void PlayerModule::setLoginData(const LoginInfo& logindata) {
  StaticDataConst::GatewayUserId = logindata.uid;
  StaticDataConst::GatewayAccessToken = logindata.sessionid;
  if (logindata.sysopts) ApplyFeatureSwitches(*logindata.sysopts);

  _baseInfo = logindata;
  ResetServerTime(logindata.ts);
  _hasLogin = true;

  if (logindata.isnewbie) BI::Instance().TraceUserInfo(BIUserInfoType::InstallVersion, logindata.uid);
}

void PlayerModule::ResetServerTime(int64_t serverTime) {
  _loginServerTime = serverTime;
  _loginLocalTime = VirtualTime::CurrentRuningTime();
}

int PlayerModule::GetRegHours() const {
  // Rounds down below zero too: 5400 seconds after the registration give 1, and a registration
  // 1800 seconds ahead of the clock gives -1.
  return ToInt(std::floor(static_cast<double>(_serverTime - RegTime()) / kSecondsPerHour));
}

int PlayerModule::GetLoginDaySinceReg() const {
  // Both times are cut to days before the subtraction, so midnights count and not spans of 24
  // hours: registered at 86399 and seen at 86400 gives 1 - 0 + 1 = 2.
  return static_cast<int>(_serverTime / kSecondsPerDay - RegTime() / kSecondsPerDay + 1);
}

bool PlayerModule::GetIsToday(int64_t timeStamp) const {
  return timeStamp / kSecondsPerDay == _serverTime / kSecondsPerDay;
}

std::string PlayerModule::CurTimeStr() const {
  return DateAndTime(_serverTime);
}

std::string PlayerModule::RegTimeStr() const {
  return DateAndTime(RegTime());
}

}  // namespace Tessel
