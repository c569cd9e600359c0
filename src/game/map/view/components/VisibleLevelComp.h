#pragma once

#include "engine/scene/Component.h"
#include "game/map/view/components/IComp.h"

namespace Tessel {

// Marks a part of a model that only better devices show.
class VisibleNode : public Component {
 public:
  void SetLevel(int lv);
  void Describe(Fields& fields) override;

  int m_VisibleLevel = 0;  // The lowest quality level at which it shows.
};

// Switches the `VisibleNode`s that were active when the model loaded.
class VisibleLevelComp : public IComp {
 public:
  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override;
  void UpdateDisplay() override;

 private:
  std::vector<Handle<VisibleNode>> _allVisLvNodes;
};

}  // namespace Tessel
