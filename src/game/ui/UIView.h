#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Tessel {

// What panels and items have in common: a root made from a template, and ways to find its children.
//
// A name finds the first match depth first, inactive nodes included. "OkBtn/Text" finds "Text" anywhere below "OkBtn".
// `T` is a component class, `Node` or `RectTransform`. A search walks the tree, so keep what it finds.
class UIView {
 public:
  Handle<Node> Root() const { return _rootObj; }
  Handle<RectTransform> RootTransform() const { return _rootTransform; }

  // A child that the template must have. A miss is logged with the template's path and gives an empty handle.
  template <class T>
  Handle<T> GetUIComponet(std::string_view name) const {
    return GetUIComponet<T>(_rootObj, name);
  }
  template <class T>
  Handle<T> GetUIComponet(const Handle<Node>& root, std::string_view name) const {
    const Ref<Object> found = FindPart(root.Get(), name, &PartOf<T>);
    if (!found) LogMissing(name, typeid(T));
    return static_cast<T*>(found.Get());
  }
  Handle<Node> GetUIGameObject(std::string_view name) const { return GetUIComponet<Node>(name); }
  Handle<Node> GetUIGameObject(const Handle<Node>& root, std::string_view name) const {
    return GetUIComponet<Node>(root, name);
  }

  // A child that may be absent: a miss is not logged.
  template <class T = Node>
  Handle<T> FindOptional(std::string_view name) const {
    return static_cast<T*>(FindPart(_rootObj.Get(), name, &PartOf<T>));
  }

 protected:
  // `GetUIComponet` for the field's type: Bind(_titleLbl, "TitleLbl").
  template <class T>
  void Bind(Handle<T>& field, std::string_view name) const {
    field = GetUIComponet<T>(name);
  }
  template <class T>
  void Bind(Handle<T>& field, const Handle<Node>& root, std::string_view name) const {
    field = GetUIComponet<T>(root, name);
  }

  // Finds a button and listens to its clicks: _okBtn = BindButton("OkBtn", {this, &MailPanelLogic::Claim}).
  Handle<Button> BindButton(std::string_view name, Action onClick) const;

  void SetRoot(Node& root, std::string_view templatePath);

  Handle<Node> _rootObj;
  Handle<RectTransform> _rootTransform;

 private:
  using PartFinder = Object* (*)(Node&);

  template <class T>
  static Object* PartOf(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      return &node;
    } else if constexpr (std::is_same_v<T, RectTransform>) {
      return node.GetRectTransform().Get();
    } else {
      return node.FindComponent<T>();
    }
  }

  static Object* FindPart(Node* root, std::string_view path, PartFinder partOf);
  void LogMissing(std::string_view name, const std::type_info& type) const;

  std::string _templatePath;
};

}  // namespace Tessel
