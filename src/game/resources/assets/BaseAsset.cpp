/*
 * Holds the content of a loaded resource and hands it out by type. AttachContent takes a bundle, a
 * single object or raw bytes; for a bundle, one of the two extract methods then fills `_assets`,
 * picks the main object and signals completion. The accessors look only at what is already there,
 * so they find nothing of a bundle before its extraction. UnLoad lets go of the bundle and, if
 * asked, of the objects too.
 */
#include "game/resources/assets/BaseAsset.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleRequests.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Template.h"

namespace Tessel {
namespace {

constexpr float kExtractSeconds = 10;

template <class T>
Ref<T> FirstOf(const std::vector<Ref<Asset>>& assets) {
  // Order matters: with several objects of the type, the earliest extracted wins.
  for (const Ref<Asset>& asset : assets) {
    if (Ref<T> found = asset.As<T>()) return found;
  }
  return nullptr;
}

}  // namespace

std::string BaseAsset::Text() const {
  const Ref<Asset> main = MainObject();
  if (!main) return {};

  const Ref<TextAsset> text = main.As<TextAsset>();
  // An object that is no text asset answers with its name.
  return text ? text->GetText() : main->Name();
}

Ref<Texture> BaseAsset::GetTexture() const {
  return MainObject().As<Texture>();
}

Ref<AudioClip> BaseAsset::GetAudioClip() const {
  return MainObject().As<AudioClip>();
}

Ref<SpriteAtlas> BaseAsset::Atlas() const {
  return FirstOf<SpriteAtlas>(_assets);
}

Ref<Sprite> BaseAsset::sprite() const {
  return FirstOf<Sprite>(_assets);
}

Ref<Object> BaseAsset::Instantiate() const {
  // A template gives a new instance on each call. Anything else is returned itself and so is
  // shared between callers.
  if (const Ref<Template> source = MainObject().As<Template>()) return source->Instantiate();
  return MainObject();
}

void BaseAsset::AttachContent(Ref<Bundle> bundle) {
  _wwwBundle = std::move(bundle);
  // Objects of earlier content must go, since TryExtract appends to this list.
  _assets.clear();
}

void BaseAsset::AttachContent(Ref<Asset> object) {
  _assets = {std::move(object)};
  // The object is ready as it is; without a bundle, a later extract call adds nothing and just
  // completes.
  _wwwBundle = nullptr;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the bytes are the asset's; some kinds keep them.
void BaseAsset::AttachContent(std::string content) {
  _srcSprite = Sprite::Create(Texture::FromBytes(content), {.pivot = {0, 0}});
}

// `mainName` is taken by value because the coroutine uses it after suspending, when a caller's
// string might be gone.
Task<> BaseAsset::TryExtractAsync(std::string mainName) {
  if (_wwwBundle) {
    BundleExtractRequest request(_wwwBundle);
    const float deadline = Clock::Time() + kExtractSeconds;
    // Polled once before the loop, so a request that is done at once costs no frame. After ten
    // seconds the wait is given up and `_assets` stays unchanged.
    bool isDone = request.Poll();
    while (!isDone && Clock::Time() < deadline) {
      co_await NextFrame();
      isDone = request.Poll();
    }
    if (isDone) {
      _assets = request.Assets();
      _scanMainAsset(mainName);
    }
  }
  // Reached without a bundle and after a timeout as well, so completion does not prove that there
  // are objects.
  LoadComplete();
}

void BaseAsset::TryExtract(const std::string& mainName) {
  for (size_t entry = 0; _wwwBundle && entry < _wwwBundle->EntryCount(); ++entry) {
    // Entries that yield nothing are skipped, so positions in `_assets` can differ from those in
    // the bundle. The main object is therefore searched in `_assets`.
    if (Ref<Asset> asset = _wwwBundle->Extract(entry)) _assets.push_back(std::move(asset));
  }
  _scanMainAsset(mainName);
  LoadComplete();
}

void BaseAsset::UnLoad(bool unloadAllLoadedObjects) {
  _wwwBundle = nullptr;
  // With false, objects already extracted stay available after the bundle is released.
  if (!unloadAllLoadedObjects) return;

  _assets.clear();
  _srcSprite = nullptr;
  _data = std::string();
}

}  // namespace Tessel
