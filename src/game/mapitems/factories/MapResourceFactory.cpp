/*
 * Looks up a resource's row, then makes the item with the maker registered for the row's type, or
 * as a plain resource.
 */
#include "game/mapitems/factories/MapResourceFactory.h"

#include "game/inventory/gathering/MapItemResource.h"
#include "game/staticdata/MapResourceType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapResource.h"

namespace Tessel {
namespace {

// Created on first use, so registration from static objects works in any initialisation order.
std::map<MapResourceType, MapResourceFactory::Maker>& Makers() {
  static std::map<MapResourceType, MapResourceFactory::Maker> makers;
  return makers;
}

}  // namespace

Ref<MapItemResource> MapResourceFactory::GetMapResource(int id) {
  const auto row = StaticDataFactory::findMapResource(id);
  if (!row) return nullptr;

  const Maker make = ValueOr(Makers(), static_cast<MapResourceType>(row->getType()));
  return make ? make(id) : MakeRef<MapItemResource>(id);
}

void MapResourceFactory::Add(MapResourceType type, Maker maker) {
  // The latest registration for a type wins.
  Makers()[type] = maker;
}

}  // namespace Tessel
