#pragma once

#include <string>

#include "engine/scene/Element.h"
#include "packer/output/Catalog.h"
#include "packer/source/XmlSource.h"

namespace packer {

// A template as it is written.
struct TemplateSource {
  Location where;
  std::string path;
  Listing listing = Listing::Bundle;
  engine::Element root;
};

TemplateSource ReadTemplate(const Element& root, std::string path, Listing listing);

// The template whose root is the holder's only child.
TemplateSource ReadInlineTemplate(const Element& holder, std::string path, Listing listing);

}  // namespace packer
