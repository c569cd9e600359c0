/*
 * Keeps one entry per key for loaded objects; built-in resources go around the entries. A request
 * finds or creates the entry, registers the user and then queues the callback, and an instance
 * finds its way back through the key that its marking component carries. Entries expire only
 * inside a pass, so CheckUpdate has to be called regularly.
 */
#include "game/resources/cache/GameObjectManager.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/framework/log/Debug.h"
#include "game/resources/cache/GameObjectRefCountTools.h"
#include "game/resources/cache/ObjectRef.h"

namespace Tessel {
namespace {

constexpr float kSecondsBetweenPasses = 3;
constexpr Vec3 kPoolPosition{900, 900, 900};

// Built-in resources of different kinds can share a path.
const std::type_info& BuiltinClassOf(ResourceType type) {
  switch (type) {
    case ResourceType::AssetType_prefab: return typeid(Template);
    case ResourceType::AssetType_sprite: return typeid(Sprite);
    case ResourceType::AssetType_Audio: return typeid(AudioClip);
    default: return typeid(Asset);
  }
}

}  // namespace

GameObjectManager& GameObjectManager::GetIns() {
  static GameObjectManager instance;
  return instance;
}

Node& GameObjectManager::PoolRoot() {
  // Made on first use, and made again if the node has been destroyed, since the handle is then
  // empty.
  if (!_poolRoot) {
    _poolRoot = Node::Create("objectPools");
    _poolRoot->SetActive(false);
    _poolRoot->SetPosition(kPoolPosition);
    _poolRoot->KeepAcrossScenes();
  }
  return *_poolRoot;
}

void GameObjectManager::LoadObject(const std::string& bundleUrl, OnLoadOver onLoadOver, std::any parms,
                                   ResourceType type, Object* source, bool useResource) {
  LoadCallBackFunc callback(std::move(onLoadOver), std::move(parms));
  // Nothing is cached on this path: no entry is made and `source` is not recorded.
  if (useResource) return callback.Trigger(LoadBuiltin(BuiltinClassOf(type), bundleUrl), {}, /*isInstance=*/false);

  Ref<ObjectRef> entry = ValueOr(_allSps, bundleUrl);
  // The first request fixes the type. A later one for the same key gets the existing entry,
  // whatever type it names.
  if (!entry) entry = _allSps[bundleUrl] = MakeRef<ObjectRef>(bundleUrl, type, PoolRoot());
  // Comes before the request, because a new user stops an unload timer that may be running.
  entry->AddUser(source);
  entry->LoadOrExcute(std::move(callback));
}

void GameObjectManager::PerLoadSth(const std::string& bundleUrl, ResourceType type) {
  if (!bundleUrl.empty()) LoadObject(bundleUrl, nullptr, {}, type, nullptr);
}

Ref<Asset> GameObjectManager::LoadBuiltin(const std::type_info& type, std::string_view path) {
  return path.empty() ? nullptr : BuiltinResources::Load(type, path);
}

void GameObjectManager::ReturnObject(Node* go) {
  if (!go) return Debug::Log("还回来一个不存在的物体");

  const Handle<GameObjectRefCountTools> mark = go->GetComponent<GameObjectRefCountTools>();
  if (!mark) return;
  if (const Ref<ObjectRef> entry = ValueOr(_allSps, mark->Key())) entry->ReturnObject(*go);
}

void GameObjectManager::AddSelf2RefDic(Node& instance, const std::string& key) {
  // The instance itself becomes a user, so the entry cannot expire while the instance exists, in
  // the pool or out of it.
  if (const Ref<ObjectRef> entry = ValueOr(_allSps, key)) entry->AddUser(&instance);
}

// The first pass destroys the pooled instances, and the second notices that their templates have lost their users.
void GameObjectManager::UnloadAllUnNeed() {
  UpdateEntries(/*unloadNow=*/true);
  UpdateEntries(/*unloadNow=*/true);
}

void GameObjectManager::CheckUpdate() {
  // Timers are checked only here, so a wait of 30 seconds can end about 3 seconds late.
  if (Clock::RealTime() - _lastTime > kSecondsBetweenPasses) UpdateEntries(/*unloadNow=*/false);
}

// Destroying an instance runs its components, which may ask for objects: hence the copy.
void GameObjectManager::UpdateEntries(bool unloadNow) {
  _lastTime = Clock::RealTime();
  for (const auto& [key, entry] : std::vector(_allSps.values_container())) {
    // Both names refer to the copy, so they stay valid after the erase.
    if (entry->Update(_lastTime, unloadNow)) _allSps.erase(key);
  }
}

}  // namespace Tessel
