/*
 * Describes a body on the ground plane through two interfaces, one for place and turn and one that
 * adds extent, and offers a plain struct that copies their values. The copy is independent:
 * changing it does not touch the geometry, and later changes to the geometry show up only after
 * another loadData.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "game/Prelude.h"

namespace Tessel {

// Something placed and turned on the ground plane.
class IPhys2D {
 public:
  virtual ~IPhys2D() = default;

  virtual float posX() const = 0;
  virtual float posY() const = 0;
  virtual void SetPosition(float posx, float posy) = 0;
  virtual float Rotation() const = 0;
  virtual void SetRotation(float rotation) = 0;
};

// One that also has an extent.
class IPhysGeom : public IPhys2D {
 public:
  virtual std::string Signature() const = 0;
  virtual float ScaleX() const = 0;
  virtual float ScaleY() const = 0;
  virtual void SetScale(float scalex, float scaley) = 0;
  virtual float Radius() const = 0;
  virtual float Scope() const = 0;
  virtual void SetScope(float radius, float scope) = 0;
};

// A geometry's values at one moment.
struct PhysGeoInfo {
  // Everything returns to its default of 0, the scale included, so it is not a neutral scale of 1.
  void Reset() { *this = {}; }
  void SetPosition(float posx, float posy) { std::tie(PosX, PosY) = std::pair(posx, posy); }
  void SetScope(float radius, float scope) { std::tie(Radius, Scope) = std::pair(radius, scope); }
  void SetScale(float scalex, float scaley) { std::tie(ScaleX, ScaleY) = std::pair(scalex, scaley); }
  // The values are matched to the fields by position alone. Since all are floats, reordering the
  // fields without changing this list would still compile and mix them up.
  void loadData(const IPhysGeom& geom) {
    *this = {geom.posX(), geom.posY(), geom.Rotation(), geom.Radius(), geom.Scope(), geom.ScaleX(), geom.ScaleY()};
  }
  // Built from Radius and Scope only, so moving, turning or scaling leaves it unchanged. Radius
  // 0.5 with Scope 2 gives "0.5000-2.0000", and differences beyond the fourth decimal can
  // disappear.
  std::string Signature() const { return Format("{0:f4}-{1:f4}", Radius, Scope); }

  float PosX = 0;
  float PosY = 0;
  float Rotation = 0;
  float Radius = 0;
  float Scope = 0;
  float ScaleX = 0;
  float ScaleY = 0;
};

}  // namespace Tessel
