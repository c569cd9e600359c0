// The input handlers of fields, machines and poultry.
#pragma once

#include "game/mapitems/events/MapItemEventBuilding.h"

namespace Tessel {

enum class UIPanel;

// Offers the crops for an empty field, and otherwise shows the field's tip.
class MapItemEventPlant : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override;
  float FocusBottomMargin() const override;
};

// Gathers a finished product, or else opens the production panel.
class MapItemEventProduceMachine : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override;
};

// Opens a panel. An exchange machine's hint has then been seen.
class MapItemEventOpenUI : public MapItemEventBuilding {
 public:
  MapItemEventOpenUI(MapItemBase& item, UIPanel uiId, bool anim)
      : MapItemEventBuilding(item), _uiId(uiId), _anim(anim) {}

 private:
  void OnClick() override;

  UIPanel _uiId;
  bool _anim;
};

// Shows the tip for what the bird is doing.
class MapItemEventPoultry : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override;
};

// Shows the yard's details, unless eggs wait to be gathered.
class MapItemEventPoultryYard : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override;
};

}  // namespace Tessel
