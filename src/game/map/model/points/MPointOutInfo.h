#pragma once

#include <string>

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MDisplay.h"

namespace Tessel {

class MFuncPoint;
class MMapSprite;
class MSpriteInfo;

// A short-lived marker that draws the player's eye to a sprite, a function point or a position. Times are those of the
// game clock, in milliseconds; positions are in world units.
class MPointOutInfo : public Object {
 public:
  // With `ignoreTime` the marker outlasts `end` until it is asked to end for its target.
  void bindData(MSpriteInfo* sprite, PointType t, int64_t end, int64_t lightDelay, bool ignoreTime);
  void bindData(MFuncPoint* point, PointType t, int64_t end, int64_t lightDelay, bool ignoreTime);
  void bindData(Vec2 index, PointType t, int64_t end, int64_t lightDelay, bool ignoreTime);
  void bindDisplay(MDisplay* dis) { _display = dis; }
  void dispose();

  PointType Ptype() const { return _ptype; }
  Ref<MSpriteInfo> SpriteInfo() const { return _sprite; }
  bool IsSame(const MSpriteInfo* obj) const;
  int RowIndex() const { return _cell.Row; }
  int ColIndex() const { return _cell.Col; }
  const DisplayLink& Display() const { return _display; }
  // A bomb selection is fading out.
  bool DelayEnd() const { return _delayEnd; }
  std::string Name() const;
  Vec3 getDisplayPosition() const;

  // Whether it has ended, or ends by `time`: asked to end, or its time run out, whatever it lit after its delay.
  bool EndsBy(int64_t time) const { return _ptype == PointType::None || (!_ignoreTime && _endTime <= time); }

  // One step; true once the marker has ended.
  bool Tigger(int64_t currTime);
  // Ends a marker of that kind now.
  void ImEndTime(PointType type);
  // Ends a marker of that kind at its next step, if it points at `data` (a sprite or a function point) or at a place.
  void ImEndTime(PointType type, const Object* data);
  // Lights the sprite, for the kinds that do.
  void updateView();
  void DoComplete();

 private:
  void Start(PointType type, GridIndex cell, int64_t end, int64_t lightDelay, bool ignoreTime);
  void EndAt(int64_t time);
  void ApplyRulesOfKind();
  Handle<MMapSprite> ViewToLight() const;
  Vec2 Position() const;
  Vec2 PositionOverTarget() const;

  PointType _ptype = PointType::None;
  Ref<MSpriteInfo> _sprite;
  Ref<MFuncPoint> _point;
  Vec2 _index;
  GridIndex _cell;
  DisplayLink _display;
  Vec3 _lastV3;

  int64_t _endTime = 0;
  int64_t _lightDelayTime = 0;
  int64_t _currTime = 0;
  bool _delayDone = false;
  bool _ignoreTime = false;
  bool _delayEnd = false;
};

}  // namespace Tessel
