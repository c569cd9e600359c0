#pragma once

#include <map>
#include <string>
#include <vector>

#include "packer/source/Problems.h"

namespace packer {

class MapObjects;
class Tables;

// The numbers are those of the map file.
enum class SpriteType { Terrain = 1, Resource = 2, Building = 3, Decoration = 5 };

// What a map may name. Each lookup fails at `where` when there is no such thing.
class MapPalette {
 public:
  MapPalette(const MapObjects& objects, const Tables& tables);

  int TerrainId(const std::string& name, const Location& where) const;
  void CheckObject(int id, const Location& where) const;
  void CheckSound(int id, const Location& where) const;

  // The map objects that can show a row of the type's sheet.
  const std::vector<int>& LooksOf(SpriteType type, int rowId, const Location& where) const;

 private:
  const MapObjects& _objects;
  const Tables& _tables;
  std::map<std::pair<SpriteType, int>, std::vector<int>> _looks;
};

}  // namespace packer
