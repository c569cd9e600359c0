/*
 * Adds the current map and up to three caller pairs to the shared analytics parameters before
 * sending an event, and gathers the player's progress into a JSON text for surveys.
 */
#include "game/framework/gamemanager/GameManager.h"

#include "game/framework/json/JsonStrBuffer.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/net/login/PlayerModule.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/analytics/BI.h"
#include "game/shop/payment/BankPay.h"

namespace Tessel {

void GameManager::TraceLog(const std::string& bievent, const std::string& bikey1, const std::string& value1,
                           const std::string& bikey2, int value2, const std::string& bikey3, int value3,
                           std::string_view /*source*/, bool needmapinfo) {
  BiParams params = BI::ApplyBiDic();
  if (needmapinfo) {
    params["map_type"] = CurSceneType();
    params["map_id"] = CurSceneID();
  }
  // A pair is dropped for its empty key alone; an empty value or a 0 is still sent. A key that is
  // already there takes the new value, so these pairs win by coming last.
  if (!bikey1.empty()) params[bikey1] = value1;
  if (!bikey2.empty()) params[bikey2] = value2;
  if (!bikey3.empty()) params[bikey3] = value3;
  BI::Instance().TraceEvent(bievent, params);
}

std::string GameManager::RoleSurvyeInfo() {
  // The numeric progress values are turned into text first.
  JsonStrBuffer json;
  json.append("Level", ToText(Level()));
  json.append("PaidAmount", BankPay::PaymentLog.paidAmount);
  json.append("UID", GetPlayerModule().LkId());
  json.append("Sever", ModuleConst::GAME_APP_NAME);
  json.append("Maxmap", ToText(LastOpenSceneID()));
  json.append("Days", ToText(GetPlayerModule().LoginDays()));
  json.append("Quest", ToText(LastCompleteMissionID()));
  json.append("Country", LarkSdkManager::GetIns().GetCountry());
  return json.toJson();
}

}  // namespace Tessel
