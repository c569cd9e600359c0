#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "packer/maps/MapPalette.h"
#include "packer/source/XmlSource.h"

namespace packer {

// Sprite ids give this many numbers to a row, and stay below the ids of what the player builds.
constexpr int kMapSideLimit = 500;
constexpr int kMaxLayers = 20;

// One layer of a map while its cells are being filled.
class MapLayer {
 public:
  MapLayer(const Element& layer, int position, int mapRows, int mapColumns, const MapPalette& palette);

  int Id() const { return _id; }
  bool HoldsObjects() const;

  // A later key for the same character replaces the earlier one.
  void AddKey(const Element& key);
  void Paint(const Element& grid, bool skipUnknownCharacters);
  void Place(const Element& place);

  // The layer's part of the map file. Adds the map objects whose templates it needs.
  std::string ToJson(std::set<int>& objectIds) const;

 private:
  // What a key or a place puts on a cell.
  struct Brush {
    Location where;
    SpriteType type = SpriteType::Terrain;
    std::vector<int> choices;
    std::string edge;
    std::string extraMembers;
    bool hidden = false;
    bool isPlace = false;
  };

  Brush ReadBrush(const Element& element) const;
  void Stamp(const Brush& brush, int row, int column, int step, const Location& where);
  bool Contains(int row, int column) const { return row >= 0 && row < _rows && column >= 0 && column < _columns; }
  const Brush* BrushAt(int row, int column) const;
  int Choose(const Brush& brush, int row, int column) const;
  std::string CellJson(const Brush& brush, int row, int column, int resourceId) const;

  const MapPalette& _palette;
  int _id;
  int _type;
  int _material;
  int _scale;
  int _rows = 0;
  int _columns = 0;
  std::string _name;
  std::vector<int> _offset;

  std::deque<Brush> _brushes;
  std::map<char32_t, const Brush*> _keys;
  const Brush* _fill = nullptr;
  std::vector<const Brush*> _cells;
};

// The text as a JSON string.
std::string Quoted(const std::string& text);

}  // namespace packer
