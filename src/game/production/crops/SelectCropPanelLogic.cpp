/*
 * Offers the seeds for a tapped empty field and sows the fields that a dragged seed passes. OnShow
 * fills the row of items and starts listening; map scans reach ScanMapObj, which sows through
 * TrySeed, and the end of the drag reaches CropDragEnd. A flag in the shared UI data tells whether
 * the stroke has begun to sow. After the first sown field the panel slides away but stays open, so
 * that it goes on hearing the stroke, and it closes when the drag ends or the gold runs out.
 */
#include "game/production/crops/SelectCropPanelLogic.h"

#include "engine/ui/Image.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/missions/MissionModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/production/ProductionUtils.h"
#include "game/production/crops/CropItemLogic.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIPanelPrefabConfig.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/ui/anim/UIAnimTemplateBase.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const PanelRegistration<SelectCropPanelLogic> kRegistration(UIPanel::SelectCrop);

constexpr int kPlantingGuideId = 12352;
constexpr float kCellWidth = 170;
constexpr int kLeastCells = 3;
constexpr float kRimWidth = 30;
constexpr float kRimWidthWithArrows = 140;
constexpr float kWidthWithoutList = 605;
const Vec2 kRestPos{0, 30};

bool IsTaughtToSow() {
  return NewHandManager::CheckCurStep(PlantingLesson::kSow);
}

void CloseDetail() {
  UICollection::GetIns().CloseUI(UIPanel::CropDetail, /*anim=*/false);
}

void ShowArrow(Image& arrow, bool isShown, bool isAtLimit) {
  arrow.GetNode().SetActive(isShown);
  if (isShown) GameManager::SetUISprite(isAtLimit ? "UI/common/common_fanye2" : "UI/common/common_fanye", &arrow);
}

}  // namespace

void SelectCropPanelLogic::OnInit() {
  Bind(_backImg, "BackImg");
  Bind(_cropList, "CropList");
  Bind(_cropGrid, "CropGrid");
  Bind(_leftImage, "LeftArrow");
  Bind(_rightImage, "RightArrow");
  Bind(_dragParent, "DragParent");
  _row.Init(_cropList->GetNode(), *_cropGrid, {this, &SelectCropPanelLogic::RefreshArrows});
  BindButton("LeftArrow", {&_row, &RecipeRow::PageLeft});
  BindButton("RightArrow", {&_row, &RecipeRow::PageRight});
}

void SelectCropPanelLogic::OnShow() {
  // This return comes before the main UI state is added, which is why OnHide removes that state
  // only if _hasMainUIState is set.
  if (IsOvertaken()) {
    UIManager().CloseUI(UIId(), /*anim=*/false);
    return;
  }

  _isHiding = false;
  _isOuting = false;
  _canClose = false;
  _goldNotEnough = false;
  CloseDetail();
  StopAnims();
  RefreshUI();
  Listen();

  const bool isTaught = ProductionGuide::IsAt(ProductionGuide::kPlanting);
  UIData().AddMainUIState(isTaught ? MainUIState::HideFunAndLv : MainUIState::HideFun, UIId(), true, false);
  _hasMainUIState = true;

  // An earlier slide out has moved the panel, so it is put back before it appears again.
  _backImg->SetAnchoredPosition(kRestPos);
  // The flag is used up here: this one opening skips the slide in and goes straight to the guide
  // check.
  if (std::exchange(UIData().RefreshCropUI, false)) {
    CheckNewHand();
  } else {
    // The guide reads the positions of the icons, so it waits until the panel has arrived.
    _myInAnim = UICollection::AnimManager().DoTemplate(_backImg->GetNode(), UIAnimTemplate::DownIn,
                                                       {this, &SelectCropPanelLogic::CheckNewHand});
  }
  LightField(true);
}

// The first opening waits for the panel's templates, and meanwhile the player may have tapped the ground or
// something else, which would have closed the panel had it been there already.
bool SelectCropPanelLogic::IsOvertaken() const {
  const Ref<MapItemPlant> field = UIData().CurClickBuildingInfo.As<MapItemPlant>();
  return Config()->IsLoading() && (!field || field->State() != MapItemState::Idle);
}

void SelectCropPanelLogic::Listen() {
  RefreshWhileShown({GameEvents::EVENT_CROP_ITEM_DOWN},
                    [] { UIManager().OpenUI(UIPanel::CropDetail, /*anim=*/false); });
  RefreshWhileShown(
      {GameEvents::EVENT_CROP_ITEM_UP, GameEvents::EVENT_CROP_ITEM_MOVING_START, GameEvents::EVENT_CROP_ITEM_DRAG_OUT},
      &CloseDetail);
  RefreshWhileShown({GameEvents::EVENT_MAP_SCAN_OBJECT}, {this, &SelectCropPanelLogic::ScanMapObj});
  RefreshWhileShown({GameEvents::EVENT_CROP_DRAG_END}, {this, &SelectCropPanelLogic::CropDragEnd});
  RefreshWhileShown({GameEvents::EVENT_CLICK_MAIN_UI_FUN}, {this, &SelectCropPanelLogic::ResetUI});
  const auto closeUnlessPlanting = [this] {
    if (!ProductionGuide::IsAt(ProductionGuide::kPlanting)) CloseClick();
  };
  RefreshWhileShown({GameEvents::EVENT_MAP_CLICK_MAP, GameEvents::EVENT_MAP_LONG_PRESS_OBJECT},
                    {this, closeUnlessPlanting});
}

void SelectCropPanelLogic::OnHide() {
  if (std::exchange(_hasMainUIState, false)) UIData().RemoveMainUIState(UIId());
  CloseDetail();
  LightField(false);
  ResetCropUI();
  StopAnims();
  ProductionGuide::CloseIfAt(ProductionGuide::kPlantingAssist);
}

void SelectCropPanelLogic::OnVisableChange() {
  // The panel counts as visible while its root or a node above it is inactive, so a stroke under
  // way is dropped and the panel is told to close.
  if (Visible() && !_rootObj->IsActiveInHierarchy()) ResetUI();
}

void SelectCropPanelLogic::RefreshUI() {
  _mp = UIData().CurClickBuildingInfo.As<MapItemPlant>();
  // Items are kept from earlier openings, so a field with fewer seeds would otherwise show
  // leftovers.
  for (const Handle<CropItemLogic>& item : _cropItemList) item->SetActive(false);

  const bool isEmpty = _mp && _mp->State() == MapItemState::Idle;
  _cropList->GetNode().SetActive(isEmpty);
  if (isEmpty) {
    RefreshItems(_mp->ViewRecipeCnt());
    return;
  }

  _backImg->SetWidth(kWidthWithoutList);
  _row.Reset(0, kCellWidth);
  if (!_mp) {
    Debug::LogError("MapItemPlant == null");
  } else if (_mp->IsGrowing()) {
    Debug::LogError("BuildingState ERR 还在生长中，不应该打开这个界面！");
  }
}

void SelectCropPanelLogic::RefreshItems(int count) {
  for (int i = 0; i < count; ++i) {
    // The pool only grows: an item is made when the index passes its end, and it is tied to the
    // row and the drag parent just once.
    if (i == Count(_cropItemList)) {
      const Handle<CropItemLogic> item = UIManager().GetItem<CropItemLogic>(UIItem::CropItem, _cropGrid);
      item->DragLogic().Row = &_row;
      item->DragLogic().ReferParent = _rootObj;
      item->DragParent = _dragParent;
      _cropItemList.push_back(item);
    }
    _cropItemList[i]->RefreshUI(_mp->GetRecipeByIndex(i - 1), _mp->GetRecipeByIndex(i), GameManager::Level(), i,
                                /*animate=*/true);
  }

  // The list is as wide as its seeds, but no narrower than three cells and no wider than a page.
  // Two seeds give 3 * 170 = 510 for the list and 510 + 30 = 540 for the background.
  const float width = kCellWidth * static_cast<float>(Clamp(count, kLeastCells, RecipeRow::kPageSize));
  _cropList->SetWidth(width);
  _backImg->SetWidth(width + (count > RecipeRow::kPageSize ? kRimWidthWithArrows : kRimWidth));
  _row.Reset(count, kCellWidth);
}

void SelectCropPanelLogic::RefreshArrows() {
  ShowArrow(*_leftImage, _row.HasPages(), _row.IsAtStart());
  ShowArrow(*_rightImage, _row.HasPages(), _row.IsAtEnd());
}

void SelectCropPanelLogic::LightField(bool light) const {
  if (!_mp || !_mp->MsInfo()) return;

  const auto view = _mp->MsInfo()->Display().As<MMapSprite>();
  if (!view) return;

  if (light) {
    view->OnLightRender();
  } else {
    view->OnUnLightRender();
  }
}

void SelectCropPanelLogic::ScanMapObj() {
  const Ref<MapItemPlant> field = MapItemPlant::Scanned();
  if (_goldNotEnough || !_mp || !field || field->State() != MapItemState::Idle) return;

  // A stroke has to start on the tapped field, and other fields passed before it are ignored.
  // After that, idle fields of the same type are sown.
  const bool isFirst = !UIData().IsCropActive();
  if (isFirst ? field != _mp : field->FuncType() != _mp->FuncType()) return;

  // Set before TrySeed, because a refusal clears it again through GoldNotEnough. In the other
  // order a refused stroke would stay marked as active.
  if (isFirst) UIData().SetIsCropActive(true);
  if (!field->TrySeed(UIData().CropDetailData)) {
    GoldNotEnough();
  } else if (isFirst) {
    ShowMyOutAnim(/*close=*/false);
  }
}

// The stroke ends with the first field that could not be paid for, and the panel closes.
void SelectCropPanelLogic::GoldNotEnough() {
  // Stays set until the next OnShow, so further scans of the same stroke neither sow nor offer
  // gold again.
  _goldNotEnough = true;
  ResetUI();
}

void SelectCropPanelLogic::CropDragEnd() {
  // Either nothing was sown or missing gold has already ended the stroke, so there is nothing to
  // close here. In the lesson the hand is shown again for another try.
  if (!UIData().IsCropActive()) {
    if (IsTaughtToSow()) NewHandManager::ShowHandAnim();
    return;
  }

  UIData().SetIsCropActive(false);
  CloseClick();
  if (IsTaughtToSow()) GameManager::GetSceneModule().CheckZhongZhiGuide();
}

void SelectCropPanelLogic::ResetCropUI() {
  MapCommon::CropsActive = false;
  UIData().SetIsCropActive(false);
  for (const Handle<CropItemLogic>& item : _cropItemList) item->ResetIcon();
}

void SelectCropPanelLogic::ResetUI() {
  ResetCropUI();
  CloseClick();
}

void SelectCropPanelLogic::CloseClick() {
  // The panel goes first: ShowMyOutAnim may call StopAnims, which resets the items' animations and
  // would undo an out animation started before it.
  ShowMyOutAnim(/*close=*/true);
  for (const Handle<CropItemLogic>& item : _cropItemList) item->ShowOutAnim();
}

void SelectCropPanelLogic::ShowMyOutAnim(bool close) {
  // A stroke calls this with false after its first sown field and with true at its end. If the
  // slide is over by then, the panel closes here; if it is still running, AfterMyOutAnim closes
  // it. The slide itself starts only once for each showing.
  if (close) _canClose = true;
  if (_isHiding && _canClose) CloseSelf(/*anim=*/false);
  if (std::exchange(_isOuting, true)) return;

  StopAnims();
  _myOutAnim = UICollection::AnimManager().DoTemplate(_backImg->GetNode(), UIAnimTemplate::DownOut,
                                                      {this, &SelectCropPanelLogic::AfterMyOutAnim});
}

void SelectCropPanelLogic::AfterMyOutAnim() {
  _isHiding = true;
  if (_canClose) CloseSelf(/*anim=*/false);
}

void SelectCropPanelLogic::StopAnims() {
  if (_myInAnim) std::exchange(_myInAnim, nullptr)->Stop();
  if (_myOutAnim) std::exchange(_myOutAnim, nullptr)->Stop();
  UIEx::SetAlpha(_backImg->GetNode(), 1);
  for (const Handle<CropItemLogic>& item : _cropItemList) item->ResetAnim();
}

void SelectCropPanelLogic::CheckNewHand() {
  if (_cropItemList.empty()) return;

  if (IsTaughtToSow()) {
    UIData().PlantGuideImgPath = _cropItemList.front()->IconPath();
    UIData().FirstCropPos = _cropItemList.front()->IconPos();
    NewHandManager::TargetUIReadyNotify();
    return;
  }

  const int productId = GameManager::GetMissionModule().SinglePlantID();
  if (productId < 1 || ProductionGuide::IsOutgrown(kPlantingGuideId, 1)) return;

  GuideToCrop(productId);
  UIData().NeedGuidePlantID = 0;
}

void SelectCropPanelLogic::GuideToCrop(int productId) {
  for (int i = 0; i < Count(_cropItemList); ++i) {
    const CropItemLogic& item = *_cropItemList[i];
    // Inactive items are left from a field with more seeds and may still hold an old recipe.
    if (!item.GetNode().IsActiveSelf() || item.ProductID() != productId) continue;

    // The row has yet to move, so the hand starts where the seed is going to be.
    if (i >= RecipeRow::kPageSize) _row.GoTo(i - RecipeRow::kPageSize + 1);
    // GoTo makes the wanted seed the last one on its page. If a page held 5 seeds, seed 7 would
    // need GoTo(3) and end up in cell 7 - 3 = 4, where item 4 stands as long as the row is at its
    // start.
    UIData().FirstCropPos = _cropItemList[std::max(i - _row.Page(), 0)]->IconPos();
    UIData().PlantGuideImgPath = item.IconPath();
    ProductionGuide::Queue(Reminder::kPlanting);
    return;
  }
}

}  // namespace Tessel
