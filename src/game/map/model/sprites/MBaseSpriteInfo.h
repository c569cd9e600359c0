#pragma once

#include <cstdint>
#include <string>

#include "game/Prelude.h"
#include "game/map/model/MDisplay.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class MBaseSpritePlugin;

// Anything that stands on the map, as renderers and behaviours see it. Offsets and local positions are in map pixels.
class MBaseSpriteInfo : public Object {
 public:
  virtual int SpriteId() const = 0;
  virtual MSpriteType SpriteType() const = 0;
  // The row id in the sheet of the sprite's type; for terrain, the map-object id.
  virtual int ResId() const = 0;
  // The object's variant; 1 is the mirrored form of a building.
  virtual int16_t PropertyIndex() const = 0;
  virtual void SetResAndIndex(int resId, int16_t index) = 0;
  virtual const std::string& Tag() const = 0;
  virtual bool CreateByStory() const = 0;
  virtual bool Is3DModel() const = 0;

  virtual int LayerIndex() const = 0;
  virtual int RowIndex() const = 0;
  virtual int ColIndex() const = 0;
  // Re-files the sprite and tells the game even when the cell is the same. It does not move the view.
  virtual void setGridPos(int rowIndex, int colIndex) = 0;
  virtual float OffsetX() const = 0;
  virtual float OffsetY() const = 0;
  virtual void setOffset(float offsetx, float offsety) = 0;
  virtual float LocalX() const = 0;
  virtual float LocalY() const = 0;
  virtual bool IsPosDirty() const = 0;
  virtual void SetIsPosDirty(bool dirty) = 0;
  virtual void updatePos() = 0;

  virtual float RotateAngle() const = 0;
  virtual void setRotateAngle(float rotagl) = 0;
  virtual bool RatateChanged() const = 0;
  // Whether the next rotation is applied at once instead of being turned to.
  virtual bool RotateIM() const = 0;
  virtual void SetRotateIM(bool immediate) = 0;

  virtual const DisplayLink& Display() const = 0;
  // What the fog lets through: one of the `kDisplay` levels.
  virtual int DisplayOrder() const = 0;
  virtual void SetDisplayOrder(int order) = 0;
  virtual bool IsSelect() const = 0;
  virtual bool ForceUpdate() const = 0;
  virtual void SetForceUpdate(bool force) = 0;
  // Off for sprites that walk, which their layer sorts by other rules.
  virtual bool StaticDisplay() const = 0;
  virtual void SetStaticDisplay(bool isStatic) = 0;
  virtual bool ColliderEnable() const = 0;
  virtual void SetColliderEnable(bool enable) = 0;
  // How strongly the sprite is lit at night.
  virtual float ColorFactor() const = 0;
  virtual void SetColorFactor(float factor) = 0;
  virtual void OnStateChange(MSpriteState state) = 0;

  virtual const std::string& BuildingStateString() const = 0;
  // A state without an animation is refused, unless it is forced or comes from the map file.
  virtual void SetBuildingState(const std::string& state, bool force) = 0;
  // In seconds; 0 for an unknown state.
  virtual float GetAniLength(const std::string& clipName) const = 0;
  // Makes a state known to every sprite of the same object.
  virtual void AddBuildingAniState(const std::string& state) = 0;

  virtual Ref<MBaseSpritePlugin> MainPlugin() const = 0;
  virtual void setMainPlugin(MBaseSpritePlugin* plugin) = 0;

  static constexpr int kDisplayHidden = 0;
  static constexpr int kDisplayHalf = 1;
  static constexpr int kDisplayFull = 2;
};

}  // namespace Tessel
