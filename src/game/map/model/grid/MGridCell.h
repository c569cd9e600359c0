#pragma once

#include <cstdint>

#include "game/Prelude.h"
#include "game/map/model/grid/MarkCount.h"

namespace Tessel {

// One cell of the logic grid: its terrain, whether it can be reached, and the marks of the objects that stand on it.
class MGridCell : public Object {
 public:
  static Ref<MGridCell> applyCell();
  static void reclaimCell(MGridCell* cell);

  void reset() { _state = {}; }
  void resetAccessible() { _state.accessTag = 0; }

  // 0 is free and reachable, 1 obstructed within a reachable block; 2 to 4 are the state of a fogged block.
  uint8_t AccessTag() const { return _state.accessTag; }
  void SetAccessTag(uint8_t tag) { _state.accessTag = tag; }
  uint8_t LocalTerrainTag() const { return _state.terrainTag; }
  void setTerrainTag(uint8_t terraintag) { _state.terrainTag = terraintag; }
  // The navigation tag, which equals the terrain tag exactly when the cell can be walked.
  int PassTag() const { return AccessTag() * 256 + LocalTerrainTag(); }

  // Objects anchored on the cell.
  int ObjectTag() const { return _state.anchored.Value(); }
  void appendObjectTag() { _state.anchored.Add(); }
  void removeObjectTag() { _state.anchored.Remove(); }

  // Objects whose footprint covers the cell; nothing can be placed while it is above 0. The entrance counts as one.
  int LocalPassStamp() const { return _state.covering.Value() + (_state.isEntrance ? 1 : 0); }
  void appendObjectStamp() { _state.covering.Add(); }
  void removeObjectStamp() { _state.covering.Remove(); }
  void MarkEntrance() { _state.isEntrance = true; }

  // Objects that block the cell, and the static ones among them.
  int LocalPassTag() const { return _state.blocking.Value(); }
  int LocalStaticPassTag() const { return _state.staticBlocking.Value(); }
  void appendPassTag(uint8_t passtag, bool isstatictag);
  void removePassTag(uint8_t passtag, bool isstatictag);

  // Covering objects that do not lie flat, which a walk avoids when it can.
  int NavCostTag() const { return _state.costly.Value(); }
  void appendNavCostTag() { _state.costly.Add(); }
  void removeNavCostTag() { _state.costly.Remove(); }

  // Hunting buildings whose radius covers the cell.
  int LocalBeBlockStamp() const { return _state.hunted.Value(); }
  void appendBeBlock() { _state.hunted.Add(); }
  void removeBeBlock() { _state.hunted.Remove(); }

  // Marked for the statistics overlay.
  bool isStatis() const { return _state.isStatis; }
  void SetIsStatis(bool marked) { _state.isStatis = marked; }

 private:
  struct State {
    MarkCount anchored;
    MarkCount covering;
    MarkCount blocking;
    MarkCount staticBlocking;
    MarkCount costly;
    MarkCount hunted;
    uint8_t terrainTag = 0;
    uint8_t accessTag = 0;
    bool isEntrance = false;
    bool isStatis = false;
  };

  State _state;
};

}  // namespace Tessel
