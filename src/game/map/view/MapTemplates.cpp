/*
 * Turns requests for map prefabs into calls on the object cache, and makes further instances of
 * what the cache hands back. The loaders share one helper that appends the extension; they differ
 * in the user they name and in whether the prefab counts as built in. `Copy` serves callers that
 * already hold a delivered object and need another one.
 */
#include "game/map/view/MapTemplates.h"

#include "engine/scene/Template.h"
#include "game/resources/ResConst.h"
#include "game/resources/cache/GameObjectManager.h"

namespace Tessel {
namespace {

void Load(const std::string& path, OnLoadOver onLoadOver, std::any parm, Node* user, bool isBuiltIn) {
  GameObjectManager::GetIns().LoadObject(path + ".prefab", std::move(onLoadOver), std::move(parm),
                                         ResourceType::AssetType_prefab, user, isBuiltIn);
}

}  // namespace

void MapTemplates::LoadModel(const std::string& path, OnLoadOver onLoadOver, std::any parm) {
  Load(path, std::move(onLoadOver), std::move(parm), /*user=*/nullptr, /*isBuiltIn=*/false);
}

void MapTemplates::LoadEffect(const std::string& path, OnLoadOver onLoadOver, std::any parm, Node* user) {
  Load(path, std::move(onLoadOver), std::move(parm), user, ResConst::UseAllLocalRes);
}

// A built-in effect is there at once, whoever uses it.
void MapTemplates::KeepEffectLoaded(const std::string& path, Node& user) {
  if (!ResConst::UseAllLocalRes) Load(path, /*onLoadOver=*/nullptr, {}, &user, /*isBuiltIn=*/false);
}

Handle<Node> MapTemplates::Copy(const Ref<Object>& delivered, Node& parent) {
  Handle<Node> copy;
  // A template is instantiated and a node is cloned, in both cases under the parent. Any other
  // object leaves the handle empty, which also skips the reset.
  if (const auto source = delivered.As<Template>()) copy = source->Instantiate(&parent);
  if (const auto pooled = delivered.As<Node>()) copy = pooled->Clone(&parent);
  if (copy) ResetPlacement(*copy);
  return copy;
}

void MapTemplates::ResetPlacement(Node& instance) {
  instance.SetLocalPosition({});
  instance.SetLocalRotation({});
  instance.SetLocalScale(Vec3(1));
}

}  // namespace Tessel
