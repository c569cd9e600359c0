/*
 * Picks a bundle's main object by name and chooses the asset class for a resource type.
 */
#include "game/resources/assets/AssetKinds.h"

namespace Tessel {

void BundleAsset::_scanMainAsset(const std::string& mainName) {
  // An empty `mainName` matches every object, so the last is taken. Without a match the index
  // stays as it was.
  for (int i = 0; i < Count(_assets); ++i) {
    if (_assets[i]->Name().ends_with(mainName)) _mainAssetIdx = i;
  }
}

Ref<BaseAsset> AssetFactory::CreateAsset(ResourceType resType) {
  switch (resType) {
    case ResourceType::AssetType_Audio: return MakeRef<AudioClipAsset>();
    case ResourceType::AssetType_TextAsset: return MakeRef<StringAsset>();
    case ResourceType::AssetType_Texture: return MakeRef<TextureAsset>();
    // Types without a case, such as prefabs, sprites and fonts, are handled as bundles.
    default: return MakeRef<BundleAsset>();
  }
}

}  // namespace Tessel
