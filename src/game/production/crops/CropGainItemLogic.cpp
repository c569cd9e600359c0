/*
 * Turns a drag of the sickle into harvests. SickleDragLogic waits until the pointer has moved far
 * enough, then sets MapCommon::CropsActive and calls back to the tip, which hides its bubble and
 * begins to act on scan events. ScanMapObj harvests the ripe fields that are reported, beginning
 * with the clicked one. The end of the drag comes back as a broadcast, on which SickleDragEnd
 * restores the bubble, clears the click and moves the tutorial on.
 */
#include "game/production/crops/CropGainItemLogic.h"

#include "engine/ui/Image.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapCommon.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/production/ProductionUtils.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/resources/icons/IconEx.h"
#include "game/resources/icons/IconManager.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const ItemRegistration<CropGainItemLogic> kRegistration(UIItem::CropGainItem);

constexpr int kSickleIcon = 200006;
constexpr float kPressedLift = 10;
constexpr float kStrokeDistance = 20;

bool IsFirstLesson() {
  return NewHandManager::CheckCurStep(PlantingLesson::kHarvest);
}

bool IsSecondLesson() {
  return NewHandManager::CheckCurStep(MissionLesson::kLast);
}

}  // namespace

void SickleDragLogic::OnPointerDown(const PointerEvent& /*event*/) {
  // Lifted from InitPos and not from the current place, so that repeated presses do not add up.
  GetNode().SetLocalPosition(InitPos + Vec3(0, kPressedLift, 0));
  GameManager::PlaySoundByEnum(SoundID::Sickle);
}

void SickleDragLogic::OnBeginDrag(const PointerEvent& event) {
  _isDraing = false;
  _startDragPos = PointerBeside(GetNode(), event);
}

void SickleDragLogic::OnDrag(const PointerEvent& event) {
  // The distance has to exceed 20: a move of 12 across and 16 down is exactly 20 and does not
  // start the stroke. Once it has started, _isDraing keeps the callback from running again, even
  // if the finger returns.
  if (!_isDraing && glm::length(PointerBeside(GetNode(), event) - _startDragPos) > kStrokeDistance) {
    _isDraing = true;
    MapCommon::CropsActive = true;
    RealStartDragCallback();
  }
  if (_isDraing) Follow(GetNode(), event);
}

void SickleDragLogic::OnEndDrag(const PointerEvent& /*event*/) {
  _isDraing = false;
  MapCommon::CropsActive = false;
  Reset();
  // Sent even if the stroke never started, so listeners have to check for themselves whether they
  // took part.
  ProductionUtils::Broadcast(GameEvents::EVENT_SICKLE_DRAG_END);
}

void CropGainItemLogic::OnInit() {
  ProductionTipItem::OnInit();
  Bind(_sickleImg, "SickleImg");
  Bind(_animUseImg, "AnimUseImg");
  _sickleDragLogic = _sickleImg->GetNode().GetOrAddComponent<SickleDragLogic>();
  // Taken once, before any press can move the sickle, because Reset and the lift both start from
  // it.
  _sickleDragLogic->InitPos = _sickleImg->GetNode().LocalPosition();
  _sickleDragLogic->RealStartDragCallback = {this, &CropGainItemLogic::OnRealStartDrag};
  SetActive(false);

  DataDispatcher& events = TesselGame::GetDataDispatcher();
  events.RegisterDataListener(GameEvents::EVENT_MAP_SCAN_OBJECT, {this, &CropGainItemLogic::ScanMapObj});
  events.RegisterDataListener(GameEvents::EVENT_SICKLE_DRAG_END, {this, &CropGainItemLogic::SickleDragEnd});
}

void CropGainItemLogic::RefreshUI(ISceneTipBinder& binder) {
  _mp = As<MapItemPlant>(binder);
  _sickleDragLogic->Reset();
  ShowBubble(true);
  UIData().SickleImgPos = _sickleImg->GetNode().Position();
  if (IsFirstLesson()) NewHandManager::TargetUIReadyNotify();
}

void CropGainItemLogic::OnShow() {
  GameManager::SetUISprite(IconEx::GetIconPathByIconId(kSickleIcon), _sickleImg.Get());
}

void CropGainItemLogic::OnHide() {
  IconManager::GetIns().UnloadImage(_sickleImg.Get());
}

void CropGainItemLogic::OnRealStartDrag() {
  _isStroking = true;
  // Marks the stroke as a harvest. The drag of a seed in CropItemLogic writes Idle to the same
  // field.
  UIData().CurCropState = MapItemState::Plant_Ripe;
  ShowBubble(false);
  UICollection::AnimManager().DoTemplate(_animUseImg->GetNode(), UIAnimTemplate::DownOut);
  if (IsFirstLesson() || IsSecondLesson()) NewHandManager::HideHandAnim();
}

void CropGainItemLogic::ScanMapObj(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  const Ref<MapItemPlant> field = _isStroking ? MapItemPlant::Scanned() : nullptr;
  if (!field || !field->IsRipe() || !UIData().CurClickBuildingInfo.As<MapItemPlant>()) return;

  // The clicked field has to come first. If A was clicked and the finger crosses B, A and B again,
  // B is skipped the first time, A is harvested and switches the stroke on, and B is harvested on
  // the second pass.
  if (!UIData().IsCropActive()) {
    if (!ProductionUtils::IsClicked(*field)) return;
    UIData().SetIsCropActive(true);
  }
  field->Gain();
}

// Every pooled tip hears this, but only the one of the tapped field has anything to end.
void CropGainItemLogic::SickleDragEnd(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  // Reads and clears the flag in one step, so later scan events no longer harvest.
  const bool wasStroking = std::exchange(_isStroking, false);
  // A tip that was stroking is restored even if it has been hidden in the meantime.
  if (!_mp || (!wasStroking && !GetNode().IsActiveInHierarchy())) return;

  if (UIData().IsCropActive()) UIData().SetIsCropActive(false);
  ShowBubble(true);
  UIData().CurClickBuildingInfo = nullptr;
  // Comes after the click is cleared, so the refresh runs with no building selected.
  _mp->RefreshCropGainUI();

  if (IsFirstLesson()) {
    GameManager::GetSceneModule().CheckShouHuoGuide(PlantingLesson::kTapRipeField);
  } else if (IsSecondLesson()) {
    GameManager::GetSceneModule().CheckShouHuoGuide(MissionLesson::kClearFound);
  }
}

void CropGainItemLogic::ShowBubble(bool shown) const {
  // Only the image is switched off, since deactivating the node would take its children with it.
  _backImg->GetComponent<Image>()->SetEnabled(shown);
  // Back to the start each time, because the slide of the last stroke has moved it.
  _animUseImg->SetAnchoredPosition({});
  _animUseImg->GetNode().SetActive(!shown);
}

}  // namespace Tessel
