/*
 * Turns XML into a tree of plain Element values and back. Parse loads the document, then
 * ElementReader walks it depth first, copying names, text and attributes and working out each
 * element's file and line. Write does the reverse and stores the origin as an extra attribute,
 * which the reader takes back out. The copies own their strings, so they outlive the XML document.
 */
#include "engine/scene/Element.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr const char* kOriginAttribute = "_origin";
constexpr int kDeepestNesting = 128;

class ElementReader {
 public:
  ElementReader(std::string_view xml, std::string_view fileName) : _xml(xml), _fileName(fileName) {}

  Element Read(pugi::xml_node node, int depth) {
    // The text is that of the first text child alone; text that follows a nested element is not
    // kept when some came before it.
    Element element{.name = node.name(), .text = std::string(Trim(node.child_value()))};
    element.origin = OriginAt(node.offset_debug());
    // Bounds the recursion. The root has depth 0, so an element 128 levels below it passes and one
    // a level deeper fails.
    if (depth > kDeepestNesting) element.Fail("elements are nested too deeply");

    for (const pugi::xml_attribute attribute : node.attributes()) {
      // A stored origin replaces the one just computed, so an element that went through ToXml
      // still points at its first source. It is kept out of the attributes, or writing would add
      // it twice.
      if (std::string_view(attribute.name()) == kOriginAttribute) {
        element.origin = attribute.value();
      } else {
        element.SetAttribute(attribute.name(), attribute.value());
      }
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(Read(child, depth + 1));
    }
    return element;
  }

  // Offsets are asked for in rising order.
  std::string OriginAt(size_t offset) {
    for (; _offset < std::min(offset, _xml.size()); ++_offset) _line += _xml[_offset] == '\n';
    return std::string(_fileName) + ":" + std::to_string(_line);
  }

 private:
  std::string_view _xml;
  std::string_view _fileName;
  size_t _offset = 0;
  int _line = 1;
};

void Write(const Element& element, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
  node.append_attribute(kOriginAttribute) = element.origin.c_str();
  if (!element.text.empty()) node.text() = element.text.c_str();
  for (const Element& child : element.children) Write(child, node);
}

}  // namespace

Element Element::Parse(std::string_view xml, std::string_view fileName) {
  ElementReader reader(xml, fileName);
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw TemplateError(Format("{0}: {1}", reader.OriginAt(result.offset), result.description()));
  return reader.Read(document.document_element(), 0);
}

std::string Element::ToXml() const {
  pugi::xml_document document;
  Write(*this, document);

  std::ostringstream xml;
  // Raw format adds no indentation or line breaks of its own.
  document.save(xml, "", pugi::format_raw | pugi::format_no_declaration);
  return xml.str();
}

// The pointer leads into the attribute list and may dangle once an attribute is added.
const std::string* Element::FindAttribute(std::string_view attribute) const {
  for (const auto& [key, value] : attributes) {
    if (key == attribute) return &value;
  }
  return nullptr;
}

std::string Element::Attribute(std::string_view attribute, std::string_view fallback) const {
  const std::string* value = FindAttribute(attribute);
  return value ? *value : std::string(fallback);
}

void Element::SetAttribute(const std::string& attribute, std::string value) {
  for (auto& [key, existing] : attributes) {
    if (key != attribute) continue;
    // The attribute keeps its place in the list. When XML repeats a name, the last value wins.
    existing = std::move(value);
    return;
  }
  attributes.emplace_back(attribute, std::move(value));
}

void Element::Fail(std::string_view reason) const {
  throw TemplateError(Format("{0}: {1}", origin, reason));
}

}  // namespace engine
