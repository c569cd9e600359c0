#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Task.h"

namespace engine {

class Component;
class Node;

// A scene load that is under way.
struct SceneLoad : Object {
  float progress = 0;
  bool isDone = false;
};

// The one tree of live nodes: it owns the top-level ones and gives their components their turns.
class Scene {
 public:
  static const std::string& Name();
  // Destroys every top-level node that is not kept across scenes, then has the named scene filled.
  static void Load(const std::string& name);
  // The same in a later frame.
  static Ref<SceneLoad> LoadLater(const std::string& name);
  static void SetFiller(Callback<void(const std::string& name)> filler);

  static const std::vector<Ref<Node>>& Roots() { return TopLevelNodes(); }
  // The first active node of that name or tag, anywhere.
  static Handle<Node> Find(std::string_view name);
  static Handle<Node> FindWithTag(std::string_view tag);

  // The frame loop's calls, in their order.
  static void Update();
  static void LateUpdate();
  static void RemoveDoomed();

  static void SendPause(bool paused);
  static void SendFocus(bool focused);
  static void SendQuit();
  // Destroys every node.
  static void Clear();

 private:
  friend class Component;
  friend class Node;

  static std::vector<Ref<Node>>& TopLevelNodes();
  static void Schedule(Component& component);
  static void StartNewComponents();
  static void DestroyAtEndOfFrame(Node& node);
  static void DestroyAtEndOfFrame(Component& component);
};

}  // namespace engine
