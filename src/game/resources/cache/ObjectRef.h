#pragma once

#include <deque>
#include <optional>

#include "game/resources/ResourceType.h"
#include "game/resources/cache/CallBackParms.h"

namespace Tessel {

class BaseResource;

// The object cache's entry for one key: the loaded object, who uses it, who waits for it, and its spare instances.
class ObjectRef : public Object {
 public:
  ObjectRef(std::string bundleUrl, ResourceType resType, Node& poolRoot);

  void AddUser(Object* user);
  // Calls back at once when the object is there, and otherwise when it is.
  void LoadOrExcute(LoadCallBackFunc callback);
  void ReturnObject(Node& instance);

  // Runs the timers, in seconds of real time; `unloadNow` makes them all due. True when the entry has disposed itself.
  bool Update(float now, bool unloadNow);

 private:
  enum class DownEnum { WAITDOWN, DOWNING, DONE };

  void AddLoadTask();
  void OnResourceBack(BaseResource& resource);
  // False when the resource lacks the wanted object.
  bool TakeObject(BaseResource& resource);
  void TriggerCallBack();
  Handle<Node> TakePooled();

  void Check2Unload();
  void Time2Desoty(float now, bool unloadNow);
  bool Time2Unload(float now, bool unloadNow) const;
  void Dispose();

  const std::string _bundleUrl;
  const ResourceType _resType;
  DownEnum _state = DownEnum::WAITDOWN;
  Ref<BaseResource> _loadRes;
  Ref<Object> _loadObject;
  std::vector<Ref<Object>> _loadObjects;
  std::vector<Handle<Object>> _refObjs;
  std::vector<LoadCallBackFunc> _callbackList;
  Handle<Node> _pool;
  std::deque<Handle<Node>> _poolList;
  std::optional<float> _startUnloadTime;
  std::optional<float> _startDestoryTime;
};

}  // namespace Tessel
