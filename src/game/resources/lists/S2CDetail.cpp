/*
 * Decodes the server's JSON array into shared entries, one for each element, copying its short
 * keys into fields. ParseList reports a syntax error and a root that is not an array in the same
 * way, as nullopt.
 */
#include "game/resources/lists/S2CDetail.h"

#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"

namespace Tessel {
namespace {

Ref<S2CDetail> ParseEntry(const JsonNode& data) {
  Ref<S2CDetail> entry = MakeRef<S2CDetail>();
  entry->fs = data.GetAttributeInt("fs");
  entry->md5 = data.GetAttributeString("md5");
  entry->p = data.GetAttributeString("p");
  // The number is cast unchecked: a value outside the enum, such as 3, is kept, and IsMap() is
  // false for it.
  entry->t = static_cast<S2CDetail::Type>(data.GetAttributeInt("t"));
  entry->tag = data.GetAttributeString("tag");
  entry->v = data.GetAttributeInt("v");
  entry->akey = data.GetAttributeString("akey");
  return entry;
}

}  // namespace

std::optional<std::vector<Ref<S2CDetail>>> S2CDetail::ParseList(std::string_view json) {
  try {
    const Ref<JsonNode> root = JsonParser(json).Decode();
    // An empty array passes and gives an empty list, which callers can tell from nullopt.
    if (root->NodeType() != JsonNodeType::ArrayValue) return std::nullopt;

    std::vector<Ref<S2CDetail>> entries;
    for (const Ref<JsonNode>& element : root->Children()) entries.push_back(ParseEntry(*element));
    return entries;
  } catch (const JsonSyntaxError&) {
    return std::nullopt;
  }
}

}  // namespace Tessel
