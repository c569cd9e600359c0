// JSON taken apart and put together without touching the values' text. The game tells 12.50 from 12 and loads members
// in their order, so a save must come back spelled as it was sent, which a parsed tree does not promise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

std::string Quote(std::string_view text);
// Each element is JSON text.
std::string ArrayText(const std::vector<std::string>& elements);

// A view of one well-formed value. Asking for what is not there throws a Refusal that says so.
class RawJson {
 public:
  // The text must outlive the result.
  static RawJson Parse(std::string_view text);

  std::string_view Text() const { return _text; }
  bool IsNull() const { return _text == "null"; }
  bool IsEmptyObject() const;

  std::string AsString() const;
  std::int64_t AsInteger() const;
  std::vector<RawJson> Elements() const;
  std::vector<std::pair<std::string, RawJson>> Members() const;
  RawJson operator[](std::string_view name) const;

 private:
  RawJson(std::string_view text, std::string name) : _text(text), _name(std::move(name)) {}

  std::vector<std::string_view> Pieces(char opener, std::string_view kind) const;

  std::string_view _text;
  std::string _name;  // What a refusal calls this value.
};

// Builds the text of an object, member by member.
class ObjectText {
 public:
  ObjectText& Raw(std::string_view name, std::string_view json);
  ObjectText& String(std::string_view name, std::string_view value) { return Raw(name, Quote(value)); }
  ObjectText& Integer(std::string_view name, std::int64_t value) { return Raw(name, std::to_string(value)); }
  ObjectText& Boolean(std::string_view name, bool value) { return Raw(name, value ? "true" : "false"); }

  std::string Finish() const { return "{" + _members + "}"; }

 private:
  std::string _members;
};

}  // namespace backend
