#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/scene/Fields.h"

namespace engine {

struct Element;

// A tree of nodes kept outside the scene, of which live copies are made. docs/templates.md describes its XML form.
class Template : public Asset {
 public:
  // Takes the XML that `ExpandTemplate` gives. Each fault is added to `problems` as "file:line: reason", or logged as
  // an error without that list. A faulty component or field is left out; damaged XML gives no template.
  static Ref<Template> Parse(std::string_view xml, const AssetResolver& resolveAsset,
                             std::vector<std::string>* problems = nullptr);

  Handle<Node> Instantiate(Node* parent = nullptr) const { return _root->Clone(parent); }
  // To look into: none of its components is ever called.
  Node& Root() const { return *_root; }

 private:
  class Builder;

  static Ref<Node> MakeNode(std::string name) { return MakeRef<Node>(std::move(name)); }

  Ref<Node> _root;
};

}  // namespace engine
