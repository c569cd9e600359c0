/*
 * Picks the record class for a map sprite and fills in its starting durability from static data.
 * Resources share one plain record class, while buildings get one chosen by their function type.
 */
#include "game/mapitems/factories/MapItemDataFactory.h"

#include "game/map/model/MapTypes.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/data/MapItemDataBuilding.h"
#include "game/mapitems/data/MapItemDataExchange.h"
#include "game/mapitems/data/MapItemDataPoultryYard.h"
#include "game/mapitems/data/MapItemDataProduce.h"
#include "game/mapitems/data/MapItemDataRecipe.h"
#include "game/mapitems/data/MapItemDataShopMan.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/MapResource.h"

namespace Tessel {
namespace {

// Uses the same function type as MapBuildingFactory, but this list is separate: a kind registered
// there still gets the plain building record unless it has a case here. Several types may share a
// class, as Ship and GiftBuilding do.
Ref<MapItemDataBase> NewBuildingRecord(int id) {
  using enum MapBuildingType;
  switch (MapBuildingEx::GetRealFuncType(id)) {
    case NormalPlot:
    case AdvancedPlot: return MakeRef<MapItemDataPlant>(id);
    case Birds:
    case Livestock:
    case BeeHouse: return MakeRef<MapItemDataAnimal>(id);
    case CraftingGear: return MakeRef<MapItemDataProduce>(id);
    case InstantGear: return MakeRef<MapItemDataExchange>(id);
    case PoutryYard: return MakeRef<MapItemDataPoultryYard>(id);
    case FlowerShip: return MakeRef<MapItemDataFlowerShip>(id);
    case MapShopMan: return MakeRef<MapItemDataShopMan>(id);
    case Ship:
    case GiftBuilding: return MakeRef<MapItemDataRecipe>(id);
    case ClickGetReward: return MakeRef<MapItemDataClickGetReward>(id);
    case Build:
    case Apply:
    case Repair: return MakeRef<MapItemDataRepairBuilding>(id);
    default: return MakeRef<MapItemDataBuilding>(id);
  }
}

}  // namespace

Ref<MapItemDataBase> MapItemDataFactory::CreateMapItemData(MSpriteType sType, int id) {
  if (sType == MSpriteType::MapRes) {
    auto record = MakeRef<MapItemDataBase>(id);
    // A resource without a row still gets a record, only with no durability set here; a building
    // without one gets none.
    if (const auto row = StaticDataFactory::findMapResource(id)) record->SetDurability(row->getCost());
    return record;
  }

  const auto row = sType == MSpriteType::Building ? StaticDataFactory::findMapBuilding(id) : nullptr;
  // Covers both a missing row and any other sprite type. It must precede NewBuildingRecord, whose
  // default case would make a record regardless.
  if (!row) return nullptr;

  Ref<MapItemDataBase> record = NewBuildingRecord(id);
  record->SetDurability(row->getDurability());
  return record;
}

}  // namespace Tessel
