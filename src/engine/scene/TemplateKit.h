// Turns a template as it is written, with kit elements and theme values, into plain nodes and components.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Element.h"

namespace engine {

// The theme and the shared sub-templates. Once filled, it can be used from several threads.
// Everything here throws `TemplateError` at the first fault.
class TemplateKit {
 public:
  // Takes a <Theme> of <Value name="ink" is="#5b3a21"/>.
  void AddTheme(const Element& theme);
  // Takes a <Kit> of <Widget>s.
  void AddWidgets(const Element& kit);

  const std::map<std::string, std::string>& Theme() const { return _theme; }
  // Null for an unknown name.
  const Element* FindWidget(const std::string& name) const;

 private:
  std::map<std::string, std::string> _theme;
  std::map<std::string, Element> _widgets;
};

// `ToXml` of the result is what `Template::Parse` takes.
Element ExpandTemplate(const Element& root, const TemplateKit& kit);

}  // namespace engine
