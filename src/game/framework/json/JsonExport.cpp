/*
 * Turns a node tree into JSON text by recursion and, separately, re-indents JSON text. ExportJson
 * passes the root to AppendValue, which picks the spelling by node type; for arrays and objects it
 * calls AppendChildren, which calls AppendValue again for each child, all appending to one string.
 * PrettyPrint knows nothing of nodes: it makes one pass over the characters and does not check
 * that brackets match.
 */
#include "game/framework/json/JsonExport.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonText.h"

namespace Tessel {
namespace {

constexpr int kIndentWidth = 3;

void AppendValue(std::string& json, const JsonNode& node);

void AppendChildren(std::string& json, const JsonNode& parent) {
  const char* separator = "";
  for (const auto& child : parent.Children()) {
    // Yields "" before the first child and "," before each later one, so there is no trailing
    // comma.
    json += std::exchange(separator, ",");
    if (parent.NodeType() == JsonNodeType::Object) AppendJsonName(json, child->Name());
    AppendValue(json, *child);
  }
}

// Keeps a point or an exponent, so that the number reads back as a real one.
void AppendReal(std::string& json, double value) {
  const std::string text = fmt::format("{}", std::isfinite(value) ? value : 0.0);
  json += text;
  // A text such as "2" becomes "2.0", while "1e+30" is left alone.
  if (text.find_first_of(".e") == text.npos) json += ".0";
}

void AppendValue(std::string& json, const JsonNode& node) {
  switch (node.NodeType()) {
    case JsonNodeType::StringValue: AppendJsonString(json, node.GetStringValue()); break;
    case JsonNodeType::IntegerValue: json += std::to_string(node.GetLongValue()); break;
    case JsonNodeType::NumberValue: AppendReal(json, node.GetNumberValue()); break;
    case JsonNodeType::BooleanValue: json += node.GetBoolValue() ? "true" : "false"; break;
    case JsonNodeType::NullValue: json += "null"; break;
    case JsonNodeType::ArrayValue:
      json += "\n[";
      AppendChildren(json, node);
      json += "]\n";
      break;
    case JsonNodeType::ObjectValue:
      // The target's value is written in place of the reference; the target's own name is not
      // used.
      if (const auto target = node.GetObjectValue()) return AppendValue(json, *target);
      json += "null";
      break;
    // A None node has no children, so it comes out as "{}", the text that parses back to None.
    case JsonNodeType::None:
    case JsonNodeType::Object:
      json += '{';
      AppendChildren(json, node);
      json += '}';
      break;
  }
}

// The position of the quote that closes the string opened at `start`, or the last position.
size_t EndOfString(std::string_view json, size_t start) {
  size_t position = start + 1;
  while (position < json.size() && json[position] != '"') position += json[position] == '\\' ? 2 : 1;
  // In an unclosed string the position can run past the end, also by the two steps of a last
  // backslash.
  return std::min(position, json.size() - 1);
}

}  // namespace

std::string JsonExport::ExportJson(const JsonNode& node) {
  const bool isNamed = !node.Name().empty();
  std::string json;
  if (isNamed) AppendJsonName(json, node.Name());
  AppendValue(json, node);
  return isNamed ? '{' + json + '}' : json;
}

std::string Formatter::PrettyPrint(std::string_view json) {
  std::string pretty;
  int depth = 0;
  const auto lineBreak = [](int level) { return '\n' + std::string(std::max(level, 0) * kIndentWidth, ' '); };

  for (size_t i = 0; i < json.size(); ++i) {
    switch (const char c = json[i]) {
      case '{':
      case '[': pretty += c + lineBreak(++depth); break;
      case '}':
      // The depth falls before the line break, so the bracket lines up with the line that opened
      // it.
      case ']': pretty += lineBreak(--depth) + c; break;
      case ',': pretty += c + lineBreak(depth); break;
      case ':': pretty += " : "; break;
      case '"': {
        // Moves i to the closing quote and copies the string whole, so brackets, commas and spaces
        // inside it stay untouched.
        const size_t start = std::exchange(i, EndOfString(json, i));
        pretty += json.substr(start, i - start + 1);
        break;
      }
      default:
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') pretty += c;
    }
  }
  return pretty;
}

}  // namespace Tessel
