/*
 * Gives an item its id and root before its OnInit runs, and keeps the item factories in a
 * function-local static, so that registrations made during another file's static initialisation
 * find the map already built.
 */
#include "game/ui/BaseUIItem.h"

#include <map>

#include "game/ui/UIPanelPrefabConfig.h"

namespace Tessel {
namespace {

auto& Factories() {
  static std::map<UIItem, ComponentFactory> factories;
  return factories;
}

}  // namespace

void BaseUIItem::Init(const UIItemPrefabConfig& config) {
  _uiID = config.ItemId();
  SetRoot(GetNode(), config.Path());
  OnInit();
}

void BaseUIItem::Init(UIItem uiID) {
  _uiID = uiID;
  SetRoot(GetNode(), GetNode().FullPath());
  OnInit();
}

void ItemRegistry::Add(UIItem id, ComponentFactory factory) {
  Factories()[id] = factory;
}

ComponentFactory ItemRegistry::Find(UIItem id) {
  return ValueOr(Factories(), id);
}

}  // namespace Tessel
