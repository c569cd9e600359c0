/*
 * Turns the reply's JSON into records by sprite id, all or nothing: one member of the wrong form
 * discards the whole result.
 */
#include "game/world/scene/MapDataReply.h"

#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"

namespace Tessel {

std::optional<OrderedMap<int, MapItemResourceSaveData>> ReadDurabilities(const std::string& json) {
  const Ref<JsonNode> data = JsonParser(json).Decode();
  // None passes here like an object; without members it yields an empty map, not nullopt.
  if (data->NodeType() != JsonNodeType::Object && data->NodeType() != JsonNodeType::None) return std::nullopt;

  OrderedMap<int, MapItemResourceSaveData> records;
  for (const Ref<JsonNode>& member : data->Children()) {
    const std::optional<int> spriteId = TryParseInt(member->Name());
    const Ref<JsonNode> value = member->GetAttribute("Value");
    if (!spriteId || !value || value->NodeType() != JsonNodeType::IntegerValue) return std::nullopt;

    records[*spriteId] = {member->GetAttributeInt("SpriteID"), value->GetIntValue()};
  }
  return records;
}

}  // namespace Tessel
