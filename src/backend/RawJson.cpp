/*
 * Cuts JSON text into views of its parts and joins such texts into new JSON. Parse validates the
 * whole text once, and the scanning in Pieces and ClosingQuote relies on that instead of checking
 * again. Each part carries a name for the refusals, and strings are decoded only when asked for.
 */
#include "backend/RawJson.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "backend/Exchange.h"
#include "engine/base/Text.h"

namespace backend {
namespace {

using engine::Trim;

// A backslash is skipped with the character after it, so an escaped quote does not end the string:
// in "a\"b" the scan visits 1, 2, 4 and returns 5. Without a closing quote it would run past the
// end.
std::size_t ClosingQuote(std::string_view text, std::size_t openingQuote) {
  std::size_t at = openingQuote + 1;
  while (text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  return at;
}

}  // namespace

std::string Quote(std::string_view text) {
  // Bytes that are not UTF-8 become the replacement character; the library's default would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ArrayText(const std::vector<std::string>& elements) {
  return "[" + engine::Join(elements, ",") + "]";
}

RawJson RawJson::Parse(std::string_view text) {
  // The validator stops at a zero byte and would vouch for whatever follows it.
  const bool isValid = text.find('\0') == std::string_view::npos && nlohmann::json::accept(text);
  if (!isValid) throw Refusal("the body is not JSON");
  return {Trim(text), "the body"};
}

bool RawJson::IsEmptyObject() const {
  return _text.starts_with('{') && Trim(_text.substr(1)) == "}";
}

std::string RawJson::AsString() const {
  if (!_text.starts_with('"')) throw Refusal(fmt::format("{} must be a string", _name));
  return nlohmann::json::parse(_text).get<std::string>();
}

std::int64_t RawJson::AsInteger() const {
  const std::optional<std::int64_t> value = engine::TryParseInt64(_text);
  if (!value) throw Refusal(fmt::format("{} must be a whole number", _name));
  return *value;
}

std::vector<RawJson> RawJson::Elements() const {
  std::vector<RawJson> elements;
  for (const std::string_view piece : Pieces('[', "an array")) elements.push_back({piece, "an element of " + _name});
  return elements;
}

std::vector<std::pair<std::string, RawJson>> RawJson::Members() const {
  const std::vector<std::string_view> pieces = Pieces('{', "an object");
  std::vector<std::pair<std::string, RawJson>> members;
  // In a valid object each name is followed by its value, so the count is even and i + 1 stays in
  // range.
  for (std::size_t i = 0; i < pieces.size(); i += 2) {
    const std::string name = RawJson(pieces[i], "a name").AsString();
    members.emplace_back(name, RawJson(pieces[i + 1], name));
  }
  return members;
}

// Each call cuts the whole object anew, and of duplicate names the first wins.
RawJson RawJson::operator[](std::string_view name) const {
  for (const auto& [memberName, value] : Members()) {
    if (memberName == name) return value;
  }
  throw Refusal(fmt::format("{} lacks {}", _name, name));
}

// Cuts the container at its own commas and colons, so an object gives name, value, name, value ...
std::vector<std::string_view> RawJson::Pieces(char opener, std::string_view kind) const {
  if (!_text.starts_with(opener)) throw Refusal(fmt::format("{} must be {}", _name, kind));

  // The outer brackets are dropped, so depth 0 is the container's own level.
  const std::string_view inside = Trim(_text.substr(1, _text.size() - 2));
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t at = 0; at < inside.size(); ++at) {
    const char character = inside[at];
    if (character == '"') {
      // Commas and brackets inside a string must not count.
      at = ClosingQuote(inside, at);
    } else if (character == '{' || character == '[') {
      ++depth;
    } else if (character == '}' || character == ']') {
      --depth;
    } else if (depth == 0 && (character == ',' || character == ':')) {
      // From {"a":[1,2],"b":3} come "a", [1,2], "b" and 3: the comma in the array is at depth 1
      // and cuts nothing.
      pieces.push_back(Trim(inside.substr(start, at - start)));
      start = at + 1;
    }
  }
  // No separator follows the last piece, and an empty container must give none at all.
  if (!inside.empty()) pieces.push_back(Trim(inside.substr(start)));
  return pieces;
}

// The value goes in unchecked, so it must already be valid JSON; a repeated name is not noticed.
ObjectText& ObjectText::Raw(std::string_view name, std::string_view json) {
  if (!_members.empty()) _members += ',';
  _members += Quote(name);
  _members += ':';
  _members += json;
  return *this;
}

}  // namespace backend
