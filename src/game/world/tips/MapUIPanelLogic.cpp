/*
 * Turns taps, presses, drags and zooms on the map into actions. The handlers joined in OnShow read
 * the touched sprite or cell from MapMoudle, look up its item in the current scene and then either
 * act on it, walk the player there or edit the building's place. What is selected, dragged or
 * locked lives in the shared UIDataModule, so most handlers test that state and the tutorial
 * before they act. Scene tips are hidden or refreshed as the selection changes.
 */
#include "game/world/tips/MapUIPanelLogic.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundID.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/markers/MMapPointDisplay.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/mapitems/placement/BuildPlaceSource.h"
#include "game/mapitems/repair/MapItemRepaireBuilding.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/NewHand.h"
#include "game/ui/UICollection.h"
#include "game/world/GameWorld.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {

namespace {

// A click event with this tag gets through even while the main UI is locked.
constexpr int64_t kTutorialClickTag = 1;
constexpr int kCannotMoveText = 1035;
constexpr int kMarkerMilliseconds = 500;
constexpr float kMarkedWalkShare = 0.33f;  // Of the longest path. Shorter walks get no ring.

const PanelRegistration<MapUIPanelLogic> kRegistration(UIPanel::MapUI);

UIDataModule& UIData() {
  return GameManager::GetUIDataModule();
}

Ref<SceneInfo> CurScene() {
  return GameManager::GetSceneModule().CurSceneInfo();
}

// Null if there is no sprite, no current scene, or no item in the scene with the sprite's id and
// type.
Ref<MapItemBase> ItemOf(const Ref<MSpriteInfo>& sprite) {
  return sprite && CurScene() ? CurScene()->FindItemByUniqueID(sprite->SpriteId(), sprite->SpriteType()) : nullptr;
}

void DropSelection() {
  SceneTipsManager::TryHideAllTips();
  UIData().CurClickBuildingInfo = nullptr;
}

void ShowMarkerAtTouch(PointType type) {
  const GameWorld& world = GameWorld::GetIns();
  const Vec3 point = MapCommon::GetSceneCamera()->ScreenToWorldPoint(world.TouchPos());
  world.Map()->addPointOut(type, Vec2(point), kMarkerMilliseconds, /*delay=*/0, /*ignoreTime=*/false);
}

// Ends the current edit, if any: the building stays where it is if it fits there, otherwise the
// edit is cancelled. CurDragBuildingInfo is left as it is, for the caller to replace.
void PutDownDraggedBuilding() {
  const Ref<MapItemBuilding> dragged = UIData().CurDragBuildingInfo;
  if (!dragged) return;

  const MapMoudle& map = MapMoudle::Get();
  const bool fits = map.BuildingPlantState();
  if (fits) {
    GameWorld::GetIns().EditObjectsEnd(map.EditResPropertyIndex);
  } else {
    GameWorld::GetIns().EditObjectsCancel(map.EditResPropertyIndex);
  }
  dragged->endEditing(/*isCancel=*/!fits);
}

// Grows from 0 to 1 as the camera zooms in between two shares of its range.
float VolumeFactor(int fullOption, int silentOption) {
  // Both options are shares of the range, counted from the smallest size. With sizes from 2 to 10
  // and shares of 0.25 for full and 0.75 for silent, full is 4 and silent is 8; a camera size of 6
  // then gives (8 - 6) / (8 - 4) = 0.5.
  const float range = MMapConst::MaxOrthographicSize - MMapConst::MinOrthographicSize;
  const float silent = MMapConst::MaxOrthographicSize - range * (1 - Options::GetFloatOption(silentOption));
  const float full = MMapConst::MaxOrthographicSize - range * (1 - Options::GetFloatOption(fullOption));
  const float size = MapCommon::GetSceneCamera()->OrthographicSize();
  // Tested first, so that equal thresholds never reach the division below.
  if (size >= silent) return 0;
  return size < full ? 1 : (silent - size) / (silent - full);
}

}  // namespace

// The markers that answer a tap live half a second, about as long as loading their effects takes: those effects stay
// loaded, or the first answer after a while would be seen late or not at all.
void MapUIPanelLogic::OnInit() {
  Bind(_itemRoot, "ItemRoot");
  for (const PointType type : {PointType::FOG, PointType::Ring}) MMapPointDisplay::KeepEffectReady(type, *Root());
}

// ListenWhileShown serves the handlers that need the event's tag or data, RefreshWhileShown those
// without parameters, which fetch what they need from MapMoudle.
void MapUIPanelLogic::OnShow() {
  ListenWhileShown(GameEvents::EVENT_MAP_CLICK_OBJECT, {this, &MapUIPanelLogic::ClickMapObj});
  RefreshWhileShown({GameEvents::EVENT_MAP_TOUCH}, {this, &MapUIPanelLogic::MapTouchObj});
  RefreshWhileShown({GameEvents::EVENT_MAP_LONG_PRESS_OBJECT}, {this, &MapUIPanelLogic::LongPressMapObj});
  RefreshWhileShown({GameEvents::EVENT_MAP_SHORT_PRESS_OBJECT}, {this, &MapUIPanelLogic::ShortPressMapObj});
  RefreshWhileShown({GameEvents::EVENT_MAP_JUMP_SELECT_OBJECT}, {this, &MapUIPanelLogic::MapJumpSelectObj});
  RefreshWhileShown({GameEvents::EVENT_ON_MAP_DRAG}, {this, &MapUIPanelLogic::OnMapDrag});
  RefreshWhileShown({GameEvents::EVENT_ON_MAP_SCALE}, {this, &MapUIPanelLogic::OnMapScale});
  RefreshWhileShown({GameEvents::EVENT_MAP_TOUCH_END}, {this, &MapUIPanelLogic::MapTouchEnd});
  ListenWhileShown(GameEvents::EVENT_START_PLANT, {this, &MapUIPanelLogic::ShowSeedAnim});
  ListenWhileShown(GameEvents::EVENT_SHOW_MANURE_ANIM, {this, &MapUIPanelLogic::ShowManureAnim});
  ListenWhileShown(GameEvents::EVENT_SHOW_GAIN_ANIM, {this, &MapUIPanelLogic::ShowGainAnim});
}

void MapUIPanelLogic::OnFrameUpdate(int64_t time, int delta) {
  SceneTipsManager::DoFrameUpdate(time, delta);
}

// Sorts out the clicks that must not count before anything is deselected, then hands over to
// ClickGround or ClickSprite.
void MapUIPanelLogic::ClickMapObj(int /*dataId*/, int64_t tag, IShareableData* /*data*/) {
  if (tag != kTutorialClickTag && UIData().IsLockMainUI) return;

  Ref<MSpriteInfo> sprite = MapMoudle::Get().CurrPressSprite();
  if (!sprite) return ClickGround();

  // A sprite hidden by objects gives way to the one that covers it, so the click goes to what the
  // player sees. If no cover is found, the sprite itself is kept.
  if (sprite->HideByObjects()) {
    if (const Ref<MSpriteInfo> cover = MapMoudle::Get().GetSpriteByHideObject(sprite)) sprite = cover;
  }
  const int spriteId = sprite->SpriteId();
  // During the tutorial only the sprite that the current step points at responds.
  if (NewHandManager::IsGuilding() && spriteId != NewHandManager::GuideClickGuid) return;
  if (UIData().DragBomb) return;

  const Ref<MapItemBuilding> dragged = UIData().CurDragBuildingInfo;
  // Tapping the building that is being moved must not put it down and pick it up again.
  if (UIData().IsEditState() && dragged && dragged->UniqueID() == spriteId) return;

  // Tapping sprite 7 twice drops the old selection the first time only, since 7 is then in the
  // list; a tap on 9 drops it again and leaves just 9 in the list.
  if (std::ranges::count(UIData().IgnoreSpriteList, spriteId) == 0) DropSelection();
  UIData().IgnoreSpriteList = {spriteId};
  ClickSprite(sprite);
}

// In edit mode the edited object follows the tap; otherwise the player walks there. A tutorial
// step permits the walk only if its getCanMove is 1, and without that the tap changes nothing, not
// even the tips.
void MapUIPanelLogic::ClickGround() {
  const Ref<NewHand> step = NewHandManager::CurNewHand();
  if (UIData().IsEditState()) {
    GameWorld::GetIns().UpdateEdittingPos();
  } else if (!NewHandManager::IsGuilding() || (step && step->getCanMove() == 1)) {
    MoveToTarget(/*showEffect=*/true);
  } else {
    return;
  }

  // A tutorial may depend on the tip or building that is selected, so the selection survives here.
  if (!NewHandManager::IsGuilding()) DropSelection();
  SceneTipsManager::RefreshAllTip();
}

void MapUIPanelLogic::ClickSprite(const Ref<MSpriteInfo>& sprite) {
  const Ref<MapItemBase> item = ItemOf(sprite);
  if (item && !item->CanOperate()) return item->ShowForbiddenHint();

  // Edit mode is tested before the kinds of item, so a tap then moves buildings instead of opening
  // them.
  if (UIData().IsEditState()) {
    ClickWhileEditing(item);
  } else if (const Ref<MapItemFunc> funcItem = item.As<MapItemFunc>()) {
    ClickFuncItem(*funcItem);
  } else if (item.As<MapItemResource>() && !sprite->BeBlock()) {
    item->DoClick();
  }
  SceneTipsManager::RefreshAllTip();
}

// Paths and floors are walked on, unless they can be repaired.
void MapUIPanelLogic::ClickFuncItem(MapItemFunc& item) {
  // Set after ClickMapObj may have cleared the selection, and before DoClick, which may lead to
  // code that reads it.
  UIData().CurClickBuildingInfo = &item;

  const auto* ruin = dynamic_cast<const MapItemRepaireBuilding*>(&item);
  // A house is clicked, and so is a ruined floor that can be repaired; an ordinary floor is a
  // place to walk to, and fog there gives no answer.
  if (!item.MapBuildingData()->getIsGround() || (ruin && ruin->CanRepair())) {
    item.DoClick();
  } else {
    MoveToTarget(/*showEffect=*/false);
  }
}

void MapUIPanelLogic::ClickWhileEditing(const Ref<MapItemBase>& item) {
  if (item.As<MapItemResource>()) return ShowHint(item, Localization::Get(kCannotMoveText));

  const Ref<MapItemBuilding> building = item.As<MapItemBuilding>();
  if (!building) return;
  // A building dragged in from the market keeps its edit: the tap moves it to the new spot instead
  // of picking up the building that was hit.
  if (UIData().CurBuildPlaceSource == BuildPlaceSource::MarketDrag) return GameWorld::GetIns().UpdateEdittingPos();
  if (!building->CanMove()) return ShowHint(item, Localization::Get(kCannotMoveText));

  // Must come before the next line, as it finds the building to put down in CurDragBuildingInfo.
  // The map's edit state also still belongs to the old building here.
  PutDownDraggedBuilding();
  UIData().CurDragBuildingInfo = building;
  building->prepareEditing();
  GameWorld::GetIns().EditObjectsStart(building->MsInfo());
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_REFRESH_CURRENT_MOVE_BUILDING);
}

// Returns true only if the player was sent off. Fog, a cell with a tag, a player busy with an
// animation or a missing player all give false.
bool MapUIPanelLogic::MoveToTarget(bool showEffect) {
  const Ref<SceneInfo> scene = CurScene();
  const Ref<MapItemMainPlayer> player = scene ? scene->GetMainPlayer(/*needCreate=*/true, /*needShow=*/false) : nullptr;
  if (!player) return false;

  const GameWorld& world = GameWorld::GetIns();
  const auto [row, col] = MapMoudle::Get().ClickGridIndex();
  if (world.IsFog(row, col)) {
    if (!showEffect) return false;

    // Takes away the marker of an earlier tap, so that only the newest place is marked.
    world.Map()->HideOnePoint(PointType::FOG);
    ShowMarkerAtTouch(PointType::FOG);
    GameManager::PlaySoundByEnum(SoundID::No);
    return false;
  }
  // Only cells with tag 0 can be walked to.
  if (world.GetPointTag(row, col) != 0 || player->IsAniming()) return false;

  world.Map()->HideOnePoint(PointType::Ring);
  // Counts steps along rows and columns, not the straight line: from row 5, column 5 to row 8,
  // column 9 it is 4 + 3 = 7.
  const int distance = std::abs(player->MsInfo()->ColIndex() - col) + std::abs(player->MsInfo()->RowIndex() - row);
  const auto longestPath = static_cast<float>(Options::GetIntOption(OptionId::OP_PATH_MIN_DIS));
  // With a longest path of 20 the bound is 6.6, so a walk of 7 gets a ring and one of 6 does not.
  if (longestPath * kMarkedWalkShare < static_cast<float>(distance)) ShowMarkerAtTouch(PointType::Ring);

  player->MoveToTarget(row, col);
  scene->SwitchMainPlayer();
  return true;
}

void MapUIPanelLogic::MapTouchObj() {
  if (UIData().IsLockMainUI || UIData().DragBomb || NewHandManager::IsGuilding()) return;
  if (const Ref<MapItemBase> item = ItemOf(MapMoudle::Get().CurrTouchSprite())) item->DoTouch();
}

// Announces a coming long press on a building that can be moved. The building is stored before
// ArrowProgress opens, so the panel can find it; a long press, a drag or the end of the touch
// closes the panel again.
void MapUIPanelLogic::ShortPressMapObj() {
  if (UIData().IsPlayingStory() || UIData().IsEditState() || MapCommon::CropsActive || NewHandManager::IsGuilding())
    return;

  const Ref<MapItemBuilding> building = ItemOf(MapMoudle::Get().CurrLongPressSprite()).As<MapItemBuilding>();
  if (!building || !building->CanOperate() || !building->CanMove()) return;

  UIData().CurShortPressBuildingInfo = building;
  UIManager().OpenUI(UIPanel::ArrowProgress, /*anim=*/false);
}

// The progress panel is closed even if nothing lies under the finger. DoLongClick returning false
// means the item did not take the press, and the player is then told why it cannot be moved.
void MapUIPanelLogic::LongPressMapObj() {
  if (UIData().IsLockMainUI || UIData().DragBomb || UIData().IsPlayingStory()) return;
  if (MapCommon::CropsActive || NewHandManager::IsGuilding()) return;

  UIManager().CloseUI(UIPanel::ArrowProgress, /*anim=*/false);
  const Ref<MapItemBase> item = ItemOf(MapMoudle::Get().CurrLongPressSprite());
  if (item && item->CanOperate() && !item->DoLongClick()) ShowHint(item, item->CannotMoveHintText());
}

// Selects resources only; for other items that can be operated the jump has no further effect
// here.
void MapUIPanelLogic::MapJumpSelectObj() {
  const Ref<MapItemBase> item = ItemOf(MapMoudle::Get().CurrPressSprite());
  if (!item) return;
  if (!item->CanOperate()) return item->ShowForbiddenHint();
  if (item.As<MapItemResource>()) item->DoSelect();
}

// Moving the camera changes what is heard of the buildings, and it also ends a press that was
// under way.
void MapUIPanelLogic::OnMapDrag() {
  if (CurScene()) CurScene()->RefreshBuildingSound();
  UIManager().CloseUI(UIPanel::ArrowProgress, /*anim=*/false);
}

// Works out two separate volume factors from the same camera size, each with its own pair of
// thresholds. Both must be set before the sounds are refreshed.
void MapUIPanelLogic::OnMapScale() {
  const Ref<SceneInfo> scene = CurScene();
  if (!scene) return;

  scene->SetCameraVolumeFactor1(VolumeFactor(OptionId::OP_BUILDING_ONE_MAX, OptionId::OP_BUILDING_ONE_MIN));
  scene->SetCameraVolumeFactor2(VolumeFactor(OptionId::OP_BUILDING_TWO_MAX, OptionId::OP_BUILDING_TWO_MIN));
  scene->RefreshBuildingSound();
}

void MapUIPanelLogic::MapTouchEnd() {
  UIManager().CloseUI(UIPanel::ResourceDetail, /*anim=*/false);
  UIManager().CloseUI(UIPanel::ArrowProgress, /*anim=*/false);
}

// Hands the previous hint back to ShowCommonHint and keeps the one it returns for the next call.
void MapUIPanelLogic::ShowHint(const Ref<MapItemBase>& item, const std::string& text) {
  _hint = GameManager::ShowCommonHint(_hint, item, text);
}

}  // namespace Tessel
