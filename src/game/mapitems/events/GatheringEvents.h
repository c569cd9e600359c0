// The input handlers of what the player gathers, and of the workers' houses.
#pragma once

#include "game/mapitems/MapItemState.h"
#include "game/mapitems/events/MapItemEventBuilding.h"

namespace Tessel {

class MapItemNormalResource;

// The first click selects a resource and up to two of its neighbours; the second gathers it.
class MapItemEventNormalResource : public MapItemBaseEvent {
 public:
  using MapItemBaseEvent::MapItemBaseEvent;

 private:
  bool CanTouch() const override { return false; }
  void OnSelect() override;
  void OnClick() override;
  bool OnLongClick() override;

  void SelectGroup();
  void DeselectGroup();
  void TakeOverSelection();
  bool WasPressedThroughHiddenObject() const;
  std::vector<Ref<MapItemNormalResource>> Neighbours(bool (*isWanted)(MapItemState)) const;
};

// The first click arms the bomb; the second sets it off.
class MapItemEventResBomb : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override;
};

// Shows the house's tip.
class MapItemEventWorkerHouse : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override;
};

}  // namespace Tessel
