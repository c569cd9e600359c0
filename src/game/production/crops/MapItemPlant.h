#pragma once

#include "game/production/recipes/MapItemRecipeBuilding.h"

namespace Tessel {

class Crop;
class MapItemDataPlant;

// A field. Its crop grows from seed to ripe in three stages, each shown by a map object of its own.
class MapItemPlant : public MapItemRecipeBuilding {
 public:
  static constexpr int kCropsPerPage = 5;

  using MapItemRecipeBuilding::MapItemRecipeBuilding;

  // The field that the crop scan has just passed over, if it is in the state that the stroke works on.
  static Ref<MapItemPlant> Scanned();

  bool IsGrowing() const { return State() >= MapItemState::Plant_Seed && State() <= MapItemState::Plant_Grow; }
  bool IsRipe() const { return State() == MapItemState::Plant_Ripe; }

  // For an empty field. False, with the offer to buy gold, when the seed costs too much.
  bool TrySeed(const Ref<RecipePlus>& rp);
  // Harvests a ripe field.
  void Gain();
  // Ripens it at once. The caller pays and saves.
  void SpeedUp();
  // Ends the stage if the crop should be ripe by now.
  void CheckCurState();

  // The map object that shows the crop; 0 for none.
  int CurCropID() const;
  // The second of server time at which the crop is ripe.
  int64_t EndStamp() const;
  void ResetEndStamp(int64_t stamp);
  int MaxRecipePage() const { return std::max(ViewRecipeCnt() - kCropsPerPage, 1); }

  void RefreshDetailUI() { RefreshTip(SceneTipType::FieldDetail); }
  void RefreshCropGainUI() { RefreshTip(SceneTipType::CropGain); }

  void AfterImportData() override;
  bool SetState(MapItemState state) override;
  Vec3 TopPos() const override;
  bool CheckTipShow(SceneTipType tipType) override;
  int TimeStages() const override { return 3; }
  // Until it is ripe, and never negative.
  int LeftTime() const override;
  bool ProduceBeginLog() const override { return State() == MapItemState::Plant_Seed; }
  void EndRecipe() override;
  void OnStartRecipe() override;
  void OnEndRecipe() override;

 private:
  void OnInitData() override;
  Ref<IMapItemEvent> _initEvent() override;
  void OnBindMsInfo() override;
  void OnSceneInit() override;

  void SetCurCrop(int cropId);
  void AdvanceState(int64_t stages);
  void CatchUp();
  void ShowCrop() const;

  Ref<MapItemDataPlant> _plantData;
  Ref<Crop> _curCrop;
};

}  // namespace Tessel
