/*
 * Keeps a model's renderers next to a record of how each looked when it was added, and changes
 * their look in ways that the record can undo. Add appends to both vectors together, so the same
 * index always means the same renderer, and nothing is removed from either. Changes go through
 * ForEach, which passes over renderers that have since been destroyed. Highlighting swaps shared
 * materials, greying writes a property block, and Restore puts back order and materials and clears
 * the grey.
 */
#include "game/map/view/sprites/RendererSet.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapHelper.h"

namespace Tessel {
namespace {

constexpr float kGreyOn = 2;

bool IsMeshSprite(const Material& material) {
  if (!material.GetShader()) return false;

  const std::string& name = material.GetShader()->Name();
  return name == "Ember/Sprites/MeshSpriteShader" || name == "Ember/Sprites/MeshSprite2d" ||
         name == "Ember/Sprites/SceneMeshSprite";
}

// The choice depends on the material the renderer carries now, not on the authored one. A plain
// sprite on a node called "roundshadow" is refused the plain outline and falls through to the
// shader test; a material that matches no branch stays as it is.
void ShowOutline(Renderer& renderer, const Ref<Material>& authored) {
  const Ref<Material> material = renderer.SharedMaterial();
  if (!material) return;

  const bool isPlainSprite = material->Name() == "default_sprite" || material->Name() == "trans_sprite";
  if (material->Name() == "default_spriteUV") {
    renderer.SetSharedMaterial(MapHelper::GetMatsByKey("material/yellowuvanioutline"));
  } else if (isPlainSprite && renderer.GetNode().Name() != "roundshadow") {
    renderer.SetSharedMaterial(MapHelper::GetMatsByKey("material/yellowoutline"));
  } else if (IsMeshSprite(*material)) {
    renderer.SetSharedMaterial(MapHelper::GetMatsByKey("material/yellowoutline_mesh"));
    // The outline material replaced the one that held the picture, so the authored texture is
    // copied over. It goes to OwnMaterial and not to the material looked up by key, which other
    // renderers may be using too.
    if (const Ref<Material> own = renderer.OwnMaterial(); own && authored) own->SetMainTexture(authored->MainTexture());
  }
}

// Works through the renderer's property block, so the shared material itself is not edited. The
// block is read first and written back whole, which keeps other values already set in it.
void HandlerRenderMatGrey(Renderer& renderer, bool isGrey) {
  const Ref<Material> material = renderer.SharedMaterial();
  if (!material) {
    Debug::LogError(renderer.GetNode().Name(), "没有材质球。。。");
    return;
  }
  if (!material->HasProperty(MMapConst::GREY_PROPERTY)) return;

  PropertyBlock block = renderer.GetPropertyBlock();
  block.SetFloat(MMapConst::GREY_PROPERTY, isGrey ? kGreyOn : 0);
  renderer.SetPropertyBlock(block);
}

}  // namespace

// Walks by index because a destroyed renderer leaves an empty handle behind; dropping the entry
// from one vector alone would pair later renderers with the wrong record.
template <class Visitor>
void RendererSet::ForEach(Visitor visit) const {
  for (size_t i = 0; i < _renderers.size(); ++i) {
    if (_renderers[i]) visit(*_renderers[i], _authored[i]);
  }
}

// Call this while the renderer still looks as authored, since whatever it shows now becomes the
// state that Restore returns to.
void RendererSet::Add(Renderer& renderer) {
  const auto* picture = dynamic_cast<const SpriteRenderer*>(&renderer);
  _renderers.emplace_back(&renderer);
  _authored.push_back(
      {renderer.SortingOrder(), renderer.SharedMaterial(), picture ? picture->GetColor() : Color::White()});
}

void RendererSet::AddAll(const Renderers& renderers) {
  for (const Handle<Renderer>& renderer : renderers) Add(*renderer);
}

// max_element returns the first of equal maxima, so authored orders 3, 7, 7 give index 1. The
// handle can be empty, as the record of a destroyed renderer still takes part.
Handle<Renderer> RendererSet::Topmost() const {
  const auto top = std::ranges::max_element(_authored, {}, &Authored::order);
  return ElementOr(_renderers, top - _authored.begin());
}

Color RendererSet::AuthoredColor(const Renderer& renderer) const {
  const int index = IndexOf(_renderers, &renderer);
  return index >= 0 ? _authored[index].color : Color::White();
}

// Adds to the authored order and not to the current one, so repeated calls do not pile up: an
// authored 3 becomes 103 with base 100, then 203 with base 200.
void RendererSet::SetBaseOrder(int base) const {
  ForEach([&](Renderer& renderer, const Authored& authored) { renderer.SetSortingOrder(base + authored.order); });
}

void RendererSet::SetSortingLayer(std::string_view name) const {
  if (!name.empty()) ForEach([&](Renderer& renderer, const Authored&) { renderer.SetSortingLayer(name); });
}

void RendererSet::ChangeState(int c, std::string_view layerName) const {
  if (c == MMapConst::YELLOWCOLOR) {
    ForEach([](Renderer& renderer, const Authored& authored) { ShowOutline(renderer, authored.material); });
    return;
  }
  RestoreMaterials();
  SetSortingLayer(layerName);
}

void RendererSet::SetGrey(bool isGrey) const {
  ForEach([&](Renderer& renderer, const Authored&) { HandlerRenderMatGrey(renderer, isGrey); });
}

void RendererSet::Restore() const {
  // Materials go back before the grey is cleared, because the grey step skips a material without
  // the grey property, and an outline material may lack it.
  SetBaseOrder(0);
  RestoreMaterials();
  SetGrey(false);
}

void RendererSet::RestoreMaterials() const {
  ForEach([](Renderer& renderer, const Authored& authored) { renderer.SetSharedMaterial(authored.material); });
}

}  // namespace Tessel
