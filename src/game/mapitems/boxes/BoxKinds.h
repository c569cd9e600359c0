// The boxes that differ from the plain one.
#pragma once

#include "game/mapitems/boxes/MapItemBoxResource.h"

namespace Tessel {

// Its drop is scaled by one of the scene's drop factors.
class MapItemScaledBox : public MapItemBoxResource {
 public:
  // The factor is in thousandths. Something never becomes nothing.
  static int ScaleCount(int count, int factor);

 protected:
  using MapItemBoxResource::MapItemBoxResource;

  bool CalculateScaledDrop(int factorIndex, std::string_view warning);
};

class MapItemBoxRareResource : public MapItemScaledBox {
 public:
  explicit MapItemBoxRareResource(int id) : MapItemScaledBox(id) {}

  bool CalculateDrop() override;
};

class MapItemBoxCsResource : public MapItemScaledBox {
 public:
  explicit MapItemBoxCsResource(int id) : MapItemScaledBox(id) {}

  bool CalculateDrop() override;
};

// The n-th of its sub type to be opened in a scene holds the scene's n-th drop for that sub type.
class MapItemBoxSpResource : public MapItemBoxResource {
 public:
  using MapItemBoxResource::MapItemBoxResource;

  bool CalculateDrop() override;
  bool CheckBoxIndex() override;
};

// What a spent animal leaves. Once it has been selected, its tip stays.
class MapItemAnimalStatue : public MapItemBoxResource {
 public:
  using MapItemBoxResource::MapItemBoxResource;

  bool SetState(MapItemState state) override;
  bool CheckTipShow(SceneTipType tipType) override;

 private:
  bool _isActiving = false;
};

}  // namespace Tessel
