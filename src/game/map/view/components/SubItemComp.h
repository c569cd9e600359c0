#pragma once

#include "game/map/view/components/BorrowedNode.h"
#include "game/map/view/components/IComp.h"

namespace Tessel {

class MapBuildingRender;
class MSpriteInfo;

// The base of the components that show small things on a building, under one of its marker nodes. They are rebuilt
// only when the sprite reports a change, and hidden with the full model.
class SubItemComp : public IComp {
 public:
  void Dispose() override;
  void UpdateDisplay() override;
  const Renderers& GetRenders() const override { return _items.List(); }

 protected:
  // False, and nothing will show, unless the sprite is a building.
  bool Bind(MapResRender& render, Node& marker, MBaseSpriteInfo* info);
  bool IsBound() const { return _render && _spriteInfo && _node.Get(); }

  virtual bool HasTemplates() const { return true; }
  virtual bool FollowsShownModel() const { return true; }
  virtual void RebuildItems() = 0;
  virtual void SetOrders(int buildingOrder) const = 0;

  // Puts the marker under the model shown, sorts the items and rebuilds them when the sprite reports a change.
  void ShowSubItem();
  void UpdateSort() const;
  void ClearSubItems();
  Handle<Node> AddItem(const Ref<Object>& source, int number, Vec2 place) const;

  Handle<MSpriteInfo> _spriteInfo;
  RendererSet _items;

 private:
  Handle<MapBuildingRender> _render;
  BorrowedNode _node;
};

}  // namespace Tessel
