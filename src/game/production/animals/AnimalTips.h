#pragma once

#include <array>

#include "game/production/tips/SpeedUpTipItem.h"

namespace Tessel {

// The four tips over a farm animal. Each stays unbound for a binder of another class.

class MapItemAnimal;

// It eats: the time left, its life and the speed-ups.
class AnimalDetailPanelLogic : public SpeedUpTipItem {
 public:
  void RefreshUI(ISceneTipBinder& binder) override;

 private:
  void OnInit() override;
  void OnUpdate() override;
  void OnManureSpeedClick() override;
  void OnDiamondSpeedClick() override;
  void SpeedUp(int costID, int costCnt) const;

  Handle<Text> _leftLbl;
  Ref<MapItemAnimal> _ma;
};

// It looks for a feeder.
class AnimalFindFeederPanelLogic : public ProductionTipItem {
 public:
  void RefreshUI(ISceneTipBinder& binder) override;

 private:
  void OnInit() override;

  Handle<Image> _iconImg;
};

// It starves. A tap leads to where its feed is made or, if the player has some, to its home.
class AnimalFoodLackItemLogic : public ProductionTipItem {
 public:
  void RefreshUI(ISceneTipBinder& binder) override;

 private:
  void OnInit() override;
  void OnBtnClick() const;

  Handle<Image> _icon;
  Ref<MapItemAnimal> _ma;
};

// It holds products. A tap gathers one.
class AnimalProductItemLogic : public ProductionTipItem {
 public:
  void RefreshUI(ISceneTipBinder& binder) override;
  void OnGatherClick() const;

 private:
  void OnInit() override;

  std::array<Handle<Image>, 3> _icons;
  Ref<MapItemAnimal> _mc;
};

}  // namespace Tessel
