#pragma once

#include "engine/base/Asset.h"
#include "game/Prelude.h"

namespace engine {
class AudioClip;
class Sprite;
class SpriteAtlas;
class Texture;
}  // namespace engine

namespace Tessel {

enum class AssetType { Bundle, Text, AudioClip, Texture, Sprite };

// What a load brought in. After a failed load every accessor gives nothing.
class ISimpleAsset : public Object {
 public:
  virtual AssetType GetAssetType() const = 0;

  // Of a data file.
  virtual const std::string& Bytes() const = 0;
  virtual std::string Text() const = 0;

  // Of a bundle.
  virtual Ref<Asset> MainObject() const = 0;
  virtual const std::vector<Ref<Asset>>& AllAssets() const = 0;
  virtual Ref<Texture> GetTexture() const = 0;
  virtual Ref<AudioClip> GetAudioClip() const = 0;
  virtual Ref<SpriteAtlas> Atlas() const = 0;
  virtual Ref<Sprite> sprite() const = 0;
};

}  // namespace Tessel
