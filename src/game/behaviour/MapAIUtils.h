#pragma once

#include "game/Prelude.h"
#include "game/behaviour/pathfinding/PathPos.h"

namespace Tessel {

// The eight facings, named for where a step leads on screen.
enum class MapAIDirection { None, Down, RightDown, Right, LeftDown, RightUp, Left, LeftUp, Up };

// Facings and angles on the isometric map. Angles are in degrees.
class MapAIUtils {
 public:
  // In [0, 360).
  static float niceAngle(float angle);
  // The shortest turn, in [-180, 180].
  static float niceDeltaAngle(float srcagl, float tgtagl);

  // None unless the rows or the columns differ by exactly one.
  static MapAIDirection getNeighborDirection(int srcrow, int srccol, int tgrow, int tgcol);
  // Along the axis with the greater distance.
  static MapAIDirection getFarAwayDirection(int srcrow, int srccol, int tgrow, int tgcol);
  // Of a move in pixels, with y upwards.
  static MapAIDirection getDirection(float deltax, float deltay);
  // One cell that way: x columns and y rows.
  static Vec2Int StepOf(MapAIDirection dir);

  // How far a 3D figure is turned.
  static float CompatibleUpDownAngle(MapAIDirection dir);
  // The vertical, and the horizontal, part of a facing.
  static MapAIDirection CompatibleUpDownDirection(MapAIDirection dir);
  static MapAIDirection CompatibleLeftRightDirection(MapAIDirection dir);
};

}  // namespace Tessel
