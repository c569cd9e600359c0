#pragma once

#include "game/mapitems/data/MapItemDataRecipe.h"
#include "game/production/recipes/MapItemRecipeBuilding.h"

namespace Tessel {

class AbstractAI;

// The base of the farm animals. Each run eats a portion from a feeder, yields one product and uses one point of its
// life; a spent animal turns into a statue when its last product has been gathered.
class MapItemAnimal : public MapItemRecipeBuilding {
 public:
  explicit MapItemAnimal(int id);

  Ref<MapItemDataAnimal> AnimalData() const { return _animalData; }
  int ProductCnt() const { return _animalData->ProductCnt(); }
  int ProductMax() const { return _animalData->ProductMax(); }
  void AddProduct(int cnt);
  void SubProduct(int cnt);
  // The yield of one run.
  void AddProduct();

  // Starts a run without eating.
  void StartProduct();
  // Looks for a feeder in a moment, or now.
  void FindFeeder();
  void TryFindFeeder();
  // False when no feeder has a portion for it.
  bool ConsumeFeeder();
  virtual void WaitGather() { SetState(MapItemState::Animal_WaitGather); }
  // Gives one product, which flies from that point of the UI's world space.
  void Gather(Vec3 pos);
  // Ends the run. The caller pays.
  void SpeedUp();

  void OnDeath();
  // The MapResource row of its statue, and the statue's sprite once there is one.
  virtual int StatueID() const;
  int StatueUID() const { return _statueUID; }
  virtual int StatusEffectFactor() const { return 90; }
  virtual void ShowStatue();

  // Its creature behaviour.
  virtual bool HasAI() const { return true; }
  bool canEat() const { return State() == MapItemState::Animal_Product; }
  void StopAI();
  void ResumeAI();
  // Sets it down on that cell at once, as its behaviour does when it teleports.
  void Teleport(int row, int col);
  void checkHomeStatus();
  virtual void movingNotify(bool moved);
  void OnAITelport() override;

  void RefreshFoodLackUI() { RefreshTip(SceneTipType::FoodLack); }
  void RefreshFindFeederUI() { RefreshTip(SceneTipType::AnimalFindFeeder); }
  void RefreshDetailUI() { RefreshTip(SceneTipType::AnimalDetail); }
  virtual void OnProductCntChange() {}

  void AfterImportData() override;
  void onFrameUpdate(int64_t currentTime, int delta) override;
  bool SetState(MapItemState state) override;
  bool CheckTipShow(SceneTipType tipType) override;
  void prepareEditing() override { StopAI(); }
  void asyncEndEditing() override;
  void DropDown() override { PlayOwnSound(kPlacedSound); }
  void OnStartRecipe() override { SetState(MapItemState::Animal_Product); }
  void OnEndRecipe() override;

 protected:
  void OnInitData() override;
  void OnInit() override;
  void OnDisPose() override;
  void OnFirstAddToScene() override;
  void OnOtherBuildingPress(MapItemBase& other) override;
  bool FogChangeNotify() const override { return true; }
  void OnFogStageChange(MSpriteState state) override;

  Ref<MapItemDataAnimal> _animalData;

 private:
  // The last digits of its Sound rows.
  static constexpr int kPlacedSound = 1;
  static constexpr int kGatheredSound = 2;
  static constexpr int kFindFeedGap = 3000;

  void PlayOwnSound(int sound) const;
  void RefreshTips();
  bool IsOutOfReach() const;

  Ref<AbstractAI> _ai;
  // Milliseconds until the next search for a feeder, and until the next look for its home.
  int _findFeedTime = kFindFeedGap;
  int _homeUpdateStamp = 0;
  bool _firstAddToScene = false;
  int _statueUID = 0;
};

}  // namespace Tessel
