/*
 * Copies templates out of parsed XML into engine elements that own their strings and remember
 * where they were written, so later faults can name the place.
 */
#include "packer/templates/TemplateSource.h"

#include "engine/base/Text.h"

namespace packer {
namespace {

engine::Element WithOrigins(const Element& source) {
  engine::Element element{
      .name = std::string(source.Name()),
      .text = std::string(engine::Trim(source.Node().child_value())),
      .origin = source.Where().Describe(),
  };
  // Names and values are copied because pugixml's strings belong to its document.
  for (const pugi::xml_attribute attribute : source.Node().attributes()) {
    element.SetAttribute(attribute.name(), attribute.value());
  }
  for (const Element& child : source.Children()) element.children.push_back(WithOrigins(child));
  return element;
}

}  // namespace

TemplateSource ReadTemplate(const Element& root, std::string path, Listing listing) {
  return {root.Where(), std::move(path), listing, WithOrigins(root)};
}

TemplateSource ReadInlineTemplate(const Element& holder, std::string path, Listing listing) {
  const std::vector<Element> children = holder.Children();
  // Both none and several are refused. Fail must not return, since front() needs a child to be
  // there.
  if (children.size() != 1) holder.Where().Fail("<{}> holds the one root node of a template", holder.Name());
  return ReadTemplate(children.front(), std::move(path), listing);
}

}  // namespace packer
