#pragma once

#include "game/behaviour/core/AbstractAI.h"

namespace Tessel {

class MBaseSpriteInfo;
class MGridInfo;
class MMapInfo;

// An AI that moves a sprite record over a map's logic grid, and so is its own entity and environment.
class SpriteAI : public AbstractAI, public IAIEntity, public IAIEnvironment {
 public:
  int EntityId() const override;
  int RowIndex() const override;
  int ColIndex() const override;
  void setGridPos(int row, int col) override;
  float OffsetX() const override;
  float OffsetY() const override;
  void setOffset(float x, float y) override;
  float RotateAngle() const override;
  void setRotateAngle(float angle) override;
  void updatePos() override;
  void changeState(const std::string& name) override;
  float GetAniLength(const std::string& name) const override;
  void teleport(int row, int col) override;

  uint8_t getTerrainTag(int row, int col) const override;
  bool isAccessible(int row, int col, bool ignoreTerrain) const override;
  int LogicCellWidth() const override;
  int LogicCellHeight() const override;
  bool getNearestGrid(int row, int col, float offsetx, float offsety, GridIndex& cell, Vec2& offset) const override;
  bool FindNearbyCell(int srcrow, int srccol, uint8_t terraintype, int mindist, int maxdist, int& row,
                      int& col) const override;

  Ref<MGridInfo> getLogicGrid() const;

 protected:
  SpriteAI(MBaseSpriteInfo& sprite, MMapInfo& map, const MAIOption& option, Ref<AbstractAbility> mobility = nullptr,
           Ref<ActionAbility> actions = nullptr);

  // The preset that people, companions and ambient creatures start from.
  static MAIOption StrollerOption(float speed);

  Handle<MBaseSpriteInfo> _sprite;
  Handle<MMapInfo> _map;
  bool _snapsToPixels = false;
  // Keeps off every object, even those that can be walked over.
  bool _isAnimal = false;
};

}  // namespace Tessel
