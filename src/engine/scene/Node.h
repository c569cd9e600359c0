#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CloneMap;

// Which placement survives a change of parent.
enum class Keep { Local, World };
// Whether a search looks at nodes that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

// A named place in the scene tree, with a transform, children and components. Its parent or the scene owns it; everyone
// else holds a `Handle`.
class Node final : public Object {
 public:
  static constexpr int kDefaultLayer = 0;
  static constexpr int kUiLayer = 5;

  static Handle<Node> Create(std::string name, Node* parent = nullptr);
  // With a 100 x 100 rectangle, on the UI layer.
  static Handle<Node> CreateRect(std::string name, Node* parent = nullptr);

  // A deep copy with the same name and local placement. Components receive their described fields, with references into
  // the copied tree redirected to the copy, before any of their callbacks.
  Handle<Node> Clone(Node* parent = nullptr) const;

  // Deactivates it now, hides it from searches, and removes it at the end of the frame.
  void Destroy();
  void DestroyNow();
  void DestroyChildren();
  bool IsDoomed() const { return _doomed; }
  // A top-level node so marked survives scene loads.
  void KeepAcrossScenes() { _persistent = true; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the root down, joined by "/".
  std::string FullPath() const;
  int InstanceId() const { return _instanceId; }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  // 0 to 31: what cameras and ray casts choose by.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = Clamp(layer, 0, 31); }
  void SetLayerRecursively(int layer);

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Hierarchy.

  Handle<Node> Parent() const { return _parent; }
  Handle<Node> Root();
  // The node becomes the last child. Without a parent it is top-level.
  void SetParent(Node* parent, Keep keep = Keep::Local);
  // True for the node itself too.
  bool IsInside(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  // Empty for an index outside the list.
  Handle<Node> Child(int index) const;
  // The live list: walk a copy if the loop can change it.
  const std::vector<Ref<Node>>& Children() const { return _children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  // A child by name, or a descendant by a path such as "OkBtn/OkLbl". Inactive nodes are found too.
  Handle<Node> FindChild(std::string_view path);
  // The first node of that name, depth first, starting with this one.
  Handle<Node> Find(std::string_view name, Search search = Search::IncludeInactive);

  // Transform.

  Vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 position);
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec3 scale);
  Quat LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  Vec3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  // The product of the scales from the root down.
  Vec3 WorldScale() const;
  void LookAt(Vec3 target, Vec3 up = {0, 1, 0}) { SetRotation(LookRotation(target - Position(), up)); }

  const Mat4& LocalToWorld() const;
  Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
  // An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  // Changes whenever `LocalToWorld` does.
  uint32_t TransformVersion() const;

  // Empty for a node without a rectangle.
  Handle<RectTransform> GetRectTransform() const;
  RectTransform& AddRectTransform();

  // Components. A search goes depth first, starting with this node.

  // On an active node the component's OnCreate and OnEnable run inside this call.
  template <class T>
  Handle<T> AddComponent() {
    return AddComponent(&MakeComponent<T>).template As<T>();
  }
  Handle<Component> AddComponent(ComponentFactory factory);
  const std::vector<Ref<Component>>& Components() const { return _components; }

  // Also finds interfaces that components implement, and allocates nothing. Null when there is none.
  template <class T>
  T* FindComponent() const {
    for (const Ref<Component>& component : _components) {
      if (T* found = Match<T>(component)) return found;
    }
    return nullptr;
  }

  template <class T>
  Handle<T> GetComponent() const {
    return FindComponent<T>();
  }

  template <class T>
  Handle<T> GetOrAddComponent() {
    const Handle<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }

  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    std::vector<Handle<T>> found;
    CollectOwn(found);
    return found;
  }

  template <class T>
  Handle<T> GetComponentInParents() const {
    if (T* own = FindComponent<T>()) return own;
    return _parent ? _parent->GetComponentInParents<T>() : nullptr;
  }

  template <class T>
  Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    if (T* own = FindComponent<T>()) return own;
    for (const Ref<Node>& child : _children) {
      if (!child->IsSearched(search)) continue;
      if (Handle<T> found = child->GetComponentInChildren<T>(search)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Handle<T>> found;
    CollectBelow(found, search);
    return found;
  }

 private:
  friend class Component;
  friend class RectTransform;
  friend class Scene;
  friend class Template;
  template <class T, class... Args>
  friend Ref<T> MakeRef(Args&&... args);

  // The node starts dormant: outside the scene, where nothing in it is active.
  explicit Node(std::string name);
  ~Node() override;

  template <class T>
  static T* Match(const Ref<Component>& component) {
    return component->_doomed ? nullptr : dynamic_cast<T*>(component.Get());
  }

  template <class T>
  void CollectOwn(std::vector<Handle<T>>& found) const {
    for (const Ref<Component>& component : _components) {
      if (T* match = Match<T>(component)) found.push_back(match);
    }
  }

  template <class T>
  void CollectBelow(std::vector<Handle<T>>& found, Search search) const {
    CollectOwn(found);
    for (const Ref<Node>& child : _children) {
      if (child->IsSearched(search)) child->CollectBelow(found, search);
    }
  }

  bool IsSearched(Search search) const { return !_doomed && (_activeSelf || search == Search::IncludeInactive); }
  Ref<Node> CopyTree(CloneMap& copies) const;
  std::vector<Ref<Node>>& Siblings() const;
  void Attach(Node* parent);
  void AttachInPlace(Node* parent);
  void Detach();
  void RefreshActivity();
  void MarkActivity(bool parentIsActive, std::vector<Ref<Component>>& affected);
  void Dismantle();
  void Notify(void (Component::*callback)());
  void NotifyParentChanged();
  void InvalidateTransform();

  std::string _name;
  std::string _tag;
  int _instanceId;
  int _layer = kDefaultLayer;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _topLevel = false;
  bool _persistent = false;
  bool _doomed = false;
  bool _dying = false;

  Node* _parent = nullptr;  // Owns this node, and clears the pointer when it lets go.
  std::vector<Ref<Node>> _children;
  std::vector<Ref<Component>> _components;
  Ref<RectTransform> _rect;

  Vec3 _localPosition{0};
  Vec3 _localScale{1};
  Quat _localRotation;
  mutable Mat4 _localToWorld;
  mutable uint32_t _transformVersion = 0;
  mutable bool _transformIsStale = true;
};

}  // namespace engine
