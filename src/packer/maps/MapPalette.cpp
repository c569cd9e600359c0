/*
 * Resolves what a map refers to, from terrain names to object ids, sounds and table rows, and
 * fails at the caller's location when it is missing. The looks of table rows are gathered once in
 * the constructor. Objects and tables are kept by reference, so both must outlive the palette.
 */
#include "packer/maps/MapPalette.h"

#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/MapDecorate.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/staticdata/rows/Sound.h"
#include "packer/maps/MapObjects.h"
#include "packer/tables/Tables.h"

namespace packer {
namespace {

std::string_view SheetOf(SpriteType type) {
  if (type == SpriteType::Resource) return "MapResource";
  return type == SpriteType::Building ? "MapBuilding" : "MapDecorate";
}

}  // namespace

MapPalette::MapPalette(const MapObjects& objects, const Tables& tables) : _objects(objects), _tables(tables) {
  for (const auto& row : tables.Rows<Tessel::MapResource>()) {
    _looks[{SpriteType::Resource, row->getId()}] = {row->getBaseID(), row->getHalfID()};
  }
  for (const auto& row : tables.Rows<Tessel::MapDecorate>()) {
    _looks[{SpriteType::Decoration, row->getId()}] = {row->getBaseID(), row->getHalfID()};
  }
  for (const auto& row : tables.Rows<Tessel::MapBuilding>()) {
    std::vector<int>& looks = _looks[{SpriteType::Building, row->getId()}];
    looks = row->getBaseID();
    looks.insert(looks.end(), row->getHalfID().begin(), row->getHalfID().end());
  }
  // A zero stands for no look: base 7 with half 0 leaves just 7. A row with nothing but zeros
  // keeps an empty list, so LooksOf finds it and its callers must expect that.
  for (auto& [row, looks] : _looks) std::erase(looks, 0);
}

int MapPalette::TerrainId(const std::string& name, const Location& where) const {
  const MapObject* terrain = _objects.FindTerrain(name);
  if (!terrain) where.Fail("there is no terrain \"{}\"", name);
  return terrain->id;
}

void MapPalette::CheckObject(int id, const Location& where) const {
  if (!_objects.Find(id)) where.Fail("there is no map object {}", id);
}

void MapPalette::CheckSound(int id, const Location& where) const {
  if (!_tables.Has(Tessel::Sound::DATA_TYPE, id)) where.Fail("there is no Sound row {}", id);
}

// The reference points into the table built by the constructor and lasts as long as the palette.
const std::vector<int>& MapPalette::LooksOf(SpriteType type, int rowId, const Location& where) const {
  const auto found = _looks.find({type, rowId});
  if (found == _looks.end()) where.Fail("there is no {} row {}", SheetOf(type), rowId);
  return found->second;
}

}  // namespace packer
