/*
 * Answers two questions about a command: its name for log messages, and whether its transactions
 * are held back and merged before sending.
 */
#include "game/transactions/TransactionCmd.h"

#include "game/Prelude.h"

namespace Tessel {
namespace {

// In the order of the numbers.
constexpr std::string_view kNames =
    "None SellItem SignIn Hunting Story Worker Role Bank OnLine NewHand ShipOrder FunctionOpen Order MarketPlace "
    "CollectionHouse Mission AddMission ClaimMission AddToMarketAndDel SceneBase Pass Collect GetBoxReward "
    "GainPlant Bomb SeedPlant SaveMapUnlockPoint SaveExchangeMachine SaveProduceMachine SaveAnimal GainPoultryYard "
    "RepairBuilding UnlockProduceSlot StoryOverSaveMapItem AutoRecoverPhy LevelUpAddItem OperaChangeObj BaoJiang "
    "Animal2Statue SellBuilding ItemChangeGold ItemChangePhy ItemChangeSpeed FullLackItem SaveRoleData RepairOrder "
    "BuyBomb GM ShipOrderLoad ReceiveMailAward ShopManDrawAward OnlineDrawAward ShipDrawAward NewHandAddItem "
    "PlantSpeedUp ShopManExchange MapItemChangePos FaceBookReward OrderSpeed StoryChooseAwards ShipSpeedUp "
    "WorkerBuy BankBuy BuildingClickGetReward Partner ShopManInit AssistGuide BagInit OrderInit Candy "
    "ActivityAddScore ActivityStateChage GetGift SurveyAward Discount MissionCleanItem GetPassportAward "
    "PassportOpen BuyPassport PassportFinish SaveGiftBuilding ActivityChangeItem AddMissionByList "
    "RemoveMissionByList DiscountPro Count";

}  // namespace

std::string NameOf(TransactionCmd cmd) {
  // The number is the position in the list, so 0 gives None and 1 gives SellItem; a word left out
  // would shift all names after it. Adjacent literals join without a separator, hence the space at
  // the end of each part but the last.
  return ElementOr(SplitWords(kNames), static_cast<int>(cmd));
}

// A command listed here has its follow-up, doDataLogic, put off until the merged transaction is
// queued.
bool IsLazy(TransactionCmd cmd) {
  using enum TransactionCmd;
  return cmd == GainPlant || cmd == SeedPlant || cmd == SaveProduceMachine || cmd == PlantSpeedUp ||
         cmd == MapItemChangePos;
}

}  // namespace Tessel
