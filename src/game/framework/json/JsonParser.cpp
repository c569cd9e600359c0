/*
 * Parses JSON by recursive descent with one token of lookahead. Decode starts ParseValue on the
 * root, which fills the node itself or hands it to ParseObject or ParseArray, and these come back
 * to ParseValue for each nested value. ReadToken moves _index past a whole token, except that it
 * takes just the opening quote of a string and the first character of a number. ParseString and
 * ParseNumber continue from there, so no other token may be read in between. Errors leave as
 * JsonSyntaxError.
 */
#include "game/framework/json/JsonParser.h"

#include <charconv>

#include "game/framework/text/Surrogates.h"

namespace Tessel {
namespace {

constexpr size_t kHexDigits = 4;
constexpr char32_t kReplacementCharacter = 0xFFFD;

[[noreturn]] void FailAt(const char* message, size_t position) {
  throw JsonSyntaxError(message + std::to_string(position));
}

[[noreturn]] void FailInsideString() {
  throw JsonSyntaxError("Unexpectedly reached end of string");
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Wraps around beyond 64 bits. The last sign wins, wherever it stands.
int64_t IntegerOf(std::string_view run) {
  // Unsigned, so that overflow wraps instead of being undefined.
  uint64_t value = 0;
  bool negative = false;
  for (const char c : run) {
    if (IsDigit(c)) {
      value = value * 10 + (c - '0');
    } else {
      // Only signs get here, as the caller sends runs with a point or an exponent to RealOf. "-12"
      // gives -12, and so does "1-2".
      negative = c == '-';
    }
  }
  return static_cast<int64_t>(negative ? 0 - value : value);
}

double RealOf(std::string_view run) {
  // from_chars takes a minus but no plus, so a plus is skipped. In "+-1" it stays, which makes the
  // parse fail.
  const bool hasPlusSign = run.starts_with('+') && !run.starts_with("+-");
  const char* end = run.data() + run.size();
  double value = 0;
  const auto result = std::from_chars(run.data() + (hasPlusSign ? 1 : 0), end, value);

  // On a range error from_chars leaves the value at 0. That is accepted for "1e-400", while
  // "1e400" throws.
  const bool underflows =
      result.ec == std::errc::result_out_of_range && (run.find("e-") != run.npos || run.find("E-") != run.npos);
  // The whole run must be used up: "1.2.3" stops after "1.2" and throws.
  if (result.ptr != end || (result.ec != std::errc() && !underflows)) {
    throw JsonSyntaxError("Not a real number: " + std::string(run));
  }
  return value;
}

}  // namespace

Ref<JsonNode> JsonParser::Decode() {
  auto root = MakeRef<JsonNode>();
  // Only a text of length zero skips parsing; one of mere spaces throws in ReadToken.
  if (!_json.empty()) ParseValue(*root, /*depth=*/0);
  return root;
}

void JsonParser::ParseValue(JsonNode& node, int depth) {
  const JsonToken token = NextToken();
  const bool opensLevel = token == JsonToken::Curly_Open || token == JsonToken::Squared_Open;
  // The root bracket arrives with depth 0, so 256 nested levels pass and the 257th fails. This
  // bounds the recursion.
  if (opensLevel && depth >= kMaxDepth) FailAt("Nested too deeply at index ", _index);

  switch (token) {
    case JsonToken::Curly_Open: return ParseObject(node, depth + 1);
    case JsonToken::Squared_Open: return ParseArray(node, depth + 1);
    case JsonToken::String: return node.SetStringValue(ParseString());
    case JsonToken::Number: return ParseNumber(node);
    case JsonToken::True: return node.SetBoolValue(true);
    case JsonToken::False: return node.SetBoolValue(false);
    case JsonToken::Null: return node.SetNullValue();
    default: FailAt("Unrecognized token at index", _index);
  }
}

// Only a member turns the node into an object, so "{}" leaves it as it was.
void JsonParser::ParseObject(JsonNode& node, int depth) {
  for (JsonToken token = NextToken(); token != JsonToken::Curly_Close; token = NextToken()) {
    if (token != JsonToken::Comma) ParseMember(node, depth);
  }
}

void JsonParser::ParseMember(JsonNode& object, int depth) {
  std::string name = ParseString();
  // Lower-casing comes before the lookup, so names that differ only in case share one member.
  if (_ignorecase) name = ToLower(name);
  if (NextToken() != JsonToken::Colon) FailAt("Expected colon at index ", _index);

  // A repeated name returns the existing member. Its value is replaced if the type differs, but
  // objects gain members and arrays gain elements: [1] and then [2] give [1,2].
  if (const auto member = object.GetAttribute(name, /*forceCreate=*/true)) return ParseValue(*member, depth);

  // A member without a name cannot be stored, which only matters if it has a value.
  const auto nameless = MakeRef<JsonNode>();
  // The value is still parsed, to move past it. Only one that stays None is accepted, as in
  // {"":{}}.
  ParseValue(*nameless, depth);
  if (nameless->NodeType() != JsonNodeType::None) FailAt("Member without a name before index ", _index);
}

void JsonParser::ParseArray(JsonNode& node, int depth) {
  // Set before any element is read, so that "[]" becomes an empty array.
  node.SetArrayType();
  // Looks without consuming, because ParseValue has to read the element's first token itself.
  while (LookAhead() != JsonToken::Squared_Close) {
    if (LookAhead() == JsonToken::Comma) {
      ConsumeToken();
    } else {
      ParseValue(*node.NewArrayItem(), depth);
    }
  }
  ConsumeToken();
}

// The token has taken the number's first character.
void JsonParser::ParseNumber(JsonNode& node) {
  const size_t start = _index - 1;
  // Searching gives npos when the number ends the text, hence the clamp to the size.
  _index = std::min(_json.find_first_not_of("0123456789+-.eE", _index), _json.size());

  const std::string_view run = _json.substr(start, _index - start);
  // The spelling decides the type: "1000" is an integer, "1e3" a real number.
  if (run.find_first_of(".eE") == run.npos) {
    node.SetLongValue(IntegerOf(run));
  } else {
    node.SetNumberValue(RealOf(run));
  }
}

std::string JsonParser::ParseString() {
  std::string text;
  while (true) {
    const size_t runEnd = _json.find_first_of("\"\\", _index);
    if (runEnd == _json.npos) FailInsideString();

    text += _json.substr(_index, runEnd - _index);
    // Steps past the quote or backslash first, since ParseEscape expects _index on the character
    // after the backslash.
    _index = runEnd + 1;
    if (_json[runEnd] == '"') return text;
    ParseEscape(text);
  }
}

void JsonParser::ParseEscape(std::string& text) {
  if (_index == _json.size()) FailInsideString();

  switch (const char c = _json[_index++]) {
    case '"':
    case '/':
    case '\\': text += c; break;
    case 'b': text += '\b'; break;
    case 'f': text += '\f'; break;
    case 'n': text += '\n'; break;
    case 'r': text += '\r'; break;
    case 't': text += '\t'; break;
    case 'u': ParseUnicodeEscape(text); break;
    // An unknown escape is kept with its backslash.
    default: text += {'\\', c};
  }
}

void JsonParser::ParseUnicodeEscape(std::string& text) {
  if (_json.size() - _index < kHexDigits) return;

  const char32_t code = HexAt(_index);
  _index += kHexDigits;
  if (!IsHighSurrogate(code) && !IsLowSurrogate(code)) return AppendUtf8(text, code);

  constexpr std::string_view kPrefix = "\\u";
  const std::string_view next = _json.substr(_index, kPrefix.size() + kHexDigits);
  const bool escapeFollows = next.size() == kPrefix.size() + kHexDigits && next.starts_with(kPrefix);
  // 0 is not a low surrogate, so a missing second escape fails the check below.
  const char32_t low = escapeFollows ? HexAt(_index + kPrefix.size()) : 0;
  if (!IsHighSurrogate(code) || !IsLowSurrogate(low)) return AppendUtf8(text, kReplacementCharacter);

  _index += next.size();
  AppendUtf8(text, JoinSurrogates(code, low));
}

// A character that is no hexadecimal digit counts as 0.
char32_t JsonParser::HexAt(size_t position) const {
  char32_t code = 0;
  // Taken by reference because from_chars needs the character's address. A failed conversion
  // leaves digit at 0.
  for (const char& c : _json.substr(position, kHexDigits)) {
    unsigned digit = 0;
    std::from_chars(&c, &c + 1, digit, 16);
    code = code * 16 + digit;
  }
  return code;
}

JsonToken JsonParser::LookAhead() {
  // None marks an empty slot, so repeated looks return the same token without moving _index.
  if (_lookAheadToken == JsonToken::None) _lookAheadToken = ReadToken();
  return _lookAheadToken;
}

JsonToken JsonParser::NextToken() {
  const JsonToken token = LookAhead();
  ConsumeToken();
  return token;
}

JsonToken JsonParser::ReadToken() {
  const size_t start = _json.find_first_not_of(" \t\n\r", _index);
  if (start == _json.npos) throw JsonSyntaxError("Reached end of string unexpectedly");

  const char c = _json[start];
  _index = start + 1;
  switch (c) {
    case '{': return JsonToken::Curly_Open;
    case '}': return JsonToken::Curly_Close;
    case '[': return JsonToken::Squared_Open;
    case ']': return JsonToken::Squared_Close;
    case ':': return JsonToken::Colon;
    case ',': return JsonToken::Comma;
    case '"': return JsonToken::String;
  }
  // Also lets numbers start with a plus or a point, which strict JSON forbids.
  if (IsDigit(c) || c == '+' || c == '-' || c == '.') return JsonToken::Number;
  if (c == 't' && SkipText("rue")) return JsonToken::True;
  if (c == 'f' && SkipText("alse")) return JsonToken::False;
  if (c == 'n' && SkipText("ull")) return JsonToken::Null;
  FailAt("Could not find token at index ", start);
}

bool JsonParser::SkipText(std::string_view expected) {
  if (!_json.substr(_index).starts_with(expected)) return false;

  _index += expected.size();
  return true;
}

}  // namespace Tessel
