#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ScrollCell.h"
#include "game/ui/UIIds.h"
#include "game/ui/UIView.h"

namespace Tessel {

class UIItemPrefabConfig;

// The base of every reusable piece of UI: a list cell, a flying icon, a tip over the map. `UICollection::GetItem` adds
// it to a new instance of the item's template. It may also be the cell of a recycling list.
class BaseUIItem : public Component, public UIView, public ScrollCell {
 public:
  // Runs OnInit.
  void Init(const UIItemPrefabConfig& config);
  // For an item that is part of another template: added to one of its nodes, or named in it as a component.
  void Init(UIItem uiID = UIItem::None);

  UIItem UIID() const { return _uiID; }
  void SetActive(bool active) const { GetNode().SetActive(active); }

 protected:
  virtual void OnInit() {}

 private:
  UIItem _uiID = UIItem::None;
};

// The classes of the declared items.
class ItemRegistry {
 public:
  static void Add(UIItem id, ComponentFactory factory);
  // Null for an item that no class has taken.
  static ComponentFactory Find(UIItem id);
};

// Names the class of a declared item. In the item's source file:
//
//   const ItemRegistration<BagItemLogic> kRegistration(UIItem::BagItem);
template <class T>
struct ItemRegistration {
  explicit ItemRegistration(UIItem id) { ItemRegistry::Add(id, &MakeComponent<T>); }
};

}  // namespace Tessel
