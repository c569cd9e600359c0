// Reading and writing the lists inside save records.
#pragma once

#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"

namespace Tessel {

// Nothing when the member is absent or is no array.
inline std::vector<Ref<JsonNode>> ElementsOf(const JsonNode& node, std::string_view key) {
  const Ref<JsonNode> array = node.GetAttribute(key);
  return array && array->ArraySize() > 0 ? array->Children() : std::vector<Ref<JsonNode>>();
}

// An array with an object for each entry, whose members `exportEntry` writes.
template <class List, class ExportEntry>
void ExportObjects(JsonExporter& writer, std::string_view key, const List& list, ExportEntry exportEntry) {
  writer.ExportPrtyName(key);
  writer.BeginArray();
  for (const auto& entry : list) {
    writer.BeginObject();
    exportEntry(entry);
    writer.EndObject();
  }
  writer.EndArray();
}

}  // namespace Tessel
