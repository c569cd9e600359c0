// The server's answer to "GetMapData": the durability left on resources, by sprite id.
#pragma once

#include <optional>
#include <string>

#include "game/Prelude.h"
#include "game/world/scene/MapItemResourceSaveData.h"

namespace Tessel {

// Throws for a text that is no JSON, and gives nothing for JSON of another shape.
std::optional<OrderedMap<int, MapItemResourceSaveData>> ReadDurabilities(const std::string& json);

}  // namespace Tessel
