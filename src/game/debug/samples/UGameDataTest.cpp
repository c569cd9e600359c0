/*
 * Decodes a fixed text at start, logs two scalars and the length of an array, then builds an
 * object with the same names and values through the exporter and logs that too. The second half
 * uses only what the first half has read.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/log/Debug.h"

namespace Tessel {
namespace {

// OnStart looks these three keys up by name, so a change here needs one there.
constexpr char kSample[] = R"({"name": "Wren", "level": 3, "bag": [5, 8]})";

// Reads a sample with the framework's JSON reader, writes it again, and puts both results in the error log.
class UGameDataTest : public Component {
  void OnStart() override {
    const Ref<JsonNode> sample = JsonParser(kSample).Decode();
    const std::string name = sample->GetAttributeString("name");
    const int level = sample->GetAttributeInt("level");
    const Ref<JsonNode> bag = sample->GetAttribute("bag");
    Debug::LogError(name, level, bag->ArraySize());

    const auto json = JsonExporter::NewExporter();
    json->BeginObject();
    json->ExportPrty("name", name);
    json->ExportPrty("level", level);
    // The name goes out alone because its value is an array, written piece by piece below.
    json->ExportPrtyName("bag");
    json->BeginArray();
    for (const Ref<JsonNode>& count : bag->Children()) json->ExportIntBlock(count->GetIntValue());
    json->EndArray();
    json->EndObject();
    Debug::LogError(JsonExporter::PickUpAndReclaim(json));
  }
};

const ComponentType<UGameDataTest> kType("UGameDataTest");

}  // namespace
}  // namespace Tessel
