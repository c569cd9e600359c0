/*
 * Builds sprite table entries from JSON and finds them by icon path.
 */
#include "game/resources/icons/GameSpriteData.h"

#include "engine/base/Files.h"
#include "game/framework/json/JsonNode.h"
#include "game/map/model/MapHelper.h"

namespace Tessel {

Ref<GameSpriteData> GameSpriteData::ParseJson(const JsonNode& data) {
  Ref<GameSpriteData> entry = MakeRef<GameSpriteData>();
  entry->fullPath = data.GetAttributeString("fp");
  entry->spriteName = data.GetAttributeString("s");
  entry->isAtlas = data.GetAttributeInt("a") == 1;
  return entry;
}

Ref<GameSpriteData> GameSpriteData::Find(std::string_view path) {
  // "UI/Common/Gold.png" is looked up as "ui/common/gold", so the table's keys must be lower case
  // and without extension.
  return ValueOr(MapHelper::AllSprites, ToLower(Path::WithoutExtension(path)));
}

}  // namespace Tessel
