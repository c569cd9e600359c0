#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/WalkableSt.h"

namespace engine {
class Sprite;
}

namespace Tessel {

class AnimationLengths;
class MBaseSpriteInfo;
class MGridBlock;
class MSpriteInfo;

// The only road from the map to the rest of the game: what the map asks, and what it reports. The bodies here are the
// answers for as long as the game has bound none of its own.
class IExtendDataHelper : public Object {
 public:
  virtual WalkableSt getWalkableByIdType(int /*resId*/, MSpriteType /*type*/, int16_t /*index*/) {
    return WalkableSt::EMPTY;
  }
  virtual Ref<AnimationLengths> GetObjectAni(int /*resId*/, MSpriteType /*type*/) { return nullptr; }
  virtual Ref<Sprite> GetSprite(const std::string& /*name*/) { return nullptr; }
  // The frames of an animated tile.
  virtual std::vector<Ref<Sprite>> GetSprites(const std::string& /*key*/) { return {}; }
  virtual bool GetStoryIsPlaying() { return false; }
  virtual int GetMapResType(int /*resId*/) { return 0; }
  virtual bool CheckChestByType(int /*type*/) { return false; }
  virtual int GetPathLimitLength() { return MMapConst::PATH_DIST_LIMIT; }
  // Whether a creature's state faces sideways (`isR`), or else up or down.
  virtual bool EditingCheckDir(const std::string& /*state*/, bool /*isR*/) { return false; }
  virtual std::string BStateInt2String(int /*state*/) { return {}; }
  virtual float GetDir2Angle(int /*dir*/) { return 0; }

  virtual void OnSetResClick(MSpriteInfo* /*info*/) {}
  // A building was dropped at its new place.
  virtual void PlaceBuilding(int /*spriteId*/) {}
  virtual void OnSpriteAddToLayer(MSpriteInfo* /*info*/) {}
  // The objects of a logic block changed.
  virtual void OnSpriteRemoveFormLayer(MGridBlock& /*block*/) {}
  virtual void OnMoveObjectGrid(MBaseSpriteInfo& /*spInfo*/, int /*oldRow*/, int /*oldCol*/) {}
  virtual void DispatchPointOutStart(PointType /*ty*/, int64_t /*delay*/) {}
  virtual void TraceStoryIns(int /*insType*/, int /*state*/, const std::string& /*reason*/) {}
};

}  // namespace Tessel
