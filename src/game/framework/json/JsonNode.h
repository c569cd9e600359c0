#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

enum class JsonNodeType {
  None = -1,  // No value yet; also what "{}" parses to.
  StringValue = 0,
  IntegerValue = 1,
  NumberValue = 2,
  BooleanValue = 3,
  ArrayValue = 4,
  ObjectValue = 5,  // Refers to one other node; the parser never makes it.
  NullValue = 6,
  Object = 7,
};

// One value of a JSON tree. Getters never fail: a missing member or a value of another type gives the default.
// Integers and real numbers convert into each other; texts and booleans convert into nothing.
class JsonNode : public Object {
 public:
  // The member name within the parent object; empty for the root and for array elements.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  JsonNodeType NodeType() const { return _nodeType; }

  std::string GetStringValue(std::string_view defaultValue = {}) const;
  double GetNumberValue(double defaultValue = 0) const;
  int64_t GetLongValue(int64_t defaultValue = 0) const;
  int GetIntValue(int defaultValue = 0) const;
  bool GetBoolValue(bool defaultValue = false) const;

  void SetStringValue(std::string value);
  void SetNumberValue(double value);
  void SetIntValue(int value) { SetLongValue(value); }
  void SetLongValue(int64_t value);
  void SetBoolValue(bool value);
  void SetNullValue();

  // The elements of an array or the members of an object, in order.
  const std::vector<Ref<JsonNode>>& Children() const { return _childs; }

  // 0 for anything but an array.
  int ArraySize() const;
  // The child at that position, also of an object; null when out of range.
  Ref<JsonNode> GetArrayItem(int idx) const;
  void SetArrayType();
  void AddArrayItem(Ref<JsonNode> node);
  Ref<JsonNode> NewArrayItem();

  // 0 for anything but an object.
  int AttributeCount() const;
  Ref<JsonNode> GetAttributeAt(int idx) const;
  Ref<JsonNode> FindChildNode(std::string_view name) const;
  bool ContainsAttribute(std::string_view name) const { return Find(name) != nullptr; }
  Ref<JsonNode> GetAttribute(std::string_view name) const;
  // With forceCreate a missing member is added, and a node of another type becomes an object first.
  Ref<JsonNode> GetAttribute(std::string_view name, bool forceCreate);
  Ref<JsonNode> operator[](std::string_view name) const { return GetAttribute(name); }

  std::string GetAttributeString(std::string_view name, std::string_view defaultValue = {}) const;
  double GetAttributeNumber(std::string_view name, double defaultValue = 0) const;
  int GetAttributeInt(std::string_view name, int defaultValue = 0) const;
  int64_t GetAttributeLong(std::string_view name, int64_t defaultValue = 0) const;
  bool GetAttributeBool(std::string_view name, bool defaultValue = false) const;

  // These do nothing unless the node is an object already.
  void SetAttributeString(std::string_view name, std::string value);
  void SetAttributeNumber(std::string_view name, double value);
  void SetAttributeInt(std::string_view name, int value) { SetAttributeLong(name, value); }
  void SetAttributeLong(std::string_view name, int64_t value);
  void SetAttributeBool(std::string_view name, bool value);

  void SetObjectValue(Ref<JsonNode> node);
  Ref<JsonNode> GetObjectValue() const { return _objectValue; }
  Ref<JsonNode> GetObjectValue(bool forceType);

  // Drops the value and the children but keeps the type.
  void ReleaseData();
  void Release();

 private:
  void ChangeType(JsonNodeType type);
  bool IsNumeric() const;
  JsonNode* Find(std::string_view name) const;
  JsonNode* Member(std::string_view name) const;
  Ref<JsonNode> MemberToWrite(std::string_view name);

  std::string _name;
  JsonNodeType _nodeType = JsonNodeType::None;
  std::string _stringValue;
  double _doubleValue = 0;
  int64_t _longValue = 0;
  Ref<JsonNode> _objectValue;
  std::vector<Ref<JsonNode>> _childs;
};

}  // namespace Tessel
