#pragma once

#include "game/Prelude.h"
#include "game/map/view/celleffects/MEffectCell.h"

namespace Tessel {

class MTopEffect;

// Decides when and where the wisps of a top effect are born: at a steady rate, on a line across their direction.
class MCellEmitter {
 public:
  MCellEmitter(MTopEffect& effect, TopEffectType effecttype);

  void setCellAlpha(float minalpha, float maxalpha) { _alpha = {minalpha, maxalpha}; }
  // The direction of flight, in degrees.
  void setRotation(float rotation);
  void setEmitCountPerSecond(float count);
  void setEmitSpeed(float minspeed, float maxspeed) { _speed = {minspeed, maxspeed}; }
  void setFlyDistance(float distance) { _flyDistance = distance; }
  void setCellScale(float minscale, float maxscale) { _scale = {minscale, maxscale}; }
  void setCellColor(Color c) { _color = c; }
  // Half the length of the line.
  void setEmitterSize(float size) { _emitterSize = size; }
  void setEmitOffset(float ox, float oy) { _offset = {ox, oy}; }

  void beginEmit();
  void onFrame(int64_t time, int delta);
  void dispose();

 private:
  float PickPlaceOnLine();
  void Emit();

  Handle<MTopEffect> _effect;
  TopEffectType _effectType;
  float _emitterSize = 0;
  Vec2 _offset;
  Vec2 _speed;
  Vec2 _alpha{1, 1};
  Vec2 _scale{1, 1};
  Vec2 _direction;
  float _flyDistance = 0;
  Color _color;
  bool _emiting = false;
  bool _active = false;
  // Milliseconds; in single precision a short interval would stop counting after some hours.
  double _emitInterval = 1000;
  double _nextEmitStamp = 0;
  float _lastPd = 0;
};

}  // namespace Tessel
