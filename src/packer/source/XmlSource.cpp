/*
 * Parses XML text and reads typed values from its elements, naming file and line when one does not
 * fit. An Element is a light handle, a pugixml node with a pointer to its XmlSource, so the source
 * must stay alive and in place while the handle is used. Element::Where passes the byte offset of
 * the node to the source, which finds the line.
 */
#include "packer/source/XmlSource.h"

#include <algorithm>
#include <sstream>

#include "engine/base/Text.h"
#include "packer/source/Words.h"

namespace packer {

Location Element::Where() const {
  return _source->Where(_node.offset_debug());
}

std::vector<Element> Element::Children() const {
  std::vector<Element> children;
  for (const pugi::xml_node child : _node.children()) {
    // Text between elements makes nodes as well, which are passed over.
    if (child.type() == pugi::node_element) children.emplace_back(*_source, child);
  }
  return children;
}

std::string Element::Markup() const {
  return ToMarkup(_node);
}

void Element::AllowAttributes(std::initializer_list<std::string_view> known) const {
  for (const pugi::xml_attribute attribute : _node.attributes()) {
    if (std::ranges::find(known, attribute.name()) != known.end()) continue;
    Where().Fail("<{}> has no attribute \"{}\"", Name(), attribute.name());
  }
}

void Element::AllowChildren(std::initializer_list<std::string_view> known) const {
  for (const Element& child : Children()) {
    if (std::ranges::find(known, child.Name()) != known.end()) continue;
    child.Where().Fail("<{}> does not belong in <{}>", child.Name(), Name());
  }
}

std::string Element::Text(const char* name) const {
  if (!Has(name)) Where().Fail("<{}> needs the attribute \"{}\"", Name(), name);
  return _node.attribute(name).value();
}

bool Element::Flag(const char* name) const {
  constexpr std::string_view kFlags[] = {"false", "true"};
  // "true" stands at position 1. A missing attribute counts as false, and any other word fails.
  return Has(name) && Choice(name, kFlags) == 1;
}

int Element::Int(const char* name) const {
  return ToInt(Text(name), Where());
}

int Element::Int(const char* name, int fallback, int least, int most) const {
  // The range applies to the fallback too, so a fallback outside it fails when the attribute is
  // missing.
  const int number = Int(name, fallback);
  if (number < least || number > most) Where().Fail("{} must be from {} to {}", name, least, most);
  return number;
}

float Element::Float(const char* name, float fallback) const {
  return Has(name) ? ToFloat(Text(name), Where()) : fallback;
}

std::vector<std::string> Element::CountedWords(const char* name, size_t count) const {
  if (!Has(name)) return {};

  std::vector<std::string> words = engine::SplitWords(Text(name));
  if (words.size() != count) Where().Fail("{} takes {} numbers", name, count);
  return words;
}

std::vector<int> Element::Ints(const char* name, std::vector<int> fallback) const {
  // A missing attribute gives no words, so the loop leaves the fallback as it is. Otherwise there
  // are exactly as many words as elements, which keeps i in range.
  const std::vector<std::string> words = CountedWords(name, fallback.size());
  for (size_t i = 0; i < words.size(); ++i) fallback[i] = ToInt(words[i], Where());
  return fallback;
}

std::vector<float> Element::Floats(const char* name, std::vector<float> fallback) const {
  const std::vector<std::string> words = CountedWords(name, fallback.size());
  for (size_t i = 0; i < words.size(); ++i) fallback[i] = ToFloat(words[i], Where());
  return fallback;
}

int Element::Choice(const char* name, std::span<const std::string_view> choices) const {
  return ToChoice(Text(name), choices, Where());
}

XmlSource::XmlSource(std::string file, std::string_view text) : _file(std::move(file)) {
  // The line starts must be complete before the parse, because a parse error already looks up its
  // line.
  for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) {
    _lineStarts.push_back(static_cast<ptrdiff_t>(end + 1));
  }
  // The encoding is stated so that pugixml does not convert the text and its offsets fit the line
  // starts.
  const pugi::xml_parse_result result =
      _document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) Where(result.offset).Fail("{}", result.description());
}

Element XmlSource::Root(std::string_view name) const {
  if (Root().Name() != name) Root().Where().Fail("the root element must be <{}>", name);
  return Root();
}

Location XmlSource::Where(ptrdiff_t offset) const {
  return {_file, static_cast<int>(std::ranges::upper_bound(_lineStarts, offset) - _lineStarts.begin())};
}

std::string ToMarkup(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

}  // namespace packer
