/*
 * Turns analytics events into JSON and hands them to LarkSdkManager. User properties, payments and
 * device details all pass through TraceEvent, which merges the event's parameters into freshly
 * read base information. TraceAdjust and TraceFaceBook bypass it and send a bare token or name
 * with empty parameters. All three routes also call LogLocally, which writes to a file when the
 * SDK is not in use.
 */
#include "game/sdk/analytics/BI.h"

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/net/login/PlayerModule.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/sdk/wrapper/QLSdkUtils.h"
#include "game/sdk/wrapper/SdkJson.h"
#include "game/shop/payment/BankPay.h"

namespace Tessel {
namespace {

constexpr int TNT_ID = 600000;
constexpr const char* DT_FORMAT_STR = "yyyy-MM-dd HH:mm:ss";

// Read anew for each event, so the balances and times are those of the moment of sending, not of
// the moment when a request such as the payment history was started.
BiParams BaseInformation() {
  return {{BIKey::kEnergy, GameManager::GetItemCnt(kPhyId)},
          {BIKey::kDiamond, GameManager::GetItemCnt(kDiamondId)},
          {BIKey::kTnt, GameManager::GetItemCnt(TNT_ID)},
          {BIKey::kCoin, GameManager::GetItemCnt(kGoldId)},
          {BIKey::kBIServerTime, DateTime::Local(GameManager::ServerTime()).ToString(DT_FORMAT_STR)},
          {BIKey::kBIClientTime, DateTime::Now().ToString(DT_FORMAT_STR)}};
}

void LogLocally(const std::string& name, const std::string& json) {
  if (LarkSdkManager::GetIns().GetUseSDKState()) return;
  Files::Append(Application::PersistentFolder() + "/log/log.txt", Format("[{0}]:{1}\n", name, json));
}

void SetUserProperty(const char* key, const BiValue& value) {
  const PlayerModule& player = GameManager::GetPlayerModule();
  BI::Instance().TraceEvent(BIEvent::kUserSet,
                            {{BIKey::kUserNameLkid, player.Name()}, {BIKey::kUid, player.UID()}, {key, value}});
}

Task<> ReportPayments() {
  const std::optional<PaymentLogVO> payments = co_await BankPay::RequestPaymentLog();
  // Without an answer no event is sent at all, rather than one that would report a player as never
  // having paid.
  if (!payments) co_return;

  BI::Instance().TraceEvent(BIEvent::kUserAdd, {{BIKey::kFirstPayTime, payments->firstPayTime},
                                                {BIKey::kIsPaidUser, payments->isPaidUser},
                                                {BIKey::kPaidAmount, payments->paidAmount}});
}

}  // namespace

BiValue& BiParams::operator[](const std::string& key) {
  const auto found = std::ranges::find(_entries, key, &Entry::first);
  // Looking up a missing key adds it with a default BiValue, which holds an empty string, so even
  // a mere read makes the list longer. The reference points into the vector and holds only until
  // the next key is added.
  return found != _entries.end() ? found->second : _entries.emplace_back(key, BiValue()).second;
}

BiParams& BiParams::Add(const BiParams& other) {
  // A key that is already there keeps its place and gets the new value: a=1, b=2 plus b=3, c=4
  // gives a=1, b=3, c=4. This is how an event's own parameter overrides the base information.
  for (const auto& [key, value] : other._entries) (*this)[key] = value;
  return *this;
}

std::string BiParams::ToJson() const {
  SdkJson json = SdkJson::object();
  for (const Entry& entry : _entries) {
    // Visiting the variant keeps the JSON type, so 5 is written as a number and true as a boolean,
    // not as text. If a key was listed twice, the last value wins.
    json[entry.first] = std::visit([](const auto& value) { return SdkJson(value); }, entry.second.Value());
  }
  return WriteMessage(json);
}

BiParams BI::MapInfo(const BiParams& rest) {
  // Add returns a reference to the temporary, which is copied into the result before the temporary
  // ends. A map id in rest replaces the current one.
  return BiParams{{BIKey::kMapType, GameManager::CurSceneType()}, {BIKey::kMapId, GameManager::CurSceneID()}}.Add(rest);
}

void BI::TraceEvent(const std::string& eventName, const BiParams& paramDict) {
  const std::string json = BaseInformation().Add(paramDict).ToJson();
  LogLocally(eventName, json);
  LarkSdkManager::GetIns().TraceAll(eventName, json);
}

void BI::TraceUserInfo(BIUserInfoType infoType, const BiValue& param) {
  // InstallVersion and Payment ignore param, because the version comes from the application and
  // the payment figures from the server.
  switch (infoType) {
    case BIUserInfoType::InstallVersion: return SetUserProperty(BIKey::kInstallVersion, Application::Version());
    case BIUserInfoType::Payment: return TracePayment();
    case BIUserInfoType::MaxMap: return SetUserProperty(BIKey::kMaxMap, param);
    case BIUserInfoType::LastMission: return SetUserProperty(BIKey::kLastMission, param);
    case BIUserInfoType::OnlineTime: return SetUserProperty(BIKey::kOnlineTime, param);
  }
}

void BI::TracePayment() {
  Spawn(nullptr, ReportPayments());
}

void BI::TraceDeviceInfo() {
  TraceEvent(BIEvent::kDeviceInfo, {{BIKey::kDeviceId, SystemInfo::DeviceId()},
                                    {BIKey::kGAID, QLSdkUtils::GetGAID()},
                                    {BIKey::kAndroidId, QLSdkUtils::GetAndroidID()}});
}

void BI::TraceAdjust(const std::string& eventToken) {
  LogLocally(eventToken, "");
  LarkSdkManager::GetIns().TraceAdjust(eventToken, "");
}

void BI::TraceFaceBook(const std::string& eventName) {
  LogLocally(eventName, "");
  LarkSdkManager::GetIns().TraceFaceBook(eventName, "");
}

}  // namespace Tessel
