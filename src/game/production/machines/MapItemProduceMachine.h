#pragma once

#include "game/production/recipes/ItemBatch.h"
#include "game/production/recipes/MapItemRecipeBuilding.h"

namespace Tessel {

class MapItemDataProduce;
class ProduceSoundTask;

// A machine that works through a queue of recipes, one a slot, and keeps the products until they are gathered. It
// borrows workers while it produces. Free slots and workers are for its panel to check.
class MapItemProduceMachine : public MapItemRecipeBuilding {
 public:
  static constexpr int kRecipesPerPage = 5;

  explicit MapItemProduceMachine(int id);

  bool IsProducing() const { return State() == MapItemState::ProduceMachine_Product; }
  // The caller has taken the materials, and recorded them with AddUseItem.
  void AddRecipe(int rpID);
  // Ends the running recipe. The caller has charged for it.
  void SpeedUp();
  int NeedWorkerCnt() const;

  // Slots. The first holds the running recipe.
  int MaxSlotCnt() const;
  int InitSlotCnt() const;
  int CurTotalSlotCnt() const;
  int ShowSlotCnt() const;
  int CurProduceCnt() const;
  int LeftSlot() const { return CurTotalSlotCnt() - CurProduceCnt(); }
  int LeftRecipeCnt() const;
  int GetCostByIndex(int index) const;
  Ref<RecipePlus> GetSlotRecipeByIndex(int index) const;
  void UnlockSlot();

  // Finished products, the oldest first.
  int ProductCnt() const;
  std::string GetProductIconByIndex(int index) const;
  // Collects the newest.
  void Gather();
  // Gives the recipe's products without a flight.
  void Gather(const Ref<RecipePlus>& rp) { Gather(rp, /*fly=*/false); }

  // For the panel.
  bool UIShow() const;
  int AllRecipeCnt() const;
  int MaxRecipePage() const { return std::max(AllRecipeCnt() - kRecipesPerPage, 1); }
  // The recipe that is being dragged over the machine.
  Ref<RecipePlus> PreviewRecipe() const { return _previewRecipe; }
  void SetPreviewRecipe(const Ref<RecipePlus>& recipe);
  // A speed-up has ended the recipe.
  bool DelayShowEndAnim() const { return _delayShowEndAnim; }
  void SetDelayShowEndAnim(bool delay) { _delayShowEndAnim = delay; }

  // Saving: at most once a second, and not before a second has passed since the last spend.
  void AddUseItem(int id, int cnt, const Ref<RecipePlus>& rp);
  void AddAddItem(int id, int cnt) { _batch.Add(id, cnt); }
  void TrySave();
  // Whatever waits, without delay.
  void SaveNow();

  void RefreshProductUI() { RefreshTip(SceneTipType::ProduceItem); }
  void RefreshSleepUI() { RefreshTip(SceneTipType::BuildingSleep); }
  // Follows the camera.
  void RefreshSound();

  void AfterImportData() override;
  void onFrameUpdate(int64_t currentTime, int delta) override;
  bool SetState(MapItemState state) override;
  void RefreshAnim() override;
  bool CheckTipShow(SceneTipType tipType) override;
  bool CanMove() const override { return !IsProducing() && MapItemRecipeBuilding::CanMove(); }
  std::string CannotMoveHintText() const override;
  void OnNewHandHide() override { RefreshTips(); }
  void OnEndRecipe() override;

 private:
  void OnInitData() override;
  Ref<IMapItemEvent> _initEvent() override;
  void OnDisPose() override;
  void OnFirstAddToScene() override;
  bool FogChangeNotify() const override { return true; }
  void OnFogStageChange(MSpriteState state) override;

  void Gather(const Ref<RecipePlus>& rp, bool fly);
  void HandToPanel();
  void KeepProduct();
  Ref<RecipePlus> TakeNextRecipe();
  void CatchUp();
  void RefreshWorkers();
  void RefreshTips();

  Ref<MapItemDataProduce> _produceData;
  ItemBatch _batch;
  // The recipe that the next save names.
  Ref<RecipePlus> _curRp;
  Ref<RecipePlus> _previewRecipe;
  bool _delayShowEndAnim = false;
  bool _hasBorrowedWorkers = false;
  Ref<ProduceSoundTask> _soundTask;
};

}  // namespace Tessel
