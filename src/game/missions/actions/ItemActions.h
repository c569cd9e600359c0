#pragma once

#include "game/missions/MissionActionBase.h"

namespace Tessel {

// Harvest the crop.
class MissionActionHarvest : public MissionActionBase {
 public:
  explicit MissionActionHarvest(Ref<MissionCondition> condition);

 private:
  void OnEvent() override;
};

// Gain the item from any source. A mission item counts even if it was found earlier.
class MissionActionCollect : public MissionActionBase {
 public:
  explicit MissionActionCollect(Ref<MissionCondition> condition);
  void CheckAreadyComplete() override;
  std::string Icon() const override;

 private:
  void OnEvent() override;
};

// Take the product from a machine.
class MissionActionMake : public MissionActionBase {
 public:
  explicit MissionActionMake(Ref<MissionCondition> condition);
  std::string Icon() const override;

 private:
  void OnEvent() override;
};

// Take the item from an exchange machine.
class MissionActionTurn : public MissionActionBase {
 public:
  explicit MissionActionTurn(Ref<MissionCondition> condition);
  std::string Icon() const override;

 private:
  void OnEvent() override;
};

// Set off the HUD's bomb.
class MissionActionUseTool : public MissionActionBase {
 public:
  explicit MissionActionUseTool(Ref<MissionCondition> condition);
  bool TryFind(bool findInFog) override;

 private:
  void OnEvent() override;
};

// Hold the item; the claim takes it. The count is the bag's, so the condition can open again.
class MissionActionConsume : public MissionActionBase {
 public:
  explicit MissionActionConsume(Ref<MissionCondition> condition);

  int CurCnt() const override;
  std::string Icon() const override;
  std::string Name() const override;
  std::string Desc() const override;
  Ref<SuperItem> Material() const override { return _material; }
  bool CanBuy() const override;
  int DiamondPrice() const override;
  int CanBuyLackNeedDiamond() const override;

 private:
  Ref<SuperItem> _material;
};

}  // namespace Tessel
