#pragma once

#include "game/missions/MissionActionBase.h"

namespace Tessel {

// Finish a repair that gives the building.
class MissionActionRepair : public MissionActionBase {
 public:
  explicit MissionActionRepair(Ref<MissionCondition> condition);
  void CheckAreadyComplete() override;
  std::string Icon() const override;
  bool TryFind(bool findInFog) override;

 private:
  void OnEvent() override;
};

// Buy the building in the market.
class MissionActionBuy : public MissionActionBase {
 public:
  explicit MissionActionBuy(Ref<MissionCondition> condition);
  std::string Icon() const override;

 private:
  void OnEvent() override;
};

// Have so many of the building in the scene, whenever they were bought.
class MissionActionOwnBuilding : public MissionActionBuy {
 public:
  using MissionActionBuy::MissionActionBuy;
  void CheckAreadyComplete() override;

 private:
  void OnEvent() override;
};

// Sow the crop.
class MissionActionPlant : public MissionActionBase {
 public:
  explicit MissionActionPlant(Ref<MissionCondition> condition);
  bool TryFind(bool findInFog) override;

 private:
  void OnEvent() override;
};

// Queue the product in a machine.
class MissionActionProduce : public MissionActionBase {
 public:
  explicit MissionActionProduce(Ref<MissionCondition> condition);
  std::string Icon() const override;

 private:
  void OnEvent() override;
};

// Deliver any order.
class MissionActionTradeOrder : public MissionActionBase {
 public:
  explicit MissionActionTradeOrder(Ref<MissionCondition> condition);

 private:
  void OnEvent() override { AddCnt(); }
};

// Exchange a collection.
class MissionActionExchange : public MissionActionBase {
 public:
  explicit MissionActionExchange(Ref<MissionCondition> condition);
  void CheckAreadyComplete() override;
  bool TryFind(bool findInFog) override;

 private:
  void OnEvent() override;
};

}  // namespace Tessel
