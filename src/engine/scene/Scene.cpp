/*
 * Holds the one scene and drives its components through each frame. Schedule puts a component on a
 * list; Update and LateUpdate first send OnStart to those still waiting for it, then their own
 * callback, and LateUpdate prunes the list. Nodes and components to be destroyed wait in queues
 * until RemoveDoomed. Load takes down the old tree and has the filler, set by SetFiller, build the
 * next one.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

struct SceneState {
  std::string name;
  Callback<void(const std::string&)> filler;
  std::vector<Ref<Node>> topLevel;
  // Components that may want a start, an update or a late update, in the order they were switched on.
  std::vector<Ref<Component>> scheduled;
  std::vector<Handle<Node>> doomedNodes;
  std::vector<Handle<Component>> doomedComponents;
};

// Never destroyed: what is left in it at exit may refer to statics that are gone by then.
SceneState& State() {
  static SceneState& state = *new SceneState;
  return state;
}

// The name is taken by value because the coroutine outlives the call that passed it.
Task<> LoadNextFrame(std::string name, Ref<SceneLoad> load) {
  co_await NextFrame();
  Scene::Load(name);
  load->progress = 1;
  load->isDone = true;
}

Handle<Node> FindTagged(const std::vector<Ref<Node>>& nodes, std::string_view tag) {
  for (const Ref<Node>& node : nodes) {
    // Nothing below an inactive node is active, so the branch is skipped whole.
    if (!node->IsActiveInHierarchy()) continue;
    if (node->Tag() == tag) return node;
    if (Handle<Node> found = FindTagged(node->Children(), tag)) return found;
  }
  return nullptr;
}

template <class Visit>
void ForEachRunningComponent(Visit visit) {
  for (const Ref<Node>& root : std::vector(Scene::Roots())) {
    for (const Handle<Component>& component : root->GetComponentsInChildren<Component>()) {
      // An earlier visit may have destroyed or disabled this one since the handles were collected.
      if (component && component->IsActiveAndEnabled()) visit(*component);
    }
  }
}

// What is destroyed may doom more, which goes in the same pass.
template <class T>
void DestroyAll(std::vector<Handle<T>>& doomed) {
  // Indexed, because DestroyNow can append to this very list.
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (doomed[i]) doomed[i]->DestroyNow();
  }
  doomed.clear();
}

}  // namespace

const std::string& Scene::Name() {
  return State().name;
}

void Scene::Load(const std::string& name) {
  // DestroyNow takes roots out of the live list, so a copy is walked.
  for (const Ref<Node>& root : std::vector(Roots())) {
    if (!root->_persistent) root->DestroyNow();
  }
  State().name = name;
  State().filler(name);
}

Ref<SceneLoad> Scene::LoadLater(const std::string& name) {
  Ref<SceneLoad> load = MakeRef<SceneLoad>();
  Spawn(nullptr, LoadNextFrame(name, load));
  return load;
}

void Scene::SetFiller(Callback<void(const std::string&)> filler) {
  State().filler = std::move(filler);
}

Handle<Node> Scene::Find(std::string_view name) {
  for (const Ref<Node>& root : Roots()) {
    // Node::Find matches its starting node whatever the state, so an inactive root is ruled out
    // here.
    if (!root->IsActiveInHierarchy()) continue;
    if (Handle<Node> found = root->Find(name, Search::ActiveOnly)) return found;
  }
  return nullptr;
}

Handle<Node> Scene::FindWithTag(std::string_view tag) {
  return FindTagged(Roots(), tag);
}

void Scene::Update() {
  StartNewComponents();

  const std::vector<Ref<Component>>& scheduled = State().scheduled;
  for (size_t i = 0; i < scheduled.size(); ++i) {
    Component& component = *scheduled[i];
    // A component switched on during this loop is appended and reached, but skipped until the next
    // StartNewComponents has sent its OnStart.
    if (component._running && component._started && component._updates) component.Send(&Component::OnUpdate);
  }
}

void Scene::LateUpdate() {
  StartNewComponents();

  std::vector<Ref<Component>>& scheduled = State().scheduled;
  for (size_t i = 0; i < scheduled.size(); ++i) {
    Component& component = *scheduled[i];
    if (component._running && component._started && component._lateUpdates) component.Send(&Component::OnLateUpdate);
  }

  // Done after the loop, so that no index shifts under it. Clearing the flag lets Schedule add the
  // component again, at the end of the order.
  std::erase_if(scheduled, [](const Ref<Component>& component) {
    component->_scheduled = component->_running && (component->_updates || component->_lateUpdates);
    return !component->_scheduled;
  });
}

void Scene::RemoveDoomed() {
  DestroyAll(State().doomedComponents);
  DestroyAll(State().doomedNodes);
}

void Scene::SendPause(bool paused) {
  ForEachRunningComponent([paused](Component& component) { component.Send(&Component::OnPause, paused); });
}

void Scene::SendFocus(bool focused) {
  ForEachRunningComponent([focused](Component& component) { component.Send(&Component::OnFocus, focused); });
}

void Scene::SendQuit() {
  ForEachRunningComponent([](Component& component) { component.Send(&Component::OnQuit); });
}

void Scene::Clear() {
  // Unlike Load, this takes the persistent roots too.
  for (const Ref<Node>& root : std::vector(Roots())) root->DestroyNow();
  RemoveDoomed();
  // With the flag left set, a component still held elsewhere could not be scheduled again.
  for (const Ref<Component>& component : std::exchange(State().scheduled, {})) component->_scheduled = false;
}

std::vector<Ref<Node>>& Scene::TopLevelNodes() {
  return State().topLevel;
}

void Scene::Schedule(Component& component) {
  if (!std::exchange(component._scheduled, true)) State().scheduled.push_back(&component);
}

void Scene::StartNewComponents() {
  const std::vector<Ref<Component>>& scheduled = State().scheduled;
  for (size_t i = 0; i < scheduled.size(); ++i) {
    Component& component = *scheduled[i];
    // Marked before the call, so OnStart is not sent twice when the component is switched off and
    // on again.
    if (component._running && !std::exchange(component._started, true)) component.Send(&Component::OnStart);
  }
}

void Scene::DestroyAtEndOfFrame(Node& node) {
  State().doomedNodes.push_back(&node);
}

void Scene::DestroyAtEndOfFrame(Component& component) {
  State().doomedComponents.push_back(&component);
}

}  // namespace engine
