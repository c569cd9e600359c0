#pragma once

#include <optional>
#include <vector>

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"

namespace Tessel {

class MPointOutInfo;
class MSpriteInfo;

// Keeps the hint's arrow on the way to a place or a thing under the fog while the player clears it: it stays lit on
// what waits to be cleared, and once that is cleared it moves on to what to clear next by itself, until the fog leaves
// the place. A hint asked for anew, or another map, ends the way.
class TrailArrow {
 public:
  // Points at what to clear next on the way to the first of the cells that lies under the fog, and follows the way
  // from there until the fog has left them all. Nothing when they lie in the open, or no clearing leads there. The
  // first arrow lights up after `lightDelay` milliseconds.
  void Follow(std::vector<GridIndex> cells, int lightDelay);
  void Drop();

 private:
  // A few times a second while the way is followed.
  void Look();
  void PointAt(MSpriteInfo& sprite, int delay);
  void PointAtTheNext();
  void BringIntoSight(const MSpriteInfo& sprite) const;
  std::optional<GridIndex> Goal() const;

  std::vector<GridIndex> _cells;
  int _sceneId = 0;
  Ref<MSpriteInfo> _marked;
  int _timerId = 0;
  // While the fog lifts from what was cleared.
  int _looksLeft = 0;
  // The arrow on what is marked: its time runs out from when it was asked for, not from when it lit up after a delay,
  // and a tap on the screen or a story ends it early.
  Ref<MPointOutInfo> _arrow;
  // Game time, in milliseconds, at which the camera is brought to the first arrow when it lies out of sight, as it
  // does when the camera has gone to show where the way ends: 0 once that is done.
  int64_t _bringIntoSightAt = 0;
};

}  // namespace Tessel
