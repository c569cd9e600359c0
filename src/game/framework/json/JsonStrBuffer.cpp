/*
 * Collects the members of one object as text, with BeginMember writing the comma and the name
 * before each overload adds its value.
 */
#include "game/framework/json/JsonStrBuffer.h"

#include "game/framework/json/JsonText.h"

namespace Tessel {

void JsonStrBuffer::append(std::string_view name, std::string_view text) {
  BeginMember(name);
  AppendJsonString(_buffer, text);
}

void JsonStrBuffer::append(std::string_view name, int value) {
  BeginMember(name);
  _buffer += std::to_string(value);
}

void JsonStrBuffer::append(std::string_view name, float value) {
  BeginMember(name);
  AppendJsonFixed(_buffer, value, /*decimals=*/4);
}

void JsonStrBuffer::append(std::string_view name, bool value) {
  BeginMember(name);
  _buffer += value ? "true" : "false";
}

void JsonStrBuffer::BeginMember(std::string_view name) {
  // Text in the buffer means a member is already there: "a":1 is followed by ,"b":2.
  if (!_buffer.empty()) _buffer += ',';
  AppendJsonName(_buffer, name);
}

}  // namespace Tessel
