/*
 * Adapts BaseAsset to the kinds of content a resource can carry. Each asset class reports its kind
 * and overrides just the accessors or the attach step where the base's behaviour does not fit, and
 * the factory creates one to suit a resource type.
 */
#pragma once

#include "game/resources/ResourceType.h"
#include "game/resources/assets/BaseAsset.h"

namespace Tessel {

class BundleAsset : public BaseAsset {
 public:
  AssetType GetAssetType() const override { return AssetType::Bundle; }

 protected:
  // The main object is the last whose name ends with `mainName`, or else the first.
  void _scanMainAsset(const std::string& mainName) override;
};

class StringAsset : public BaseAsset {
 public:
  AssetType GetAssetType() const override { return AssetType::Text; }

  // Bytes that are no UTF-8 become replacement characters.
  std::string Text() const override { return EncodeUtf8(DecodeUtf8(_data)); }
  // Keeps the raw bytes for Text to decode on each call; the base version would make a sprite of
  // them. Declaring it hides the other AttachContent overloads on this class, so reach those
  // through BaseAsset.
  void AttachContent(std::string content) override { _data = std::move(content); }
};

class SpriteAsset : public BaseAsset {
 public:
  AssetType GetAssetType() const override { return AssetType::Sprite; }
  // The sprite made from attached bytes, where the base searches the extracted objects.
  Ref<Sprite> sprite() const override { return _srcSprite; }
};

class AudioClipAsset : public BaseAsset {
 public:
  AssetType GetAssetType() const override { return AssetType::AudioClip; }
  // Empty, where the base would fall back to the main object's name.
  std::string Text() const override { return {}; }
  Ref<Texture> GetTexture() const override { return nullptr; }
};

class TextureAsset : public BaseAsset {
 public:
  AssetType GetAssetType() const override { return AssetType::Texture; }
  std::string Text() const override { return {}; }
  Ref<AudioClip> GetAudioClip() const override { return nullptr; }
};

class AssetFactory {
 public:
  static Ref<BaseAsset> CreateAsset(ResourceType resType);
};

}  // namespace Tessel
