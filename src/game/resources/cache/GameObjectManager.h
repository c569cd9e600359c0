#pragma once

#include "engine/base/Asset.h"
#include "game/resources/ResourceType.h"
#include "game/resources/cache/CallBackParms.h"

namespace Tessel {

class ObjectRef;

// Loads templates, sprites, clips, materials and fonts by key, once however many ask, and keeps them while they are
// used. It also pools the instances of templates.
//
//   GameObjectManager::GetIns().LoadObject("effects/dust.prefab", {this, &Hoe::OnDustLoaded}, {},
//                                          ResourceType::AssetType_prefab, &GetNode());
//   void Hoe::OnDustLoaded(const CallBackParms& loaded) { _dust = loaded.Instantiate(&GetNode()); }
class GameObjectManager {
 public:
  static GameObjectManager& GetIns();

  // Calls back inside this call when the object is loaded already, and always with `useResource`, which takes it from
  // the built-in resources. The object stays loaded while `source` or an instance of it exists, and 30 seconds more.
  void LoadObject(const std::string& bundleUrl, OnLoadOver onLoadOver, std::any parms, ResourceType type,
                  Object* source, bool useResource = false);
  void PerLoadSth(const std::string& bundleUrl, ResourceType type);

  // A built-in resource, at once. Empty when there is none.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return LoadBuiltin(typeid(T), path).template As<T>();
  }

  // Puts an instance into its template's pool, as it is. A node that the cache does not know is left alone.
  void ReturnObject(Node* go);
  void AddSelf2RefDic(Node& instance, const std::string& key);

  // Empties the pools and unloads whatever has no user.
  void UnloadAllUnNeed();
  void CheckUpdate();

 private:
  static Ref<Asset> LoadBuiltin(const std::type_info& type, std::string_view path);

  Node& PoolRoot();
  void UpdateEntries(bool unloadNow);

  OrderedMap<std::string, Ref<ObjectRef>> _allSps;
  Handle<Node> _poolRoot;
  float _lastTime = 0;
};

}  // namespace Tessel
