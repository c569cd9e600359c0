/*
 * Reads the description of a map object from JSON and answers questions about its animation
 * states. `ParseJson` fills the fields, with defaults for absent ones, and the lookups then search
 * `aniData` by name.
 */
#include "game/map/model/sprites/MapObjectProperty.h"

#include "game/framework/json/JsonNode.h"
#include "game/map/model/file/JsonArrays.h"

namespace Tessel {

Ref<AniData> AniData::ParseJson(const JsonNode& data) {
  if (data.NodeType() == JsonNodeType::NullValue) return nullptr;

  auto state = MakeRef<AniData>();
  state->name = data.GetAttributeString("n", "");
  state->offsetX = data.GetAttributeInt("ox", 0);
  state->isMirror = data.GetAttributeInt("md", 0) == 1;
  state->time = static_cast<float>(data.GetAttributeNumber("t", 0));
  return state;
}

// Each call moves on by 0.07 and wraps to 0 once past 1. The first call gives 0.07, the fourteenth
// about 0.98, and the fifteenth would reach 1.05 and so gives 0.
float AniData::GetNextPlayRate() {
  constexpr float kStep = 0.07f;

  _currPlayRate += kStep;
  if (_currPlayRate > 1) _currPlayRate = 0;
  return _currPlayRate;
}

Ref<MapObjectProperty> MapObjectProperty::ParseJson(const JsonNode& data) {
  auto property = MakeRef<MapObjectProperty>();
  // The parser returns null for a JSON null, and the lookups below dereference every entry without
  // a check, so the nulls have to be dropped here.
  property->aniData = ReadJsonArray(data, "an", AniData::ParseJson);
  // A null element describes no state.
  std::erase_if(property->aniData, [](const Ref<AniData>& state) { return !state; });
  property->VisibleLimit = data.GetAttributeInt("v", 0);
  property->terrainType = data.GetAttributeInt("t", 0);
  property->id = data.GetAttributeInt("i", 0);
  property->group = data.GetAttributeInt("g", 0);
  property->res_path = data.GetAttributeString("p", "");
  property->size_x = data.GetAttributeInt("x", 0);
  property->size_y = data.GetAttributeInt("y", 0);
  property->spriteName = data.GetAttributeString("sn", "");
  property->is3D = static_cast<uint8_t>(data.GetAttributeInt("d", 0));
  return property;
}

bool MapObjectProperty::IsAnimation() const {
  return spriteName.find(',') != std::string::npos;
}

// Built on the first call and then shared, so later edits to `aniData` do not show up in it. If
// two states share a name the first one's time is kept, which matches the state that `GetAniState`
// finds.
Ref<AnimationLengths> MapObjectProperty::GetAniDict() {
  if (_aniDict || aniData.empty()) return _aniDict;

  _aniDict = MakeRef<AnimationLengths>();
  for (const auto& state : aniData) _aniDict->seconds.try_emplace(state->name, state->time);
  return _aniDict;
}

Ref<AniData> MapObjectProperty::GetAniState(std::string_view aName) const {
  for (const auto& state : aniData) {
    if (state->name == aName) return state;
  }
  return nullptr;
}

// An unknown state name gives 0, the same as a state without an offset.
int MapObjectProperty::GetAniOffsetX(std::string_view aName) const {
  const auto state = GetAniState(aName);
  return state ? state->offsetX : 0;
}

// Id 7, group 2, path "oak" and a size of 2 by 3 give "7|2|oak|2_3".
std::string MapObjectProperty::ToString() const {
  return Format("{0}|{1}|{2}|{3}_{4}", id, group, res_path, size_x, size_y);
}

}  // namespace Tessel
