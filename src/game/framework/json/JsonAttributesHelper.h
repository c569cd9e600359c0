/*
 * Adapts a JsonNode to the IAttributes interface. BindJsonNode comes first; after that, reads and
 * writes go straight to that node, and binding another one redirects them.
 */
#pragma once

#include "game/framework/json/IAttributes.h"
#include "game/framework/json/JsonNode.h"

namespace Tessel {

// The members of one JSON node as IAttributes. Without a node, getters give their defaults and setters do nothing.
class JsonAttributesHelper : public IAttributes {
 public:
  // Binding a null node returns the helper to its unbound state.
  void BindJsonNode(Ref<JsonNode> node) { _refNode = std::move(node); }
  // Tells a missing name from a stored value that happens to equal the default, which the getters
  // cannot do. False without a node.
  bool ContainsAttribute(std::string_view name) const { return _refNode && _refNode->ContainsAttribute(name); }

  void SetAttributeString(std::string_view name, std::string value) override;
  std::string GetAttributeString(std::string_view name, std::string_view defaultValue) const override;
  void SetAttributeFloat(std::string_view name, float value) override;
  float GetAttributeFloat(std::string_view name, float defaultValue) const override;
  void SetAttributeInt(std::string_view name, int value) override;
  int GetAttributeInt(std::string_view name, int defaultValue) const override;
  void SetAttributeLong(std::string_view name, int64_t value) override;
  int64_t GetAttributeLong(std::string_view name, int64_t defaultValue) const override;
  void SetAttributeBool(std::string_view name, bool value) override;
  bool GetAttributeBool(std::string_view name, bool defaultValue) const override;

 private:
  Ref<JsonNode> _refNode;
};

}  // namespace Tessel
