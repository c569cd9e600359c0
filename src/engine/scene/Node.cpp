/*
 * Keeps the scene tree: creates, copies, moves, searches and takes down nodes. A node sits under a
 * parent, in the scene's top-level list, or in neither, when it is dormant; Attach and Detach do
 * the moving. SetParent, SetActive and both ways of destroying call RefreshActivity, which works
 * out who is active and tells the components. Callbacks may change the tree, so methods that run
 * them hold a Ref to their node.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Collections.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

int lastInstanceId = 0;

}  // namespace

Node::Node(std::string name) : _name(std::move(name)), _instanceId(++lastInstanceId) {}

Node::~Node() {
  // A child can outlive this node through a Ref held elsewhere, and its raw parent pointer would
  // then dangle.
  for (const Ref<Node>& child : _children) child->_parent = nullptr;
}

Handle<Node> Node::Create(std::string name, Node* parent) {
  const Ref<Node> node = MakeRef<Node>(std::move(name));
  node->SetParent(parent);
  return node;
}

Handle<Node> Node::CreateRect(std::string name, Node* parent) {
  Handle<Node> node = Create(std::move(name), parent);
  node->SetLayer(kUiLayer);
  node->AddRectTransform();
  return node;
}

Handle<Node> Node::Clone(Node* parent) const {
  CloneMap copies;
  const Ref<Node> copy = CopyTree(copies);
  // Runs once the whole copy is registered, so a field may refer to any node in it, and before
  // SetParent, which can wake the components.
  copies.CopyFields();
  copy->SetParent(parent);
  return copy;
}

Ref<Node> Node::CopyTree(CloneMap& copies) const {
  Ref<Node> copy = MakeRef<Node>(_name);
  copies.Add(*this, *copy);
  copy->_tag = _tag;
  copy->_layer = _layer;
  copy->_activeSelf = _activeSelf;
  copy->_localPosition = _localPosition;
  copy->_localScale = _localScale;
  copy->_localRotation = _localRotation;
  if (_rect) {
    copy->_rect = MakeRef<RectTransform>(*copy, *_rect);
    copies.Add(*_rect, *copy->_rect);
  }

  for (const Ref<Component>& component : _components) {
    if (component->_doomed) continue;
    const Handle<Component> twin = copy->AddComponent(component->_makeAnother);
    twin->_enabled = component->_enabled;
    copies.AddComponent(*component, *twin);
  }
  for (const Ref<Node>& child : _children) {
    if (!child->_doomed) child->CopyTree(copies)->Attach(copy.Get());
  }
  return copy;
}

void Node::Destroy() {
  if (std::exchange(_doomed, true)) return;

  Scene::DestroyAtEndOfFrame(*this);
  RefreshActivity();
}

void Node::DestroyNow() {
  if (_dying) return;

  const Ref<Node> keepAlive = this;
  // Set before the refresh, so the whole tree goes inactive before the first OnDestroy, and
  // SetParent refuses to move this node meanwhile.
  _doomed = _dying = true;
  RefreshActivity();
  Dismantle();
}

// Every OnDestroy in the tree can still reach its node's children and ancestors.
void Node::Dismantle() {
  _doomed = _dying = true;
  // Both loops test for an empty list rather than count, so whatever a callback adds is taken down
  // too. The second ends because each child's Dismantle detaches it from this list.
  while (!_components.empty()) {
    const Ref<Component> component = _components.front();
    component->DestroyNow();
    RemoveFirst(_components, component);
  }
  while (!_children.empty()) Ref<Node>(_children.back())->Dismantle();

  Detach();
  if (_rect) _rect->Expire();
  Expire();
}

void Node::DestroyChildren() {
  for (const Ref<Node>& child : std::vector(_children)) child->Destroy();
}

std::string Node::FullPath() const {
  return _parent ? _parent->FullPath() + "/" + _name : _name;
}

void Node::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (const Ref<Node>& child : _children) child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
  if (_activeSelf == active) return;

  _activeSelf = active;
  RefreshActivity();
}

// The whole tree is marked before any callback runs, so that each of them sees the final state.
void Node::RefreshActivity() {
  const Ref<Node> keepAlive = this;
  const bool wasActive = _activeInHierarchy;
  std::vector<Ref<Component>> affected;
  // Without a parent, a node can be active only if it is top-level, which keeps a dormant tree
  // silent.
  MarkActivity(_parent ? _parent->_activeInHierarchy : _topLevel, affected);
  if (_activeInHierarchy == wasActive) return;

  for (const Ref<Component>& component : affected) component->FollowNodeActivity();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void Node::MarkActivity(bool parentIsActive, std::vector<Ref<Component>>& affected) {
  const bool active = parentIsActive && _activeSelf && !_doomed;
  // Descendants depend on their ancestors only through this flag, so an unchanged one ends the
  // walk. Switching on a child of an inactive parent stops here: false before, false after.
  if (_activeInHierarchy == active) return;

  _activeInHierarchy = active;
  affected.insert(affected.end(), _components.begin(), _components.end());
  for (const Ref<Node>& child : _children) child->MarkActivity(active, affected);
}

Handle<Node> Node::Root() {
  return _parent ? _parent->Root() : this;
}

void Node::SetParent(Node* parent, Keep keep) {
  // Without a parent the test is _topLevel, because a dormant node has no parent either and must
  // still be attached.
  if (_dying || (parent ? parent == _parent : _topLevel)) return;
  if (parent && parent->IsInside(*this)) return Log::Error(Format("{0} cannot be put inside itself", FullPath()));
  if (parent && parent->IsExpired()) return DestroyNow();

  // Detach drops the old list's Ref, which may be the last one, before Attach adds the new.
  const Ref<Node> keepAlive = this;
  const bool wasActive = _activeInHierarchy;
  if (keep == Keep::World) {
    AttachInPlace(parent);
  } else {
    Attach(parent);
  }

  RefreshActivity();
  // A node that just became active was already reported to its parent by RefreshActivity. One that
  // stayed active was not, so it is done below.
  if (!wasActive) return;
  NotifyParentChanged();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

std::vector<Ref<Node>>& Node::Siblings() const {
  return _parent ? _parent->_children : Scene::TopLevelNodes();
}

void Node::Attach(Node* parent) {
  Detach();
  _parent = parent;
  _topLevel = parent == nullptr;
  Siblings().push_back(this);

  InvalidateTransform();
  if (_rect) _rect->Resolve();
}

void Node::Detach() {
  if (!_parent && !_topLevel) return;

  // From the back, where short-lived nodes are, and where a tree is dismantled from.
  std::vector<Ref<Node>>& siblings = Siblings();
  // The base of a reverse iterator lies one past its element: for B in A, B, C it is index 2, and
  // minus 1 gives 1.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
  _topLevel = false;
  if (Node* parent = std::exchange(_parent, nullptr)) parent->Notify(&Component::OnChildrenChanged);
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Handle<Node> Node::Child(int index) const {
  return ElementOr(_children, index);
}

int Node::SiblingIndex() const {
  return IndexOf(Siblings(), this);
}

void Node::SetSiblingIndex(int index) {
  std::vector<Ref<Node>>& siblings = Siblings();
  const int from = SiblingIndex();
  // The index is the final place: moving A in A, B, C, D to 2 erases it, leaving B, C, D, and
  // inserts it before D. INT32_MAX becomes 3, the end after the erase.
  const int to = Clamp(index, 0, Count(siblings) - 1);
  if (from < 0 || from == to) return;

  const Ref<Node> self = this;
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, self);
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

Handle<Node> Node::FindChild(std::string_view path) {
  const size_t slash = path.find('/');
  for (const Ref<Node>& child : _children) {
    // For "Panel/Row" the child must be named "Panel" and is then asked for "Row". If it has none,
    // the loop goes on to the next child of that name.
    if (child->_doomed || child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (Handle<Node> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Handle<Node> Node::Find(std::string_view name, Search search) {
  if (_name == name) return this;
  for (const Ref<Node>& child : _children) {
    if (!child->IsSearched(search)) continue;
    if (Handle<Node> found = child->Find(name, search)) return found;
  }
  return nullptr;
}

Handle<RectTransform> Node::GetRectTransform() const {
  return _rect;
}

RectTransform& Node::AddRectTransform() {
  if (_rect) return *_rect;

  _rect = MakeRef<RectTransform>(*this);
  // Takes the anchored position from where the node stands. Resolving first would move it to the
  // anchor point.
  _rect->FollowLocalPosition();
  _rect->Resolve();
  return *_rect;
}

Handle<Component> Node::AddComponent(ComponentFactory factory) {
  const Ref<Component> component = factory();
  component->_node = this;
  component->_makeAnother = factory;
  _components.push_back(component);

  component->FollowNodeActivity();
  return component;
}

void Node::Notify(void (Component::*callback)()) {
  if (!_activeInHierarchy) return;

  const Ref<Node> keepAlive = this;
  // Indexed with a fresh size each turn, since a callback may change the list and invalidate
  // iterators.
  for (size_t i = 0; i < _components.size(); ++i) {
    if (_components[i]->_running) _components[i]->Send(callback);
  }
}

void Node::NotifyParentChanged() {
  const Ref<Node> keepAlive = this;
  Notify(&Component::OnParentChanged);
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyParentChanged();
}

}  // namespace engine
