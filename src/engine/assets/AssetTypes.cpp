/*
 * Ties each kind of bundle entry to the C++ type that lookups compare with, so a request can be
 * matched to an entry before anything is made from it.
 */
#include "engine/assets/AssetTypes.h"

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Template.h"
#include "engine/ui/Font.h"

namespace engine {

const std::type_info& ClassOf(AssetKind kind) {
  switch (kind) {
    case AssetKind::Template: return typeid(Template);
    case AssetKind::Sprite: return typeid(Sprite);
    case AssetKind::Texture:
    case AssetKind::Pattern: return typeid(Texture);
    case AssetKind::Atlas: return typeid(SpriteAtlas);
    case AssetKind::Sound: return typeid(AudioClip);
    case AssetKind::Text: return typeid(TextAsset);
    case AssetKind::Font: return typeid(Font);
    case AssetKind::Material: return typeid(Material);
    case AssetKind::Shader: return typeid(Shader);
    case AssetKind::Mesh: return typeid(Mesh);
  }
  // Reached only by a value outside the enumeration; none of its kinds maps to Asset itself.
  return typeid(Asset);
}

}  // namespace engine
