/*
 * Holds one JSON value whose type can change. The value setters go through ChangeType, which
 * clears the old contents when the type differs. Array elements and object members share _childs,
 * and names are looked up there by linear search. The typed attribute getters read through Member
 * and fall back to the default, while the attribute setters write through MemberToWrite, which
 * adds a missing member.
 */
#include "game/framework/json/JsonNode.h"

namespace Tessel {

std::string JsonNode::GetStringValue(std::string_view defaultValue) const {
  return _nodeType == JsonNodeType::StringValue ? _stringValue : std::string(defaultValue);
}

double JsonNode::GetNumberValue(double defaultValue) const {
  // Serves integers too, because SetLongValue also stores the value as a double.
  return IsNumeric() ? _doubleValue : defaultValue;
}

int64_t JsonNode::GetLongValue(int64_t defaultValue) const {
  // Integers are read from their own field, since a double is exact only up to 2^53:
  // 9007199254740993 would come back as 9007199254740992.
  if (_nodeType == JsonNodeType::IntegerValue) return _longValue;
  return _nodeType == JsonNodeType::NumberValue ? ToInt64(_doubleValue) : defaultValue;
}

int JsonNode::GetIntValue(int defaultValue) const {
  // Narrows without a range check: 4294967297 gives 1.
  return static_cast<int>(GetLongValue(defaultValue));
}

bool JsonNode::GetBoolValue(bool defaultValue) const {
  return _nodeType == JsonNodeType::BooleanValue ? _longValue == 1 : defaultValue;
}

void JsonNode::SetStringValue(std::string value) {
  ChangeType(JsonNodeType::StringValue);
  _stringValue = std::move(value);
}

void JsonNode::SetNumberValue(double value) {
  ChangeType(JsonNodeType::NumberValue);
  _doubleValue = value;
}

void JsonNode::SetLongValue(int64_t value) {
  ChangeType(JsonNodeType::IntegerValue);
  _longValue = value;
  _doubleValue = static_cast<double>(value);
}

void JsonNode::SetBoolValue(bool value) {
  ChangeType(JsonNodeType::BooleanValue);
  _longValue = value ? 1 : 0;
}

void JsonNode::SetNullValue() {
  ChangeType(JsonNodeType::NullValue);
}

int JsonNode::ArraySize() const {
  return _nodeType == JsonNodeType::ArrayValue ? static_cast<int>(_childs.size()) : 0;
}

Ref<JsonNode> JsonNode::GetArrayItem(int idx) const {
  // There is no type check, so GetAttributeAt can use this for members.
  if (idx < 0 || idx >= std::ssize(_childs)) return nullptr;
  return _childs[idx];
}

void JsonNode::SetArrayType() {
  ChangeType(JsonNodeType::ArrayValue);
}

void JsonNode::AddArrayItem(Ref<JsonNode> node) {
  if (!node) return;

  // A node of another type loses its contents here; an array keeps its elements.
  SetArrayType();
  _childs.push_back(std::move(node));
}

Ref<JsonNode> JsonNode::NewArrayItem() {
  AddArrayItem(MakeRef<JsonNode>());
  return _childs.back();
}

int JsonNode::AttributeCount() const {
  return _nodeType == JsonNodeType::Object ? static_cast<int>(_childs.size()) : 0;
}

Ref<JsonNode> JsonNode::GetAttributeAt(int idx) const {
  return _nodeType == JsonNodeType::Object ? GetArrayItem(idx) : nullptr;
}

Ref<JsonNode> JsonNode::FindChildNode(std::string_view name) const {
  // Unlike GetAttribute, this also finds named children of an array.
  return Find(name);
}

Ref<JsonNode> JsonNode::GetAttribute(std::string_view name) const {
  return Member(name);
}

Ref<JsonNode> JsonNode::GetAttribute(std::string_view name, bool forceCreate) {
  JsonNode* existing = Member(name);
  // An empty name gives null even with forceCreate, and the node keeps its type and contents.
  if (existing || !forceCreate || name.empty()) return existing;

  // Member finds nothing in a node of another type, so that node arrives here and its old value or
  // elements are dropped.
  ChangeType(JsonNodeType::Object);
  _childs.push_back(MakeRef<JsonNode>());
  _childs.back()->_name = name;
  return _childs.back();
}

std::string JsonNode::GetAttributeString(std::string_view name, std::string_view defaultValue) const {
  const JsonNode* member = Member(name);
  return member ? member->GetStringValue(defaultValue) : std::string(defaultValue);
}

double JsonNode::GetAttributeNumber(std::string_view name, double defaultValue) const {
  const JsonNode* member = Member(name);
  return member ? member->GetNumberValue(defaultValue) : defaultValue;
}

int JsonNode::GetAttributeInt(std::string_view name, int defaultValue) const {
  return static_cast<int>(GetAttributeLong(name, defaultValue));
}

int64_t JsonNode::GetAttributeLong(std::string_view name, int64_t defaultValue) const {
  const JsonNode* member = Member(name);
  return member ? member->GetLongValue(defaultValue) : defaultValue;
}

bool JsonNode::GetAttributeBool(std::string_view name, bool defaultValue) const {
  const JsonNode* member = Member(name);
  return member ? member->GetBoolValue(defaultValue) : defaultValue;
}

void JsonNode::SetAttributeString(std::string_view name, std::string value) {
  // The member is null when this node is not an object or the name is empty; the value is then
  // dropped silently.
  if (const auto member = MemberToWrite(name)) member->SetStringValue(std::move(value));
}

void JsonNode::SetAttributeNumber(std::string_view name, double value) {
  if (const auto member = MemberToWrite(name)) member->SetNumberValue(value);
}

void JsonNode::SetAttributeLong(std::string_view name, int64_t value) {
  if (const auto member = MemberToWrite(name)) member->SetLongValue(value);
}

void JsonNode::SetAttributeBool(std::string_view name, bool value) {
  if (const auto member = MemberToWrite(name)) member->SetBoolValue(value);
}

void JsonNode::SetObjectValue(Ref<JsonNode> node) {
  ChangeType(JsonNodeType::ObjectValue);
  _objectValue = std::move(node);
}

Ref<JsonNode> JsonNode::GetObjectValue(bool forceType) {
  // Only a node of another type gets a fresh target. One that is already an ObjectValue is
  // returned as it stands, even if its reference is null.
  if (forceType && _nodeType != JsonNodeType::ObjectValue) SetObjectValue(MakeRef<JsonNode>());
  return _objectValue;
}

void JsonNode::ReleaseData() {
  _childs.clear();
  _objectValue = nullptr;
  _stringValue.clear();
  _doubleValue = 0;
  _longValue = 0;
}

void JsonNode::Release() {
  // The type survives here as well, because ReleaseData does not reset it.
  _name.clear();
  ReleaseData();
}

void JsonNode::ChangeType(JsonNodeType type) {
  // This early return lets AddArrayItem and GetAttribute call in for each new child without losing
  // the earlier ones.
  if (_nodeType == type) return;

  ReleaseData();
  _nodeType = type;
}

bool JsonNode::IsNumeric() const {
  return _nodeType == JsonNodeType::IntegerValue || _nodeType == JsonNodeType::NumberValue;
}

JsonNode* JsonNode::Find(std::string_view name) const {
  // Array elements usually have empty names, so an empty search text must not match the first of
  // them.
  if (name.empty()) return nullptr;

  for (const auto& child : _childs) {
    if (child->_name == name) return child.Get();
  }
  return nullptr;
}

JsonNode* JsonNode::Member(std::string_view name) const {
  return _nodeType == JsonNodeType::Object ? Find(name) : nullptr;
}

Ref<JsonNode> JsonNode::MemberToWrite(std::string_view name) {
  // The type is checked first, because forceCreate would otherwise turn any other node into an
  // object and clear it.
  return _nodeType == JsonNodeType::Object ? GetAttribute(name, /*forceCreate=*/true) : nullptr;
}

}  // namespace Tessel
