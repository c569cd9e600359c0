#pragma once

#include "engine/base/Task.h"
#include "game/resources/TEventDispatcher.h"
#include "game/resources/assets/ISimpleAsset.h"

namespace engine {
class Bundle;
}  // namespace engine

namespace Tessel {

// The content of one registry entry: an open bundle with the objects taken out of it, or a file's bytes. It raises
// EVENT_COMPLETE when the content is ready for use.
class BaseAsset : public ISimpleAsset, public TEventDispatcher {
 public:
  const std::string& Bytes() const override { return _data; }
  std::string Text() const override;
  Ref<Asset> MainObject() const override { return ElementOr(_assets, _mainAssetIdx); }
  const std::vector<Ref<Asset>>& AllAssets() const override { return _assets; }
  Ref<Texture> GetTexture() const override;
  Ref<AudioClip> GetAudioClip() const override;
  Ref<SpriteAtlas> Atlas() const override;
  Ref<Sprite> sprite() const override;

  // A new node for a template; any other main object as it is.
  Ref<Object> Instantiate() const;

  void AttachContent(Ref<Bundle> bundle);
  void AttachContent(Ref<Asset> object);
  // Reads the bytes as a picture.
  virtual void AttachContent(std::string content);

  // Both end with LoadComplete, without objects when there is no bundle or it takes too long.
  Task<> TryExtractAsync(std::string mainName);
  void TryExtract(const std::string& mainName);

  void LoadComplete() const { dispatchEvent(EVENT_COMPLETE); }
  void LoadFail(std::string msg) const { dispatchEvent(EVENT_FAIL, std::move(msg)); }

  // Closes the bundle file, and with the flag lets go of the content too.
  void UnLoad(bool unloadAllLoadedObjects);

 protected:
  virtual void _scanMainAsset(const std::string& /*mainName*/) {}

  std::vector<Ref<Asset>> _assets;
  int _mainAssetIdx = 0;
  Ref<Sprite> _srcSprite;
  std::string _data;

 private:
  Ref<Bundle> _wwwBundle;
};

}  // namespace Tessel
