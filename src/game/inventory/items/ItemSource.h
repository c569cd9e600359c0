/*
 * Names the reasons that code passes as the source of a grant or a spend, as plain string
 * constants, with one helper that ties a number to a reason. The helper writes the reason, a
 * semicolon and the number, so Drop with 12 becomes "Drop;12". A reason must therefore hold no
 * semicolon of its own, or a split at the first one would cut it short. Callers pass on the text
 * and not the constant's name, so changing a value starts a new reason in the data, while renaming
 * a constant does not.
 */
#pragma once

#include <string>

#include "game/Prelude.h"

namespace Tessel {

// The reasons that grants and spends carry into analytics.
struct ItemSource {
  // A reason with a detail number, which analytics splits off again.
  static std::string GetModifyString(std::string_view key, int value) { return Format("{0};{1}", key, value); }

  static constexpr char Produce[] = "Produce";
  static constexpr char Exchange[] = "Exchange";
  // Begins with the whole of Exchange, so a test by prefix would count both as one. Compare the
  // full text up to the semicolon.
  static constexpr char ExchangeCoolDown[] = "ExchangeCoolDown";
  static constexpr char UseBoom[] = "UseBoom";
  static constexpr char ShipOrder[] = "ShipOrder";
  static constexpr char Drop[] = "Drop";
  static constexpr char BuyCoin[] = "BuyCoin";
  static constexpr char speedBuild[] = "speedBuild";
  static constexpr char speedupPro[] = "speedupPro";
  static constexpr char produceBuyMaterial[] = "produceBuyMaterial";
  static constexpr char BuyEnergy[] = "BuyEnergy";
  static constexpr char buildBuyMaterial[] = "buildBuyMaterial";
  static constexpr char buybuilding[] = "buybuilding";
  static constexpr char BuyTnt[] = "BuyTnt";
  static constexpr char BuyWorker[] = "BuyWorker";
  static constexpr char LevelUp[] = "LevelUp";
  static constexpr char SurveyAward[] = "SurveyAward";
  static constexpr char GiftBox[] = "GiftBox";
  static constexpr char MapShopMan[] = "MapShopMan";
  static constexpr char Sell_Building[] = "Sell_Building";
  static constexpr char RepairOrder[] = "RepairOrder";
  static constexpr char NewHand[] = "NewHand";
  static constexpr char BoxReward[] = "BoxReward";
  static constexpr char CollectionHouseExchange[] = "CollectionHouseExchange";
  static constexpr char clickGetReward[] = "clickGetReward";
  static constexpr char Baginit[] = "Baginit";
  static constexpr char BuildingExchange[] = "BuildingExchange";
  // Up to here each text repeats its constant's name; from here on the two part, some only in case
  // and some wholly, as with Bank, which sends "Recharge". Look up the value before searching the
  // data for a reason.
  static constexpr char SignIn[] = "dailyreward";
  static constexpr char Mail[] = "mailreward";
  static constexpr char Online[] = "onlinereward";
  static constexpr char Mission[] = "missionreward";
  static constexpr char Order[] = "orderreward";
  static constexpr char Bank[] = "Recharge";
  static constexpr char Passport[] = "passport";
  static constexpr char MapBoom[] = "mapbomb";
  static constexpr char UNLOCKMACHINESLOT[] = "unlockMachineSlot";
  static constexpr char SHIPORDERBUYMATERIAL[] = "shipOrderBuyMaterial";
  static constexpr char SHIPORDERSPEED[] = "shiporderspeed";
  static constexpr char PLANTSPEED[] = "plantspeed";
  static constexpr char AutoRecover[] = "autoRecover";
  static constexpr char SEED[] = "seed";
  static constexpr char CropGain[] = "cropGain";
  static constexpr char STORYCHOOSE[] = "storychoose";
  static constexpr char Partner[] = "partner";
  static constexpr char Facebook[] = "facebook";
  static constexpr char Recyle[] = "recyle";
  static constexpr char Activity[] = "activity";
  static constexpr char ActivityItemChange[] = "activityItemChange";
  static constexpr char GiftBuilding[] = "giftBuilding";
  static constexpr char RepairBuilding[] = "repairBuilding";
  static constexpr char AnimalGather[] = "animalGather";
  static constexpr char PoultryGain[] = "poultryGain";
  static constexpr char MachineProduce[] = "machineProduce";
  static constexpr char HUNT[] = "hunting";
};

}  // namespace Tessel
