#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace Tessel {

// How a kind of map object occupies the logic grid.
class WalkableSt {
 public:
  // A footprint of one cell that occupies nothing.
  static const WalkableSt EMPTY;

  uint8_t terrainType = 0;
  bool isBlock = false;      // Occupies its cells.
  bool isBarrier = false;    // Creatures avoid it.
  bool isStatic = false;     // Never moves, and holds the fog back.
  bool isGround = false;     // Lies flat on the ground.
  bool isExpansion = false;  // Keeps a margin around its footprint.
  bool isPrey = false;       // A hunting building, which blocks everything within `radius`.
  bool isEffectByPrey = false;
  uint8_t radius = 0;
  bool isHide = false;
  std::string Name;  // The path of the object's template.
  bool is3DModel = false;

  // The footprint in logic cells: X counts rows and Y columns.
  uint8_t SizeX() const { return _sizeX; }
  uint8_t SizeY() const { return _sizeY; }
  uint8_t HalfSizeX() const { return _halfSizeX; }
  uint8_t HalfSizeY() const { return _halfSizeY; }
  void SetSizeX(int size) { Store(size, _sizeX, _halfSizeX); }
  void SetSizeY(int size) { Store(size, _sizeY, _halfSizeY); }

  uint8_t VisibleLimit() const { return _visibleLimit; }
  void SetVisibleLimit(uint8_t limit) { _visibleLimit = limit; }

 private:
  static void Store(int value, uint8_t& size, uint8_t& halfSize) {
    size = static_cast<uint8_t>(std::max(value, 1));
    halfSize = static_cast<uint8_t>((size + 1) / 2);
  }

  uint8_t _sizeX = 0;
  uint8_t _sizeY = 0;
  uint8_t _halfSizeX = 0;
  uint8_t _halfSizeY = 0;
  uint8_t _visibleLimit = 0;
};

inline const WalkableSt WalkableSt::EMPTY = [] {
  WalkableSt empty;
  empty._sizeX = 1;
  empty._sizeY = 1;
  return empty;
}();

}  // namespace Tessel
