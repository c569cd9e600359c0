/*
 * Fills a bubble with what a ruin in a chosen scene needs. `OnShow` takes the scene and building
 * from `UIDataModule`, looks up the ruin, places the bubble at the stored point and builds one
 * pooled cell for each condition found for the ruin's mission. A tap on a cell starts a search for
 * its material, and the go button switches to the ruin's scene. Both ways out also close the
 * mission panel.
 */
#include "game/hud/materials/MaterialInfoPanelLogic.h"

#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/hud/materials/MaterialItemLogic.h"
#include "game/inventory/items/SuperItem.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Mission.h"
#include "game/staticdata/rows/MissionCondition.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIItemPool.h"
#include "game/ui/widgets/LongPressButton.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const PanelRegistration<MaterialInfoPanelLogic> kRegistration(UIPanel::MaterialInfo);

constexpr int kStageText = 20001;
constexpr int kNotKnownHereText = 310201;
constexpr float kRoomAbove = 550;
// A pivot above 1 lies over the bubble's top edge, here by 10.1% of its height, so the bubble
// hangs below the point. The negative one lies 19.9% under the bottom edge, so the bubble stands
// above it.
const Vec2 kHangingPivot{0.468f, 1.101f};
const Vec2 kStandingPivot{0.468f, -0.199f};

}  // namespace

void MaterialInfoPanelLogic::OnInit() {
  _isTip = true;
  Bind(_backImg, "BackImg");
  Bind(_rImage, "RightImg");
  Bind(_lImage, "LeftImg");
  Bind(_rImage1, "RightImg1");
  Bind(_lImage1, "LeftImg1");
  Bind(_nameTxt, "NameTxt");
  Bind(_descTxt, "DescTxt");
  Bind(_materialGrid, "MaterialGrid");
  BindButton("ClickBtn", {this, &MaterialInfoPanelLogic::OnGOClick});
  BindButton("bg", {this, &MaterialInfoPanelLogic::OnCloseClick});
  BindButton("BackImg", OnTipCloseClick);
}

void MaterialInfoPanelLogic::OnShow() {
  const UIDataModule& uiData = GameManager::GetUIDataModule();
  // Kept as a copy, so that `OnGOClick` goes to the scene this bubble was opened for even if the
  // blackboard changes meanwhile.
  _targetSceneId = uiData.MaterialSceneId;
  const BuildingInfo ruin =
      GameManager::GetSceneModule().GetBuildingInfo(_targetSceneId, uiData.MaterialBuildingId, /*ruinsOnly=*/true);
  // An empty icon name is taken as a sign that no such ruin is known. The panel then gives a hint
  // and closes before anything is filled in.
  if (ruin.IconPic.empty()) {
    GameManager::ShowHint(Localization::Get(kNotKnownHereText));
    return CloseSelf(/*anim=*/false);
  }

  PlaceBubble();
  _nameTxt->SetText(ruin.Name);
  _descTxt->SetText(Localization::Get(kStageText, ruin.CurStage, ruin.TotalStage));
  RefreshUIItem(ruin.missionID);
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
}

void MaterialInfoPanelLogic::PlaceBubble() {
  const Vec3 point = _rootObj->ToLocal(GameManager::GetUIDataModule().MaterialTipPos);
  // The comparison takes 0 as the middle of the screen. With a height of 1920 the limit is 960: a
  // point at 500 gives 1050 and the bubble hangs, while one at 400 gives 950 and it stands.
  const bool hangs = point.y + kRoomAbove > ModuleConst::RealScreenHeight * 0.5f;
  for (const Handle<Node>& half : {_rImage, _lImage}) half->SetActive(!hangs);
  for (const Handle<Node>& half : {_rImage1, _lImage1}) half->SetActive(hangs);

  Node& bubble = _backImg->GetNode();
  _backImg->SetPivot(hangs ? kHangingPivot : kStandingPivot);
  // Only y and z follow the point; x stays where it was.
  bubble.SetLocalPosition({bubble.LocalPosition().x, point.y, point.z});
}

void MaterialInfoPanelLogic::RefreshUIItem(int missionID) {
  // The cells go back to a shared pool. Handlers left on them would still call this panel when a
  // cell is used again, so they are cleared before the recycling.
  for (const auto& cell : _materialItemLogics) {
    cell->ItemBtn()->onClick.Clear();
    cell->GlassBtn()->onClick.Clear();
  }
  UIItemPool::RecyleAll(_materialItemLogics);

  const Ref<Mission> mission = StaticDataFactory::findMission(missionID);
  // An unknown mission leaves the list empty. A missing condition further down is logged and
  // skipped, and the rest still get their cells.
  if (!mission) return;

  for (const int conditionId : mission->getMissionCondation()) {
    if (const Ref<MissionCondition> condition = StaticDataFactory::findMissionCondition(conditionId)) {
      AddCell(condition);
    } else {
      Debug::LogError(Format("missionID=={0},条件ID={1}不存在！", missionID, conditionId));
    }
  }
}

void MaterialInfoPanelLogic::AddCell(const Ref<MissionCondition>& condition) {
  const auto cell = UIItemPool::Get<MaterialItemLogic>(UIItem::MaterialItem2);
  // The item button and the magnifier share one action, which holds the cell it belongs to.
  const Action onClick{this, [this, cell] { OnItemClick(*cell); }};
  cell->ItemBtn()->onClick.Add(onClick);
  cell->GlassBtn()->onClick.Add(onClick);
  cell->GetNode().SetParent(_materialGrid.Get());
  cell->GetNode().SetLocalScale(Vec3(1));

  const auto material = MakeRef<SuperItem>(MissionRewardType::Item, condition->getDataID(), condition->getCnt());
  // `findItem` must stay false here: with true, `RefreshUI` would clear the magnifier's handlers
  // and drop the action added above.
  cell->RefreshUI(material, /*onlyViewLack=*/false, /*forceHideGlass=*/false, /*findItem=*/false, {}, condition);
  _materialItemLogics.push_back(cell);
}

// Relies on the cell having an item, which `AddCell` ensures by passing a newly made one. Only
// when the search finds nothing does the item's tip appear.
void MaterialInfoPanelLogic::OnItemClick(const MaterialItemLogic& cell) {
  if (cell.FindInHintScene()) return CloseWithMissions();

  GameManager::ShowCommonTip(cell.CurrItem()->Name(), cell.CurrItem()->Desc(), cell.GetNode().Position(),
                             /*showTime=*/-1, /*showLock=*/false, "");
}

// While the search names the scene, the switch enters it and not the sub-map that was left last.
void MaterialInfoPanelLogic::OnGOClick() {
  CloseWithMissions();

  GetWayMoudule& getWay = GetWayMoudule::Get();
  const int pointedScene = getWay.CurrGetsceneId();
  getWay.SetCurrGetsceneId(_targetSceneId);
  GameManager::GetSceneModule().SwitchScene(_targetSceneId);
  // Puts back the scene the search pointed to, so that the temporary value lasts only for the
  // switch call.
  getWay.SetCurrGetsceneId(pointedScene);
}

// A tap on the panel itself closes only the tip that a held cell opened, so that the panel stays.
void MaterialInfoPanelLogic::OnTipCloseClick() {
  GameManager::HideCommonHint();
}

void MaterialInfoPanelLogic::OnCloseClick() {
  CloseSelf();
  // The tip is shown through `GameManager` and not by this panel, so it is hidden separately.
  GameManager::HideCommonHint();
}

void MaterialInfoPanelLogic::CloseWithMissions() {
  OnCloseClick();
  UIManager().CloseUI(UIPanel::Mission, /*anim=*/false);
}

}  // namespace Tessel
