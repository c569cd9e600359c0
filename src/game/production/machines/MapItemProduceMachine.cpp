/*
 * Runs a building's recipe queue from the first order to the gathered product. _produceData holds
 * the queue, the finished products and the number of bought slots, while the base class supplies
 * the running recipe, the state and the end stamp. AddRecipe starts or queues a recipe,
 * OnEndRecipe delivers it and moves the queue on, and CatchUp does the same for time that passed
 * before the data was imported. Items spent and gained collect in _batch until TrySave finds a
 * save due. OnInitData has to run before anything that touches the queue.
 */
#include "game/production/machines/MapItemProduceMachine.h"

#include <algorithm>

#include "game/framework/core/SimpleTaskManager.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/inventory/workers/WorkerModule.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/data/MapItemDataProduce.h"
#include "game/mapitems/events/ProductionEvents.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/production/ProductionUtils.h"
#include "game/production/machines/ProduceProductItemLogic.h"
#include "game/production/machines/ProduceSoundTask.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/ui/UICollection.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemProduceMachine> kKind{MapBuildingType::CraftingGear};

constexpr int kLeastShownSlots = 4;
constexpr int kDefaultSlotCost = 10;
constexpr int kBusyText = 1304;

}  // namespace

MapItemProduceMachine::MapItemProduceMachine(int id)
    : MapItemRecipeBuilding(id), _soundTask(MakeRef<ProduceSoundTask>(*this)) {
  TesselGame::TaskManager().AddDataTask(_soundTask);
  _frameActive = true;
}

void MapItemProduceMachine::AddRecipe(int rpID) {
  const Ref<RecipePlus> recipe = RecipeEx::GetRecipeByID(rpID);
  if (!recipe) return;

  // A busy machine only queues the recipe. An idle one starts it before SetState, so listeners to
  // the state change already find a running recipe. Free slots are not checked here.
  if (IsProducing()) {
    _produceData->AddRecipe(rpID);
  } else {
    StartRecipe(rpID);
    SetState(MapItemState::ProduceMachine_Product);
    RefreshSleepUI();
  }

  UIData().ProduceID = recipe->ProductID();
  ProductionUtils::Broadcast(GameEvents::EVENT_MACHINE_ADD_RECIPE);
  TrySave();
}

void MapItemProduceMachine::SpeedUp() {
  // The task is stopped first so that it cannot end the same recipe again. The flag goes up before
  // OnEndRecipe because that broadcasts the end animation, whose listeners can ask
  // DelayShowEndAnim.
  StopTask();
  _delayShowEndAnim = true;
  OnEndRecipe();
  TraceSpeedUp();
}

// The queue moves on before anything is saved: a save that held the product and its recipe would give it twice.
void MapItemProduceMachine::OnEndRecipe() {
  // Kept aside because starting the next recipe replaces _curRecipePlus, while the watched product
  // is gathered after that. UIShow is likewise asked once, so both halves take the same branch
  // even if a broadcast changes the panel.
  const Ref<RecipePlus> finished = _curRecipePlus;
  const bool isWatched = UIShow();
  if (isWatched) {
    HandToPanel();
  } else {
    KeepProduct();
  }

  if (const Ref<RecipePlus> next = TakeNextRecipe()) {
    StartRecipe(next->ID());
  } else {
    SetCurRecipe(0);
    SetState(MapItemState::Idle);
    RefreshSleepUI();
  }

  if (isWatched) Gather(finished);
  ProductionUtils::Broadcast(GameEvents::EVENT_MACHINE_END_RECIPE);
}

void MapItemProduceMachine::HandToPanel() {
  if (const Ref<SuperItem> product = _curRecipePlus->GetProduct(0)) UIData().ProduceFlyTarget = product->FlyTargetPos();
  ProductionUtils::Broadcast(GameEvents::EVENT_MACHINE_SHOW_END_ANIM);
}

void MapItemProduceMachine::KeepProduct() {
  // What is stored is the recipe's id, not an item; Gather and the product icon look the recipe up
  // again from it.
  _produceData->AddProduce(_produceData->CurRecipeID());
  RefreshProductUI();
  GameManager::PlaySoundByEnum(SoundID::Produce_get);

  if (ProductionGuide::IsAt(ProductionGuide::kProduce)) {
    NewHandManager::SetNewHandState(ProductionGuide::kProduce, true);
    NewHandManager::CloseNewHand();
  }
}

Ref<RecipePlus> MapItemProduceMachine::TakeNextRecipe() {
  // Ends because each GetNextRecipeID takes an id off the queue. If the queue holds 7 and 9 and 7
  // is unknown, 7 is logged and dropped and 9 is returned; an empty queue gives null.
  while (LeftRecipeCnt() > 0) {
    const int id = _produceData->GetNextRecipeID();
    if (Ref<RecipePlus> recipe = RecipeEx::GetRecipeByID(id)) return recipe;
    Debug::LogError(Format("Machine {0} skips the unknown recipe {1}", ID(), id));
  }
  return nullptr;
}

int MapItemProduceMachine::NeedWorkerCnt() const {
  return _mapBuildingData ? _mapBuildingData->getWorkerCnt() : 1;
}

int MapItemProduceMachine::MaxSlotCnt() const {
  return _mapBuildingData ? _mapBuildingData->getUnlockMesCount() : 0;
}

// Counts the slots that cost nothing from the front and stops at the first price. Costs of 0, 0,
// 10, 20 give 2, and a zero after the 10 would not count. The limit is tested first, so no cost is
// read past the last slot.
int MapItemProduceMachine::InitSlotCnt() const {
  int count = 0;
  while (count < MaxSlotCnt() && GetCostByIndex(count) == 0) ++count;
  return count;
}

int MapItemProduceMachine::CurTotalSlotCnt() const {
  return InitSlotCnt() + _produceData->UnlockSlotCnt();
}

int MapItemProduceMachine::ShowSlotCnt() const {
  // One locked slot is shown beyond the open ones to offer its price, with at least four in all
  // but never more than exist. Of 8 slots, 2 open ones show 4, 5 show 6, and 8 show 8.
  return std::min(MaxSlotCnt(), std::max(CurTotalSlotCnt() + 1, kLeastShownSlots));
}

int MapItemProduceMachine::CurProduceCnt() const {
  return _produceData->CurProduceCnt();
}

int MapItemProduceMachine::LeftRecipeCnt() const {
  return _produceData->LeftRecipeCnt();
}

int MapItemProduceMachine::GetCostByIndex(int index) const {
  return _mapBuildingData ? _mapBuildingData->getUnlockMes(index) : kDefaultSlotCost;
}

Ref<RecipePlus> MapItemProduceMachine::GetSlotRecipeByIndex(int index) const {
  // Slot 0 is the running recipe, which is not part of the waiting queue, so slot 3 reads queue
  // entry 2. An idle machine has null in slot 0.
  return index == 0 ? _curRecipePlus : RecipeEx::GetRecipeByID(_produceData->GetRecipeByIndex(index - 1));
}

void MapItemProduceMachine::UnlockSlot() {
  _produceData->UnlockSlot();
}

int MapItemProduceMachine::ProductCnt() const {
  return _produceData->ProductCnt();
}

std::string MapItemProduceMachine::GetProductIconByIndex(int index) const {
  const Ref<RecipePlus> recipe = RecipeEx::GetRecipeByID(_produceData->GetProductByIndex(index));
  return recipe ? recipe->ProductIcon() : "";
}

void MapItemProduceMachine::Gather() {
  Gather(RecipeEx::GetRecipeByID(_produceData->Gather()), /*fly=*/true);
  RefreshTips();
}

void MapItemProduceMachine::Gather(const Ref<RecipePlus>& rp, bool fly) {
  if (!rp) {
    Debug::LogError("收获机器生产时出错！RecipePlus==NULL");
    return;
  }

  const Handle<ProduceProductItemLogic> tip = fly ? ProduceProductItemLogic::Of(*this) : nullptr;
  for (const Ref<SuperItem>& product : rp->AllProduct()) {
    if (tip) product->SetFlyStartPos(tip->FlyStartPos());
    product->LocalGet(Format("Produce;{0}", ID()), fly, ItemFlyType::Up);
    // The same id and count go into the batch, since that is what the next save passes on as
    // gained.
    AddAddItem(product->ID(), product->Cnt());
    if (product->RewardType() == MissionRewardType::Feeder) {
      ProductionUtils::Broadcast(GameEvents::EVENT_BEFORE_FLY_FEEDER, product->ID());
    }
  }

  TraceCollect(*rp);
  TrySave();
}

bool MapItemProduceMachine::UIShow() const {
  return UICollection::GetIns().IsUIShow(UIPanel::Produce) && UIData().CurClickBuildingInfo == this;
}

int MapItemProduceMachine::AllRecipeCnt() const {
  return RecipeEx::GetRecipeCntByFuncItemID(ID());
}

void MapItemProduceMachine::SetPreviewRecipe(const Ref<RecipePlus>& recipe) {
  if (_previewRecipe == recipe) return;

  _previewRecipe = recipe;
  ProductionUtils::Broadcast(GameEvents::EVENT_PRODUCE_MACHINE_PREVIEW_REFRESH, 0, this);
}

void MapItemProduceMachine::AddUseItem(int id, int cnt, const Ref<RecipePlus>& rp) {
  _batch.Use(id, cnt);
  // A null recipe leaves the earlier one in place, so the save names the last real recipe given.
  if (rp) _curRp = rp;
}

void MapItemProduceMachine::TrySave() {
  if (!_batch.IsDue()) return;

  // What is refused or added after this waits in the batch; onFrameUpdate tries again on later
  // frames.
  _batch.Postpone();
  SaveNow();
}

void MapItemProduceMachine::SaveNow() {
  if (_batch.IsEmpty()) return;

  // Batch and recipe are emptied as they are handed over, so the next save cannot report the same
  // items twice.
  MapItemHelper::SaveProduceMachine(this, std::exchange(_batch.used, {}), std::exchange(_batch.added, {}),
                                    std::exchange(_curRp, nullptr));
}

void MapItemProduceMachine::RefreshSound() {
  if (IsProducing()) _soundTask->RefreshVolumes();
}

void MapItemProduceMachine::RefreshAnim() {
  if (ModuleConst::Isloading || !_msInfo) return;

  if (State() == MapItemState::Idle) {
    if (_msInfo->GetAniLength(BuildingLook::kIdle) > 0) _msInfo->SetBuildingState(BuildingLook::kIdle, false);
    _soundTask->StopPlaySound();
  } else if (IsProducing() && _msInfo->GetAniLength(BuildingLook::kWork) > 0) {
    // Sound follows the work look: a building without that animation stays silent while it
    // produces.
    _msInfo->SetBuildingState(BuildingLook::kWork, false);
    _soundTask->StartPlaySound();
    RefreshSound();
  }
}

void MapItemProduceMachine::AfterImportData() {
  MapItemRecipeBuilding::AfterImportData();
  if (IsProducing()) CatchUp();
  RefreshTips();
  RefreshWorkers();
}

void MapItemProduceMachine::CatchUp() {
  // A producing state without a known recipe has nothing to finish, so the machine falls back to
  // idle.
  if (!_curRecipePlus) {
    SetState(MapItemState::Idle);
    return;
  }

  // Each recipe is timed from the end of the one before, not from now. With an end at 100, the
  // time at 250 and waiting recipes of 60 and 120, the ends are 100, 160 and 280: two products are
  // stored and the third recipe has 30 left. An end equal to the current time counts as finished.
  while (NextStamp() <= GameManager::ServerTime()) {
    _produceData->AddProduce(_curRecipePlus->ID());

    const Ref<RecipePlus> next = TakeNextRecipe();
    SetCurRecipe(next ? next->ID() : 0);
    if (!next) {
      SetState(MapItemState::Idle);
      return;
    }
    _produceData->SetNextStamp(NextStamp() + next->TotalTime());
  }
  RefreshTask();
}

// The workers' house may be loaded after the machine, so a loan that has failed is asked for again.
void MapItemProduceMachine::onFrameUpdate(int64_t /*currentTime*/, int /*delta*/) {
  RefreshWorkers();
  TrySave();
}

bool MapItemProduceMachine::SetState(MapItemState state) {
  if (!MapItemRecipeBuilding::SetState(state)) return false;

  RefreshWorkers();
  ProductionUtils::Broadcast(GameEvents::EVENT_PRODUCE_MACHINE_STATE_CHANGE, 0, this);
  return true;
}

void MapItemProduceMachine::RefreshWorkers() {
  // Equal flags mean the loan already fits the state. If 2 workers are needed and 1 is free,
  // nothing is borrowed, production goes on and the next frame asks again. The flag changes before
  // the module is called, so a nested call does not borrow or return twice.
  if (_hasBorrowedWorkers == IsProducing()) return;

  const auto workers = FindModule<WorkerModule>(GameModule::Worker);
  if (_hasBorrowedWorkers) {
    _hasBorrowedWorkers = false;
    workers->ReturnWorker(NeedWorkerCnt());
  } else if (workers->FreeWorkersCount() >= NeedWorkerCnt()) {
    _hasBorrowedWorkers = true;
    workers->BorrowWorker(NeedWorkerCnt());
  }
}

bool MapItemProduceMachine::CheckTipShow(SceneTipType tipType) {
  if (tipType == SceneTipType::ProduceItem) return ProductCnt() > 0;
  // Requires an empty store, so this tip and the product tip exclude each other.
  if (tipType == SceneTipType::BuildingSleep) return State() == MapItemState::Idle && ProductCnt() == 0 && CanOperate();
  return MapItemRecipeBuilding::CheckTipShow(tipType);
}

void MapItemProduceMachine::RefreshTips() {
  RefreshProductUI();
  RefreshSleepUI();
}

std::string MapItemProduceMachine::CannotMoveHintText() const {
  return IsProducing() ? Localization::Get(kBusyText) : MapItemRecipeBuilding::CannotMoveHintText();
}

void MapItemProduceMachine::OnInitData() {
  MapItemRecipeBuilding::OnInitData();
  _produceData = _data.As<MapItemDataProduce>();
}

Ref<IMapItemEvent> MapItemProduceMachine::_initEvent() {
  return MakeRef<MapItemEventProduceMachine>(*this);
}

void MapItemProduceMachine::OnDisPose() {
  // Sounds stop before the base class tears down the machine that the sound task refers to.
  _soundTask->StopAll();
  MapItemRecipeBuilding::OnDisPose();
}

void MapItemProduceMachine::OnFirstAddToScene() {
  MapItemRecipeBuilding::OnFirstAddToScene();
  RefreshTips();
}

void MapItemProduceMachine::OnFogStageChange(MSpriteState state) {
  MapItemRecipeBuilding::OnFogStageChange(state);
  RefreshTips();
}

}  // namespace Tessel
