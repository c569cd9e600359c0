#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A sound effect or a music track.
class Sound final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 22;
  int DataType() const override { return DATA_TYPE; }

  const std::string& getSoundPath() const { return _soundPath; }

  // 0: none.
  int getGroup() const { return _group; }

  // Where fades start, and the volume at the edge of hearing.
  float getMinVolume() const { return _minVolume; }

  float getMaxVolume() const { return _maxVolume; }
  float getInitPitch() const { return _initPitch; }

  // 1: loops.
  int getLoop() const { return _loop; }

  // For sounds at map points: 0 flat, 1 fully positional.
  int getSound3DPercent() const { return _sound3DPercent; }

  // The distance at which it has faded out.
  float getMaxRadius() const { return _maxRadius; }

  // The distance within which it has full volume.
  float getMinRadius() const { return _minRadius; }

  // 1: may be played.
  int getValid() const { return _valid; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("soundPath", _soundPath, Refers::Clip);
    column("group", _group);
    column("minVolume", _minVolume);
    column("maxVolume", _maxVolume);
    column("initPitch", _initPitch);
    column("loop", _loop);
    column("sound3DPercent", _sound3DPercent);
    column("maxRadius", _maxRadius);
    column("minRadius", _minRadius);
    column("valid", _valid);
  }

  std::string _soundPath;
  int _group = 0;
  float _minVolume = 0;
  float _maxVolume = 0;
  float _initPitch = 0;
  int _loop = 0;
  int _sound3DPercent = 0;
  float _maxRadius = 0;
  float _minRadius = 0;
  int _valid = 0;
};

}  // namespace Tessel
