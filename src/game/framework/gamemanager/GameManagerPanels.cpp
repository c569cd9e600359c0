/*
 * Opens panels and shows short hints. Panels take no arguments: each opening method here that has
 * data to hand over writes it to the shared UIDataModule first and calls UICollection::OpenUI
 * last, so that order must be kept. Hints work differently, as pooled items whose handle is passed
 * in and returned, so that a caller can reuse one item for many messages. The resource shop also
 * decides whether to offer the tutorial's guide to the exchange machine.
 */
#include "game/framework/gamemanager/GameManager.h"

#include "game/framework/startup/CommonConst.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemUtils.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/production/exchange/MapItemExchangeMachine.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/AssistGuide.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIItemPool.h"
#include "game/ui/tips/CommonHintItemLogic.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kPhyGuideRowId = 12351;
constexpr int kDefaultPhyGuideLimit = 3;
// Compared with the from argument of OpenResShopPanel, so a caller has to pass exactly this text
// to count as the main HUD.
constexpr std::string_view kFromMainHud = "主界面";

// The one hint that ShowHint keeps between calls; it starts empty and is filled by the first call.
Handle<CommonHintItemLogic> sharedHint;

Handle<CommonHintItemLogic> NewHint(Node* parent) {
  auto hint = UIItemPool::Get<CommonHintItemLogic>(UIItem::CommonHintItem);
  hint->GetNode().SetParent(parent);
  return hint;
}

// The tutorial's machine that turns fruit into strength, if the player can use it now.
bool CanExchangeForPhy() {
  // CurSceneID gives 0 without a scene, so with a nonzero scene id in the options, passing this
  // test also means that CurSceneInfo below can be dereferenced.
  if (GameManager::CurSceneID() != Options::GetIntOption(OptionId::OP_NEWHAND_PHY_SCENE_ID)) return false;

  const int machineId = Options::GetIntOption(OptionId::OP_NEWHAND_EXCHANGE_MACHINE_ID);
  const auto item = GameManager::GetSceneModule().CurSceneInfo()->FindItemById(machineId, MSpriteType::Building);
  const auto machine = item.As<MapItemExchangeMachine>();
  // The null tests come first because the lookup may find nothing, or something that is not an
  // exchange machine.
  return machine && machine->MsInfo() && !machine->MsInfo()->IsInFog() && machine->State() == MapItemState::Idle &&
         machine->CanExchange();
}

bool HasPhyGuidesLeft() {
  const Ref<AssistGuide> row = StaticDataFactory::findAssistGuide(kPhyGuideRowId);
  // The row's limit wins over the default. With the default of 3, counts 0 to 2 still allow a
  // guide and 3 does not.
  return NewHandManager::PhyNotEnoughGuideCnt() < (row ? row->getLimitTimes() : kDefaultPhyGuideLimit);
}

}  // namespace

void GameManager::ShowHint(const std::string& txt, std::optional<int> fontSize) {
  sharedHint = ShowCommonHint(sharedHint, MapItemUtils::FlyRoot().Get(), Vec3(0), txt, fontSize);
}

// The parent is used only when a new item has to be made; a handle passed in keeps its old one.
// While that item is still animating, the new text and position are dropped rather than queued.
// Callers should store the returned handle, or the next call will take another item from the pool.
Handle<CommonHintItemLogic> GameManager::ShowCommonHint(Handle<CommonHintItemLogic> logic, Node* parent, Vec3 localPos,
                                                        const std::string& txt, std::optional<int> fontSize) {
  if (!logic) logic = NewHint(parent);
  if (logic->IsAniming()) return logic;

  logic->ResetPos(localPos);
  logic->RefreshUI(txt, fontSize);
  return logic;
}

// Same reuse rule as the overload above, but a new item goes under the UI root and is refreshed
// with the map item it follows instead of a fixed position.
Handle<CommonHintItemLogic> GameManager::ShowCommonHint(Handle<CommonHintItemLogic> logic,
                                                        const Ref<MapItemBase>& follower, const std::string& txt,
                                                        std::optional<int> fontSize) {
  if (!logic) logic = NewHint(MapItemUtils::UIRoot().Get());
  if (!logic->IsAniming()) logic->RefreshUI(follower, txt, fontSize);
  return logic;
}

void GameManager::ShowCommonTip(const std::string& title, const std::string& desc, Vec3 pos, int showTime,
                                bool showLock, const std::string& lockDesc) {
  UIDataModule& uiData = GetUIDataModule();
  uiData.CommonTipTitleStr = title;
  uiData.CommonTipDescStr = desc;
  uiData.CommonTipPos = pos;
  uiData.CommonTipShowTime = showTime;
  uiData.CommonTipShowLock = showLock;
  uiData.CommonTipLockStr = lockDesc;
  UICollection::GetIns().OpenUI(UIPanel::CommonTip, /*anim=*/true);
}

// Closes the panel that ShowCommonTip opens. Hint items from ShowCommonHint are not touched.
void GameManager::HideCommonHint() {
  UICollection::GetIns().CloseUI(UIPanel::CommonTip, /*anim=*/true);
}

void GameManager::ClearAllMainUIState() {
  GetUIDataModule().ClearAllMainUIState();
}

// Does nothing outside the main scene. A current scene must exist, since its info is used without
// a null test.
void GameManager::OpenMarketUI() {
  if (GetSceneModule().CurSceneInfo()->IsMainScene()) UICollection::GetIns().OpenUI(UIPanel::Market, /*anim=*/false);
}

void GameManager::OpenResShopPanel(uint8_t shopType, std::string_view from) {
  const bool isPhyShop = shopType == CommonConst::TYPE_PHY_SHOP;
  // Leaves before the shared data is written, so a blocked strength shop does not change the type
  // of the last shop.
  if (isPhyShop && StaticDataConst::DiamondBuyPhyOff) return;

  UIDataModule& uiData = GetUIDataModule();
  uiData.CurResourceShopType = shopType;
  // Assigned on every opening, which clears a true left by an earlier one. The plain comparisons
  // run first and spare the scene and table lookups for other shops.
  uiData.HasPhyGuide = isPhyShop && from != kFromMainHud && CanExchangeForPhy() && HasPhyGuidesLeft();
  UICollection::GetIns().OpenUI(UIPanel::ResourceShop, /*anim=*/true);
}

void GameManager::OpenMissionUIByMissionID(int missionID) {
  UIDataModule& uiData = GetUIDataModule();
  const Ref<BaseMissionInfo> mission = GetMissionModule().FindMissionByID(missionID);
  // An unknown id still opens the panel, with the list of normal missions. FocusMission and
  // CurMissionInfo then keep their earlier values.
  if (mission) {
    uiData.FocusMission = mission;
    uiData.CurMissionInfo = mission;
  }

  GetMissionModule().RefreshMissionList(mission ? mission->GetMissionType() : MissionType::Normal);
  uiData.ForceResetDefaultMission = true;
  UICollection::GetIns().OpenUI(UIPanel::Mission, /*anim=*/true);
}

}  // namespace Tessel
