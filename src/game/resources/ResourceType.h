#pragma once

namespace Tessel {

// What to take out of a loaded resource.
enum class ResourceType {
  AssetType_default,
  AssetType_Audio,
  AssetType_TextAsset,
  AssetType_Texture,
  AssetType_model,
  AssetType_prefab,
  AssetType_sprite,
  AssetType_scene,
  AssetType_Atlas,
  AssetType_Shader,
  AssetType_Mat,
  AssetType_Font,
};

}  // namespace Tessel
