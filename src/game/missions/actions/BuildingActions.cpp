/*
 * Counts progress for conditions on buildings, crops, machine products, orders and collections.
 * The constructors give the base class the event to listen for, a tip and the kind of way to the
 * target. When the event comes, most OnEvent methods compare the ID held in UIDataModule with
 * DataID(), so that field must be set before the event is sent. CheckAreadyComplete covers what
 * events cannot: targets reached earlier or no longer reachable. TryFind leads the player to the
 * target or opens a panel.
 */
#include "game/missions/actions/BuildingActions.h"

#include <utility>

#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/items/ItemEx.h"
#include "game/inventory/role/RoleModule.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/ui/UICollection.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {

MissionActionRepair::MissionActionRepair(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_REPAIRE_BUILDING, Tips::Building, WayType::Building}) {
}

void MissionActionRepair::OnEvent() {
  if (GameManager::GetUIDataModule().RepaireBuildingID == DataID()) AddCnt();
  // The repair just finished may have removed the last ruin, so the check runs even when the ID
  // did not match.
  CheckAreadyComplete();
}

void MissionActionRepair::CheckAreadyComplete() {
  const SceneModule& scenes = GameManager::GetSceneModule();
  if (IsComplete() || !LoadedScene()) return;

  const Ref<PassData> pass = scenes.FindPassById(SceneId());
  // The scene's contents must be known, either because it is loaded or through its brief info.
  // Otherwise a scene with no data would look like one without the ruin, and the condition would
  // be completed unearned.
  const bool isSceneKnown = IsInLoadedScene() || (pass && pass->BriefInfo());
  if (!isSceneKnown || scenes.GetBuildingInfo(SceneId(), DataID(), /*ruinsOnly=*/true).Valid) return;
  // A building that the market lists can still be obtained, so the condition stays open. The
  // lookup uses the source building's ID.
  if (StaticDataFactory::findMarket(MapBuildingEx::GetSourceBuildingIDByBuildingID(DataID()))) return;

  ForceComplete("Repair类型任务， 目标地图上找不到对应ID的建筑，市场中也无法购买，强制置为完成，条件ID={0},建筑ID={1}");
}

std::string MissionActionRepair::Icon() const {
  const std::string icon = MissionActionBase::Icon();
  return icon.empty() ? MapBuildingEx::GetBuildingIcon(DataID()) : icon;
}

// A ruin in another scene shows what it needs instead of sending the player there empty-handed. One on an island that
// the player can neither see nor be led to yet has the panel say, in the player's words, that it is known only there.
bool MissionActionRepair::TryFind(bool findInFog) {
  // Scene 0 names no particular scene and is treated like the loaded one.
  const bool isElsewhere = SceneId() != 0 && !IsInLoadedScene();
  if (isElsewhere) {
    UIDataModule& uiData = GameManager::GetUIDataModule();
    // Filled in before either OpenUI call below, so the panel's target is in place whichever
    // branch opens it.
    uiData.MaterialBuildingId = HintID();
    uiData.MaterialMissionId = 0;
    uiData.MaterialSceneId = SceneId();
    if (!GameManager::GetSceneModule().GetBuildingInfo(SceneId(), HintID(), /*ruinsOnly=*/true).IconPic.empty()) {
      UICollection::GetIns().OpenUI(UIPanel::MaterialInfo, /*anim=*/true);
      return true;
    }
  }

  const bool found = GetWayMoudule::Get().FindWays(WayType::Building, SceneId(), HintID(), findInFog);
  CloseMissionPanel();
  // In the loaded scene a failed search is reported as false. For a condition in scene 7 while
  // scene 3 is loaded, it falls through to the material panel and counts as found.
  if (found || !isElsewhere) return found;

  UICollection::GetIns().OpenUI(UIPanel::MaterialInfo, /*anim=*/true);
  return true;
}

MissionActionBuy::MissionActionBuy(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_BUY_FROM_MARKET, Tips::Building, WayType::Buy}) {}

void MissionActionBuy::OnEvent() {
  if (GameManager::GetUIDataModule().BuyBuildingID == DataID()) AddCnt();
}

std::string MissionActionBuy::Icon() const {
  return MapBuildingEx::GetBuildingIcon(DataID());
}

void MissionActionOwnBuilding::OnEvent() {
  // The purchase only prompts a recount; adding one as well would mix two ways of counting.
  if (GameManager::GetUIDataModule().BuyBuildingID == DataID()) CheckAreadyComplete();
}

void MissionActionOwnBuilding::CheckAreadyComplete() {
  if (IsComplete() || !IsInLoadedScene()) return;

  // Passes the scene's total, not an increase: if the scene counts three, 3 is passed even though
  // a single purchase raised the event.
  ChangeCurCnt(LoadedScene()->GetBuildingCntById(DataID()));
}

MissionActionPlant::MissionActionPlant(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_START_PLANT, Tips::Building, WayType::Plant}) {}

void MissionActionPlant::OnEvent() {
  if (GameManager::GetUIDataModule().StartPlantID == DataID()) AddCnt();
}

bool MissionActionPlant::TryFind(bool findInFog) {
  // Set before the base class starts the search, so the crop is known by the time the player is
  // led to it.
  GameManager::GetUIDataModule().NeedGuidePlantID = DataID();
  return MissionActionBase::TryFind(findInFog);
}

MissionActionProduce::MissionActionProduce(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_MACHINE_ADD_RECIPE, Tips::Building, WayType::Item}) {}

void MissionActionProduce::OnEvent() {
  if (GameManager::GetUIDataModule().ProduceID == DataID()) AddCnt();
}

std::string MissionActionProduce::Icon() const {
  // The product may be an item or a building, so an ID without an item icon is looked up among the
  // buildings.
  const std::string icon = ItemEx::GetIconStrByID(DataID());
  return icon.empty() ? MapBuildingEx::GetBuildingIcon(DataID()) : icon;
}

MissionActionTradeOrder::MissionActionTradeOrder(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_ORDER_COMPLETE, Tips::Building, WayType::Building}) {}

MissionActionExchange::MissionActionExchange(Ref<MissionCondition> condition)
    : MissionActionBase(std::move(condition), {GameEvents::EVENT_GET_SHOUCANG_REWARD, Tips::Exchange, WayType::None}) {}

void MissionActionExchange::OnEvent() {
  if (GameManager::GetUIDataModule().ReceiveCollections == DataID()) AddCnt();
  CheckAreadyComplete();
}

// Any exchange ever made will do: the pieces of this one may be gone for good.
void MissionActionExchange::CheckAreadyComplete() {
  // Passes the full required count at once: with three required and one exchange on record, the
  // progress goes straight to 3.
  if (!IsComplete() && GameManager::GetRoleModule().ExchangeCnt() > 0) ChangeCurCnt(Cnt());
}

bool MissionActionExchange::TryFind(bool /*findInFog*/) {
  // Leaves before the focus is set or the mission panel closed, so a refusal changes nothing on
  // screen.
  if (!GameManager::GetFunctionOpen(FunctionType::Collect)) return false;

  GameManager::GetUIDataModule().FocusCollection = DataID();
  CloseMissionPanel();
  UICollection::GetIns().OpenUI(UIPanel::Collections, /*anim=*/true);
  return true;
}

}  // namespace Tessel
