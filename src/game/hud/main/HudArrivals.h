#pragma once

#include "game/hud/main/HudSection.h"

namespace Tessel {

// The HUD's side of every flight: it publishes where icons should fly to, and greets them when they arrive.
class HudArrivals : public HudSection {
 public:
  using HudSection::HudSection;

  void OnShow();
  void RefreshMainUIBtnPos();
  // After the bottom buttons have changed places. Their height may be that of a slide, so it stays as published.
  void RefreshMainUIBtnPosX();

 private:
  void OnInit() override;
  void AfterFlyMoney(int tag);
  void AfterFlyItem();
  void AfterFlyMarket();
  void AfterFlyDynamit();
  void AfterFlyCandy();
  void BeforeFlyFeeder(int feedId);
  void HideFeederTipLater();

  Handle<Image> _bagBtn;
  Handle<Image> _phyIcon;
  Handle<Node> _goldIcon;
  Handle<Node> _diamondIcon;
  Handle<Node> _expIcon;
  Handle<Node> _shopBtn;
  Handle<Node> _boomBtn;
  Handle<Node> _missionBtn;
  Handle<Node> _mapBtn;
  Handle<Node> _candyBtn;
  Handle<Node> _candyFlyTarget;
  Handle<Node> _animalHomeFlyTarget;

  Handle<Node> _animalHomeStorage;
  Handle<Image> _animalHomeIcon;
  Handle<Text> _animalHomeFeedDes;
  Handle<Text> _animalHomeFeedCount;
  int _animalHomeTimerId = 0;

  float _lastFlyItemSoundStamp = 0;  // Seconds of real time.
};

}  // namespace Tessel
