/*
 * Reads one bundle's entry from JSON into plain fields, including the keys of the bundles it
 * depends on.
 */
#include "game/resources/lists/BundleDetail.h"

#include "game/framework/json/JsonNode.h"

namespace Tessel {

BundleDetail BundleDetail::ParseJson(const JsonNode& data) {
  BundleDetail detail;
  detail.type = data.GetAttributeInt("t");
  detail.fileSize = data.GetAttributeInt("fs");
  detail.md5 = data.GetAttributeString("md");
  detail.path = data.GetAttributeString("p");
  detail.version = data.GetAttributeInt("v");
  detail.assetName = data.GetAttributeString("a");
  detail.varsRes = data.GetAttributeString("vr");
  // Without this attribute the list stays empty. Empty strings are left out, so each key in it has
  // some text.
  if (const Ref<JsonNode> depends = data.GetAttribute("d")) {
    for (const Ref<JsonNode>& element : depends->Children()) {
      if (std::string key = element->GetStringValue(); !key.empty()) detail.depends.push_back(std::move(key));
    }
  }
  return detail;
}

}  // namespace Tessel
