/*
 * Finds parts of a template's node tree by name. SetRoot has to come first, since lookups that are
 * given no root start at _rootObj; BindButton uses the logged lookup and adds the click action
 * only on a hit.
 */
#include "game/ui/UIView.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "game/framework/util/TypeName.h"

namespace Tessel {

void UIView::SetRoot(Node& root, std::string_view templatePath) {
  _rootObj = &root;
  _rootTransform = root.GetRectTransform();
  _templatePath = templatePath;
}

Handle<Button> UIView::BindButton(std::string_view name, Action onClick) const {
  Handle<Button> button = GetUIComponet<Button>(name);
  if (button) button->onClick.Add(std::move(onClick));
  return button;
}

Object* UIView::FindPart(Node* root, std::string_view path, PartFinder partOf) {
  if (!root || root->IsDoomed()) return nullptr;

  const size_t slash = path.find('/');
  const bool isNamed = root->Name() == path.substr(0, slash);
  // A node with the right name but without the wanted part does not end the search, which goes on
  // below it.
  if (isNamed && slash == path.npos) {
    if (Object* part = partOf(*root)) return part;
  } else if (isNamed) {
    // The path is this call's own copy, so "OkBtn/Text" shrinks to "Text" only below this node;
    // its siblings are still searched for the whole path.
    path.remove_prefix(slash + 1);
  }

  for (const Ref<Node>& child : root->Children()) {
    if (Object* part = FindPart(child.Get(), path, partOf)) return part;
  }
  return nullptr;
}

void UIView::LogMissing(std::string_view name, const std::type_info& type) const {
  Log::Error(Format("The template {0} has no {1} named \"{2}\"", _templatePath, TypeName(type), name));
}

}  // namespace Tessel
