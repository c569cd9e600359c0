#pragma once

#include "game/Prelude.h"
#include "game/map/view/sprites/RendererSet.h"

namespace Tessel {

class MapResRender;
class MBaseSpriteInfo;

// One concern of a loaded model, such as its animation state or its crops. Its renderer owns it.
class IComp : public Object {
 public:
  // `go` is the instance of the full model. Ends with a first update.
  virtual void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) = 0;
  // Called before the model goes back to the object cache.
  virtual void Dispose() {}
  virtual void UpdateDisplay() = 0;
  // Takes one of the colour codes of `MMapConst`, and a sorting layer or an empty text.
  virtual void ChangeState(int /*c*/, const std::string& /*layerName*/) {}
  // The renderers that the component has added to the model.
  virtual const Renderers& GetRenders() const { return kNoRenderers; }
};

}  // namespace Tessel
