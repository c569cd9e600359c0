#pragma once

// What a creature's AI knows of its creature and of the map.

#include <string>
#include <string_view>

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

enum class AIMissionEvent { None, Starting, Pause, Resume, ForceStop, ForceClear, Completed };

// What a creature's animation shows.
enum class MapAIState { None, Idle, Moving, Eating, Flying, Gliding, Swaying };

// Distances are in cells and durations in milliseconds.
struct MAIOption {
  void copyFrom(const MAIOption& other) { *this = other; }

  float Speed = 0.1f;         // Map pixels a millisecond.
  float RotateSpeed = 0.04f;  // Degrees a millisecond.
  int MoveMinDistance = 2;
  int MoveMaxDistance = 6;
  int MovingScope = 24;  // Farther from home than this, a stroll leads back.
  int IdleMinDuration = 5000;
  int IdleMaxDuration = 10000;
  int EatingDuration = 800;
  bool SimplifyAni = false;
};

// The creature. Offsets are map pixels from the anchor of its cell.
class IAIEntity {
 public:
  virtual int EntityId() const = 0;
  virtual int RowIndex() const = 0;
  virtual int ColIndex() const = 0;
  virtual void setGridPos(int row, int col) = 0;
  virtual float OffsetX() const = 0;
  virtual float OffsetY() const = 0;
  virtual void setOffset(float x, float y) = 0;
  virtual float RotateAngle() const = 0;
  virtual void setRotateAngle(float angle) = 0;
  virtual void updatePos() = 0;
  virtual void changeState(const std::string& name) = 0;
  // May stop the AI's missions.
  virtual void onMovingNotify(bool /*moved*/) {}
  virtual int getAttribute(std::string_view /*name*/) const { return 0; }
  // 0 for a clip that the creature lacks.
  virtual float GetAniLength(const std::string& name) const = 0;
  virtual void tweenEffect(EffectType /*type*/, float /*time*/, float /*rate*/, int /*loop*/, float /*start*/) {}
  virtual void autoAlpha() {}
  virtual void teleport(int row, int col) = 0;

 protected:
  ~IAIEntity() = default;
};

class IAIEnvironment {
 public:
  virtual uint8_t getTerrainTag(int row, int col) const = 0;
  virtual bool isAccessible(int row, int col, bool ignoreTerrain) const = 0;
  virtual int LogicCellWidth() const = 0;
  virtual int LogicCellHeight() const = 0;
  virtual bool getNearestGrid(int row, int col, float offsetx, float offsety, GridIndex& cell, Vec2& offset) const = 0;
  // Without a free cell it gives the source cell, and false.
  virtual bool FindNearbyCell(int srcrow, int srccol, uint8_t terraintype, int mindist, int maxdist, int& row,
                              int& col) const = 0;

 protected:
  ~IAIEnvironment() = default;
};

}  // namespace Tessel
