#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/framework/json/JsonNode.h"

namespace Tessel {

class JsonSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class JsonToken {
  None = -1,
  Curly_Open,
  Curly_Close,
  Squared_Open,
  Squared_Close,
  Colon,
  Comma,
  String,
  Number,
  True,
  False,
  Null,
};

// Reads one UTF-8 JSON text into a tree: `JsonParser(text).Decode()`. The grammar is lenient: commas are optional,
// text after the root value is ignored and a repeated member merges into the first. Usable on any thread.
class JsonParser {
 public:
  static constexpr int kMaxDepth = 256;

  // The text must outlive the parser. With ignorecase, member names are lower-cased.
  explicit JsonParser(std::string_view json, bool ignorecase = false) : _json(json), _ignorecase(ignorecase) {}

  // Never null: an empty text gives a node of type None. Throws JsonSyntaxError.
  Ref<JsonNode> Decode();

 private:
  void ParseValue(JsonNode& node, int depth);
  void ParseObject(JsonNode& node, int depth);
  void ParseMember(JsonNode& object, int depth);
  void ParseArray(JsonNode& node, int depth);
  void ParseNumber(JsonNode& node);
  std::string ParseString();
  void ParseEscape(std::string& text);
  void ParseUnicodeEscape(std::string& text);
  char32_t HexAt(size_t position) const;

  JsonToken LookAhead();
  JsonToken NextToken();
  void ConsumeToken() { _lookAheadToken = JsonToken::None; }
  JsonToken ReadToken();
  bool SkipText(std::string_view expected);

  std::string_view _json;
  JsonToken _lookAheadToken = JsonToken::None;
  size_t _index = 0;
  bool _ignorecase;
};

}  // namespace Tessel
