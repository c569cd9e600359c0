#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

class JsonNode;

// The length in seconds of each animation state of an object. All sprites of that object share one.
class AnimationLengths : public Object {
 public:
  OrderedMap<std::string, float> seconds;
};

// One animation state of a map object.
class AniData : public Object {
 public:
  // Null for a JSON null.
  static Ref<AniData> ParseJson(const JsonNode& data);

  // Where the next play of this state starts, as a share of its length, so that neighbours do not move in step.
  float GetNextPlayRate();

  std::string name;
  int offsetX = 0;
  bool isMirror = false;
  float time = 0;

 private:
  float _currPlayRate = 0;
};

// What a kind of map object looks like: its template, footprint, picture and animations.
class MapObjectProperty : public Object {
 public:
  static Ref<MapObjectProperty> ParseJson(const JsonNode& data);

  // Whether `spriteName` lists the frames of an animated tile.
  bool IsAnimation() const;
  // Empty when the object has no animations.
  Ref<AnimationLengths> GetAniDict();
  Ref<AniData> GetAniState(std::string_view aName) const;
  int GetAniOffsetX(std::string_view aName) const;
  std::string ToString() const;

  int VisibleLimit = 0;
  int terrainType = 0;
  int id = 0;
  int group = 0;
  std::string res_path;
  int size_x = 0;  // Rows.
  int size_y = 0;  // Columns.
  std::string spriteName;
  std::vector<Ref<AniData>> aniData;
  uint8_t is3D = 0;

 private:
  Ref<AnimationLengths> _aniDict;
};

}  // namespace Tessel
