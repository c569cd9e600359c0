/*
 * Fills the repair panel for the building held in UIDataModule and acts on its repair button.
 * OnShow picks up the building, and RefreshUI then writes the texts and one row per condition,
 * again after each item update. A click repairs at once if the mission is complete, offers the
 * missing materials for diamonds if some can be bought, and otherwise points to a locked
 * condition. The _isRepairing flag freezes the contents from the start of a repair until the panel
 * is next shown.
 */
#include "game/mapitems/repair/RepaireBuildingPanelLogic.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/effects/avatar/GAniAvaterCanvas.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/sound/SoundID.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapUtils.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/display/UIBuildingAnim.h"
#include "game/mapitems/repair/CondationItemLogic.h"
#include "game/mapitems/repair/MapItemRepaireBuilding.h"
#include "game/missions/BuildingMissionInfo.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/resources/ResourceType.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/resources/icons/IconManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"

namespace Tessel {
namespace {

const PanelRegistration<RepaireBuildingPanelLogic> kRegistration(UIPanel::RepaireBuilding);

constexpr int kStageText = 1006;
constexpr int kApplyText = 1021;
constexpr int kRepairText = 1022;
constexpr int kBuildText = 1023;
constexpr int kLockHintTime = 5000;

// Any type other than Repair and Apply gets the build text.
int ButtonText(MapBuildingType type) {
  if (type == MapBuildingType::Repair) return kRepairText;
  return type == MapBuildingType::Apply ? kApplyText : kBuildText;
}

}  // namespace

// The strings name nodes of the panel's layout, so their spelling, ReparieLbl included, has to
// agree with it.
void RepaireBuildingPanelLogic::OnInit() {
  Bind(_offset, "Offset");
  Bind(_buildingRoot, "UIBuildingAnim");
  Bind(_buildingRaw, "UIBuildingRAW");
  Bind(_expImg, "ExpImg");
  Bind(_conGrid, "ConGrid");
  Bind(_expLbl, "ExpLbl");
  Bind(_nameLbl, "NameLbl");
  Bind(_stageLbl, "StageLbl");
  Bind(_repairBtn, "RepaireBtn");
  Bind(_repairLbl, "ReparieLbl");
  BindButton("RepaireBtn", {this, &RepaireBuildingPanelLogic::OnRepairClick});
  BindCloseButton("BackImg");
  BindCloseButton("CloseBtn");
}

void RepaireBuildingPanelLogic::OnShow() {
  // The cast gives null when the stored item is of another kind, and the panel then closes without
  // an animation, before anything has been loaded.
  _mrb = GameManager::GetUIDataModule().CurClickBuildingInfo.As<MapItemRepaireBuilding>();
  if (!_mrb || !_mrb->MsInfo()) return CloseSelf(/*anim=*/false);

  // Must be reset before RefreshUI below, which returns at once while the flag is set.
  _isRepairing = false;
  RefreshBuildingAnim();
  GameManager::SetMoneyIcon(kExpId, _expImg.Get(), /*nativeSize=*/false);
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
  // Materials bought through the offer arrive as an item update, which brings the rows and counts
  // up to date while the panel stays open.
  RefreshWhileShown({GameEvents::EVENT_UPDATE_ITEM}, {this, &RepaireBuildingPanelLogic::RefreshUI});
  RefreshUI();
}

void RepaireBuildingPanelLogic::OnHide() {
  // Releases the icon that OnShow requested through SetMoneyIcon.
  IconManager::GetIns().UnloadImage(_expImg.Get());
  ClearBuildingAnim();
}

void RepaireBuildingPanelLogic::ClearBuildingAnim() {
  UIBuildingAnim::Instance().Clear();
}

void RepaireBuildingPanelLogic::OnInAnim() {
  // The rest is needed only while the tutorial stands at this step.
  if (!NewHandManager::CheckCurStep(RepairLesson::kRepairBoard)) return;

  // The button's position is converted into the top root's local space. Position and target are
  // both registered before the notification that the target is ready.
  const Vec3 pos = UIManager().TopRoot()->ToLocal(_repairBtn->Position());
  NewHandManager::RegisterPos(RepairLesson::kRepairBoard, pos.x, pos.y);
  NewHandManager::SetTargetUIObj(_repairBtn, NewHandPassEventType::Down2Click);
  NewHandManager::TargetUIReadyNotify();
}

void RepaireBuildingPanelLogic::RefreshBuildingAnim() {
  const bool isModel = _mrb->MsInfo()->Is3DModel();
  _buildingRoot->SetActive(!isModel);
  // Switched off first in both cases, so that when Refresh3DBuildingAnim gives up early no picture
  // of an earlier building remains.
  _buildingRaw->SetEnabled(false);
  if (isModel) return Refresh3DBuildingAnim();
  UIBuildingAnim::Instance().Refresh(_buildingRoot);
}

void RepaireBuildingPanelLogic::Refresh3DBuildingAnim() {
  const Handle<Node> model = _mrb->MsInfo()->GetRenderFullObject();
  if (!model) return Debug::LogError(Format("建筑动画：未找到建筑资源：{0}", _mrb->UniqueID()));

  const auto canvas = model->GetComponentInChildren<GAniAvaterCanvas>();
  if (!canvas || !canvas->RenderRt()) return;

  // The panel shows the texture that the model on the map already renders into, so no second copy
  // of the model is created.
  _buildingRaw->SetTexture(canvas->RenderRt());
  _buildingRaw->SetEnabled(true);
}

void RepaireBuildingPanelLogic::RefreshUI() {
  // The repair itself can change items and so raise the update event. Without this return the
  // closing panel would be filled again from a building whose repair has begun.
  if (_isRepairing) return;

  const Ref<BuildingMissionInfo> mission = _mrb->CurBuildingMission();
  if (!mission) return CloseSelf();

  // A reward that names no map item is only logged. The panel is still filled in and the repair
  // stays possible.
  if (!_mrb->GetSuccessor().IsMapItem()) {
    Debug::LogError("这个建筑修复完之后，将没有新建筑产生!!如果有的话，请检查修复任务奖励是否配置正确！");
  } else if (mission->OK()) {
    PreloadSuccessor();
  }

  _nameLbl->SetText(_mrb->Name());
  _expLbl->SetText("+" + ToText(mission->GetRewardCntByID(kExpId)));
  // For the second of five stages the label reads the localized word followed by 2/5.
  _stageLbl->SetText(Format("{0}  {1}/{2}", Localization::Get(kStageText), _mrb->CurStage(), _mrb->TotalStage()));
  _repairLbl->SetText(Localization::Get(ButtonText(_mrb->FuncType())));

  const auto conditions = mission->AllCondation();
  // Rows are kept between refreshes. All are hidden first, and GetItemLogic shows again those that
  // are needed: with five rows and three conditions, the last two stay hidden.
  for (const auto& item : _condationLogics) item->SetActive(false);
  for (int i = 0; i < Count(conditions); ++i) GetItemLogic(i).RefreshUI(conditions[i]);
}

// So that the swap after the repair has nothing to wait for.
void RepaireBuildingPanelLogic::PreloadSuccessor() const {
  const auto successor = _mrb->GetSuccessor();
  if (const auto object = MapObjectEx::GetMapObjByIdAndType(successor.id, successor.type, /*index=*/0)) {
    GameObjectManager::GetIns().PerLoadSth(object->res_path + ".prefab", ResourceType::AssetType_prefab);
  }
}

// Gives the row at this position, creating at most one. Callers therefore have to go up from 0
// without gaps, as RefreshUI does, which also makes row i the row of condition i.
CondationItemLogic& RepaireBuildingPanelLogic::GetItemLogic(int index) {
  if (index >= Count(_condationLogics))
    _condationLogics.push_back(UIManager().GetItem<CondationItemLogic>(UIItem::CondationItem, _conGrid));
  CondationItemLogic& item = *_condationLogics.at(index);
  item.SetActive(true);
  return item;
}

void RepaireBuildingPanelLogic::OnRepairClick() {
  if (_isRepairing) return;
  if (!_mrb || !_mrb->MsInfo()) return CloseSelf();

  const Ref<BuildingMissionInfo> mission = _mrb->CurBuildingMission();
  if (mission->IsComplete()) {
    // Set before the repair starts, so that item updates raised by it leave the panel alone and a
    // second click does nothing.
    _isRepairing = true;
    MapItemHelper::RepairBuilding(_mrb, MapCommon::NewCustomSerialId());
    AfterRepair(*mission);
    return CloseSelf();
  }
  // The number of conditions is passed, not the number of rows, because hidden rows from an
  // earlier building may follow the ones in use.
  if (!mission->HasCanBuy()) return HintLockedCondition(Count(mission->AllCondation()));

  const std::vector<Ref<SuperItem>> materials = mission->AllCanBuyMetarials();
  const int price = mission->CanBuyLackNeedDiamond();
  // Materials and price are captured by value because the purchase runs after the player's answer,
  // when this handler may long have returned.
  const Action buy([materials, price] {
    ItemHelper::FullLackItems(kDiamondId, price, materials, "buildBuyMaterial", /*fly=*/false, ItemFlyType::Normal);
  });
  CondationItemLogic::OfferMaterials(materials, price, buy);
}

void RepaireBuildingPanelLogic::AfterRepair(BuildingMissionInfo& mission) {
  for (const Ref<SuperItem>& reward : mission.AllReward()) {
    const bool isMoney = reward->RewardType() == MissionRewardType::Money;
    // Only money and items fly. Other rewards, such as the map item that replaces the building,
    // are skipped.
    if (!isMoney && reward->RewardType() != MissionRewardType::Item) continue;

    // Money starts from the experience icon, which is in UI space already. Items start from the
    // foot of the building, whose map position has to be converted first.
    reward->SetFlyStartPos(isMoney ? _expImg->GetNode().Position()
                                   : MapUtils::MapWorldPos2UIWorldPos(_mrb->BottomPos()));
    GameManager::ShowNormalFlyItem(reward->ID());
  }
}

void RepaireBuildingPanelLogic::HintLockedCondition(int conditionCount) {
  for (int i = 0; i < conditionCount; ++i) {
    // Goes through the rows in condition order and stops at the first that reports a hint shown.
    // RefreshUI must have run before, since it creates the rows read here.
    if (_condationLogics.at(i)->TryHint(/*onlyLock=*/true, kLockHintTime)) return;
  }
  Debug::LogError("所有的任务条件都没有提示！！！！！！！！！");
}

}  // namespace Tessel
