#pragma once

#include <map>
#include <string>
#include <vector>

#include "packer/art/Drawing.h"
#include "packer/source/XmlSource.h"

namespace packer {

// What a drawing can refer to by id: gradients, filters, shapes and symbols, each as markup.
class SvgDefinitions {
 public:
  // Ids that are not defined here are looked for in `outer`, which must outlive this.
  explicit SvgDefinitions(const SvgDefinitions* outer = nullptr) : _outer(outer) {}

  // Takes in the <defs>, <style> and <symbol> children of an <svg>.
  void AddAll(const Element& svg);

  // Returns the markup with the styles and every definition that it needs, directly or not, in front.
  std::string Complete(const std::string& markup, const Location& where) const;

  const std::string* Find(const std::string& id) const;

 private:
  void Add(const Element& definition, std::string markup);
  std::string CopySymbol(const Element& symbol) const;
  std::string Styles() const;

  const SvgDefinitions* _outer;
  std::string _styles;
  std::map<std::string, std::string> _markupById;
};

// The sprites of an SVG file: one for each symbol, named folder/id, or the whole picture, named folder/name.
std::vector<Drawing> ReadSvgSheet(const Element& svg, const std::string& folder, const std::string& name,
                                  const SvgDefinitions& shared);

}  // namespace packer
