#pragma once

#include "game/production/tips/ProductionTipItem.h"

namespace Tessel {

// The tips of the poultry yard and its birds. Each stays unbound for a binder of another class.

class MapItemPoultryYard;

// Over an empty yard: what its birds are doing.
class PoultryYardDetailPanelLogic : public ProductionTipItem {
 public:
  void RefreshUI(ISceneTipBinder& binder) override;

 private:
  void OnInit() override;
  void OnUpdate() override;
  // Without `iconX` it says that there are no birds.
  void Arrange(std::optional<float> iconX, float lineY, float nameY) const;

  Handle<RectTransform> _lineTran;
  Handle<RectTransform> _iconImg;
  Handle<Text> _nameLbl;
  Handle<Text> _descLbl;
  Handle<Node> _noLbl;
  Ref<MapItemPoultryYard> _mpy;
};

// Over a yard with eggs. A tap gathers them all.
class PoultryYardGainPanelLogic : public ProductionTipItem {
 public:
  void RefreshUI(ISceneTipBinder& binder) override;

 private:
  void OnInit() override;
  void OnGetButtonClick() const;

  Handle<RectTransform> _iconImg;
  Handle<Node> _descLbl;
  Ref<MapItemPoultryYard> _mpy;
};

// Over a bird that cannot lay. Its button leads to the yard, or to the market for one.
class PoultryYardFullPanelLogic : public ProductionTipItem {
 public:
  void RefreshUI(ISceneTipBinder& binder) override;

 private:
  void OnInit() override;
  static void OnQueClick();

  Handle<Text> _nameLbl;
};

}  // namespace Tessel
