/*
 * Turns the JSON list in a folder into records of type, source and md5. The entries are the
 * children of the "Resources" attribute, kept in the order in which Children() yields them; a list
 * without that attribute gives an empty collection.
 */
#include "game/resources/lists/BundlesMap.h"

#include "engine/base/Files.h"
#include "game/framework/core/TesselConst.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"

namespace Tessel {

BundleInfoCollection BundlesMap::Read(const std::string& folder) {
  const std::string text = Files::Read(Path::Join(folder, TesselConst::RESOURCE_MAP)).value_or("");
  const Ref<JsonNode> resources = JsonParser(text).Decode()->GetAttribute("Resources");
  if (!resources) return {};

  BundleInfoCollection bundles;
  for (const Ref<JsonNode>& entry : resources->Children()) {
    bundles.push_back(
        {entry->GetAttributeInt("Type"), entry->GetAttributeString("Source"), entry->GetAttributeString("Md5")});
  }
  return bundles;
}

}  // namespace Tessel
