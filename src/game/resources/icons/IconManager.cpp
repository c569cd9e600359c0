/*
 * Connects images to shared icon bundles. SetIcon resolves a path to a table entry, then joins the
 * IconData already kept for that bundle or creates one and starts its load. CheckUpdate erases the
 * entries whose IconData reports that it has let go.
 */
#include "game/resources/icons/IconManager.h"

#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/framework/log/Debug.h"
#include "game/resources/ResConst.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/resources/icons/GameSpriteData.h"
#include "game/resources/icons/IconData.h"

namespace Tessel {
namespace {

constexpr float kSecondsBetweenPasses = 3;
constexpr char kDefaultIcon[] = "ui/common/defaulticon";

void ShowBuiltin(std::string_view path, Image& img, bool isOrid) {
  img.SetEnabled(true);
  img.SetSprite(GameObjectManager::Load<Sprite>(path));
  if (isOrid) img.SetNativeSize();
}

}  // namespace

IconManager& IconManager::GetIns() {
  static IconManager instance;
  return instance;
}

Node& IconManager::Root() {
  if (!_root) {
    _root = Node::Create("atlas");
    _root->SetActive(false);
    _root->KeepAcrossScenes();
  }
  return *_root;
}

void IconManager::SetIcon(const std::string& path, Image* img, bool isOrid) {
  if (!img) return;

  // An image belongs to one bundle at most. Without this, an earlier icon that finishes loading
  // late would replace the new one.
  UnloadImage(img);
  if (ResConst::UseAllLocalRes && !path.empty()) return ShowBuiltin(path, *img, isOrid);

  const Ref<GameSpriteData> data = GameSpriteData::Find(path);
  if (!data) {
    ShowBuiltin(kDefaultIcon, *img, /*isOrid=*/false);
    Debug::LogError("资源无配置：" + path);
    return;
  }
  if (const Ref<IconData> known = ValueOr(AtlasMaps, data->fullPath)) {
    return known->AddImage(*img, isOrid, data->spriteName);
  }

  // The entry is stored before the load starts, so a second request for the same bundle joins it
  // instead of loading again.
  const Ref<IconData> entry = AtlasMaps[data->fullPath] = MakeRef<IconData>(Root());
  entry->AddImage(*img, isOrid, data->spriteName);
  const ResourceType type = data->isAtlas ? ResourceType::AssetType_Atlas : ResourceType::AssetType_sprite;
  // The callback is given a raw pointer. It stays valid because AtlasMaps keeps the entry at least
  // until its load is over.
  GameObjectManager::GetIns().LoadObject(data->fullPath, {entry.Get(), &IconData::OnSpriteAtlasLoaded}, {}, type,
                                         &entry->Holder());
}

void IconManager::UnloadImage(const Image* image) {
  for (const auto& [key, entry] : AtlasMaps) entry->RemoveImage(image);
}

void IconManager::CheckUpdate() {
  const float now = Clock::RealTime();
  // Passes are over 3 seconds apart, so a bundle can outlast its own delay by a few seconds.
  if (now - _lastTime <= kSecondsBetweenPasses) return;

  _lastTime = now;
  std::erase_if(AtlasMaps, [now](const auto& entry) { return entry.second->Update(now); });
}

}  // namespace Tessel
