/*
 * Runs one cache entry from its first request to its disposal. The first caller starts the load,
 * and later ones queue until the resource is back and its object has been taken out. Periodic
 * updates then drop users that are gone and work two timers, one for spare instances and one for
 * the entry itself. A failed load also counts as done: its callers get an empty object, and it is
 * not tried again while the entry lives.
 */
#include "game/resources/cache/ObjectRef.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Font.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/log/Debug.h"
#include "game/resources/cache/GameObjectRefCountTools.h"
#include "game/resources/loading/ResourceExplorer.h"

namespace Tessel {
namespace {

// How long an entry without users stays loaded, and how long a spare instance waits before it is destroyed.
constexpr float UNLOAD_SECOND = 30;
constexpr float DESTORY_SECOND = 1;

// Null when the asset lacks the wanted kind of object, which TakeObject then reports as a failure.
Ref<Object> ObjectOf(const ISimpleAsset& asset, ResourceType type) {
  switch (type) {
    case ResourceType::AssetType_Audio: return asset.GetAudioClip();
    case ResourceType::AssetType_prefab: return asset.MainObject().As<Template>();
    case ResourceType::AssetType_sprite: return asset.sprite();
    case ResourceType::AssetType_Atlas: return asset.Atlas();
    case ResourceType::AssetType_Mat: return asset.MainObject().As<Material>();
    case ResourceType::AssetType_Font: return asset.MainObject().As<Font>();
    default: return nullptr;
  }
}

}  // namespace

// The pool node is named from the member, which is declared earlier and so already set; the
// parameter has been moved from by then.
ObjectRef::ObjectRef(std::string bundleUrl, ResourceType resType, Node& poolRoot)
    : _bundleUrl(std::move(bundleUrl)), _resType(resType), _pool(Node::Create(_bundleUrl, &poolRoot)) {}

void ObjectRef::AddUser(Object* user) {
  // A user that outlives many requests is listed once. No user at all counts as one that is gone by the next pass.
  if (_refObjs.empty() || _refObjs.back() != user) _refObjs.emplace_back(user);
  Check2Unload();
}

void ObjectRef::LoadOrExcute(LoadCallBackFunc callback) {
  // Queued before the state is looked at, so that the callback is in the list even if the load
  // ends inside AddLoadTask.
  _callbackList.push_back(std::move(callback));
  if (_state == DownEnum::DONE) return TriggerCallBack();
  if (_state == DownEnum::DOWNING) return;

  AddLoadTask();
}

void ObjectRef::AddLoadTask() {
  // Set before the request, so that it cannot overwrite DONE if the resource calls back at once.
  _state = DownEnum::DOWNING;
  TesselGame::GetResourceExplorer().ApplyResource(_bundleUrl, {this, &ObjectRef::OnResourceBack});
}

void ObjectRef::OnResourceBack(BaseResource& resource) {
  _state = DownEnum::DONE;
  _loadRes = &resource;
  if (!TakeObject(resource)) Debug::LogError("loadFail：" + _bundleUrl);
  TriggerCallBack();
}

bool ObjectRef::TakeObject(BaseResource& resource) {
  const Ref<ISimpleAsset> asset = resource.GetAsset();
  if (!asset || !asset->MainObject()) return false;

  // Shaders are delivered as the whole list; `_loadObject` stays empty for them.
  if (_resType == ResourceType::AssetType_Shader) {
    _loadObjects.assign(asset->AllAssets().begin(), asset->AllAssets().end());
    return true;
  }
  _loadObject = ObjectOf(*asset, _resType);
  if (const Ref<Template> source = _loadObject.As<Template>()) {
    // Marking the template's root once is enough for its instances to carry the key, by which they
    // register as users and find this pool.
    source->Root().GetOrAddComponent<GameObjectRefCountTools>()->SetDicKey(_bundleUrl);
    resource.UnLoad(/*unloadAllLoadedObjects=*/false);
  }
  return static_cast<bool>(_loadObject);
}

// A callback may ask for the same key, so each is unlinked before its call.
void ObjectRef::TriggerCallBack() {
  while (!_callbackList.empty()) {
    // The latest request is served first. If its callback asks for the same key, the nested call
    // empties the list and this loop ends.
    LoadCallBackFunc callback = std::move(_callbackList.back());
    _callbackList.pop_back();
    if (!callback.IsWaiting()) continue;

    const Ref<Object> pooled = TakePooled();
    Guarded(_bundleUrl, [&] { callback.Trigger(pooled ? pooled : _loadObject, _loadObjects, pooled != nullptr); });
  }
}

Handle<Node> ObjectRef::TakePooled() {
  while (!_poolList.empty()) {
    Handle<Node> instance = _poolList.front();
    _poolList.pop_front();
    // Instances destroyed or doomed while they were in the pool are dropped here.
    if (instance && !instance->IsDoomed()) return instance;
  }
  return nullptr;
}

void ObjectRef::ReturnObject(Node& instance) {
  // Listing a node twice would hand the same instance to two callers.
  if (instance.Parent() == _pool) return;

  _poolList.emplace_back(&instance);
  instance.SetParent(_pool.Get());
}

bool ObjectRef::Update(float now, bool unloadNow) {
  if (_poolList.empty()) {
    _startDestoryTime.reset();
  } else if (!_startDestoryTime) {
    // Set before Time2Desoty runs, so that a forced pass also destroys instances returned just
    // now.
    _startDestoryTime = now;
  }
  // Only a change in the users may restart the unload timer; doing it at each pass would put the
  // unload off forever.
  if (std::erase_if(_refObjs, [](const Handle<Object>& user) { return !user; }) > 0) Check2Unload();

  Time2Desoty(now, unloadNow);
  if (!Time2Unload(now, unloadNow)) return false;

  Dispose();
  return true;
}

void ObjectRef::Check2Unload() {
  // The timer runs only in state DONE, so Dispose can rely on `_loadRes` being set.
  const bool isUnused = _state == DownEnum::DONE && _refObjs.empty();
  _startUnloadTime = isUnused ? std::optional(Clock::RealTime()) : std::nullopt;
}

void ObjectRef::Time2Desoty(float now, bool unloadNow) {
  if (!_startDestoryTime || !(unloadNow || now - *_startDestoryTime > DESTORY_SECOND)) return;

  while (const Handle<Node> instance = TakePooled()) {
    instance->DestroyNow();
    // Unless forced, one instance goes per timer, and the next pass starts a new one. With passes
    // 3 seconds apart, a pool shrinks by one about every 6 seconds.
    if (!unloadNow) break;
  }
  _startDestoryTime.reset();
}

bool ObjectRef::Time2Unload(float now, bool unloadNow) const {
  return _startUnloadTime && (unloadNow || now - *_startUnloadTime > UNLOAD_SECOND);
}

void ObjectRef::Dispose() {
  _loadRes->Dispose();
  _pool->Destroy();
}

}  // namespace Tessel
