#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/map/model/MDisplay.h"
#include "game/map/model/MMapConst.h"

namespace Tessel {

// A view that lives on a node of its own.
class DisplayComponent : public Component, public MDisplay {
 public:
  Handle<Node> DisplayObject() override { return &GetNode(); }

 protected:
  // Map pixels within the parent.
  void PlaceAt(float x, float y, float depth = 0) { GetNode().SetLocalPosition(Vec3(ToUnits({x, y}), depth)); }
  static Vec2 ToUnits(Vec2 mapPixels) { return mapPixels * MMapConst::VIEW_PIXEL_FACTOR; }
};

}  // namespace Tessel
