/*
 * Forwards each typed access to the bound JsonNode and handles the unbound case at every call.
 * Integers, longs, booleans and strings have matching methods on the node, while floats go through
 * its general number methods.
 */
#include "game/framework/json/JsonAttributesHelper.h"

namespace Tessel {

void JsonAttributesHelper::SetAttributeString(std::string_view name, std::string value) {
  if (_refNode) _refNode->SetAttributeString(name, std::move(value));
}

// The default is copied into a new string, so the result does not depend on the memory behind the
// view.
std::string JsonAttributesHelper::GetAttributeString(std::string_view name, std::string_view defaultValue) const {
  return _refNode ? _refNode->GetAttributeString(name, defaultValue) : std::string(defaultValue);
}

void JsonAttributesHelper::SetAttributeFloat(std::string_view name, float value) {
  if (_refNode) _refNode->SetAttributeNumber(name, value);
}

float JsonAttributesHelper::GetAttributeFloat(std::string_view name, float defaultValue) const {
  // The default is widened for the node's number method and the result narrowed back to float, so
  // a stored number with more digits loses precision here.
  return _refNode ? static_cast<float>(_refNode->GetAttributeNumber(name, defaultValue)) : defaultValue;
}

void JsonAttributesHelper::SetAttributeInt(std::string_view name, int value) {
  if (_refNode) _refNode->SetAttributeInt(name, value);
}

int JsonAttributesHelper::GetAttributeInt(std::string_view name, int defaultValue) const {
  return _refNode ? _refNode->GetAttributeInt(name, defaultValue) : defaultValue;
}

void JsonAttributesHelper::SetAttributeLong(std::string_view name, int64_t value) {
  if (_refNode) _refNode->SetAttributeLong(name, value);
}

int64_t JsonAttributesHelper::GetAttributeLong(std::string_view name, int64_t defaultValue) const {
  return _refNode ? _refNode->GetAttributeLong(name, defaultValue) : defaultValue;
}

void JsonAttributesHelper::SetAttributeBool(std::string_view name, bool value) {
  if (_refNode) _refNode->SetAttributeBool(name, value);
}

bool JsonAttributesHelper::GetAttributeBool(std::string_view name, bool defaultValue) const {
  return _refNode ? _refNode->GetAttributeBool(name, defaultValue) : defaultValue;
}

}  // namespace Tessel
