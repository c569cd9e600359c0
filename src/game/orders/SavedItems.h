// Lists of items as the blocks of the board and of the ship hold them.
#pragma once

#include "game/Prelude.h"

namespace Tessel {

class JsonExporter;
class JsonNode;
class SuperItem;

void ExportItems(JsonExporter& json, const std::vector<Ref<SuperItem>>& items);
std::vector<Ref<SuperItem>> ImportItems(const JsonNode& array);

}  // namespace Tessel
