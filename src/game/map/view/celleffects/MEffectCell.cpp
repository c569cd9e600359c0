/*
 * Carries one wisp through its flight: `initCell` dresses a renderer with the flight's values and
 * activates the cell, and each update moves it and spends its remaining time until it turns
 * inactive. The scene node outlives `reset`, so a cell from the pool can start again with the node
 * it has.
 */
#include "game/map/view/celleffects/MEffectCell.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/framework/util/MathUtils.h"
#include "game/map/model/MMapConst.h"

namespace Tessel {

void MEffectCell::initCell(const Ref<Sprite>& cellSprite, const Ref<Material>& mat, const CellFlight& flight,
                           Node& parent) {
  static int nextNumber = 0;
  if (!cellSprite) return;

  // The handle is empty at first use and after `destroyObject`; both cases get a new node.
  if (!_renderer) _renderer = Node::Create(Format("eftcell_{0}", nextNumber++))->AddComponent<SpriteRenderer>();
  _flight = flight;
  _renderer->SetSprite(cellSprite);
  _renderer->SetColor(flight.color.WithAlpha(Clamp01(flight.alpha)));
  _renderer->SetEnabled(true);
  _renderer->SetSortingLayer(MMapConst::SORT_LAYER_PIN);
  // Has to follow the flight and the sprite, because it reads the duration and the sprite's
  // texture.
  if (mat) ApplyMaterial(*mat);

  Node& node = _renderer->GetNode();
  node.SetParent(&parent, Keep::World);
  node.SetLocalRotation({});
  node.SetLocalScale({flight.scale, flight.scale, 1});
  Active = true;
}

void MEffectCell::ApplyMaterial(Material& mat) {
  if (Effecttype == TopEffectType::SandStream) mat.SetMainTexture(_renderer->GetSprite()->GetTexture());
  _renderer->SetSharedMaterial(&mat);
  if (!mat.HasProperty("_TimeOffset")) return;

  // The offset goes into a property block, so it belongs to this renderer alone while the material
  // stays shared.
  PropertyBlock block;
  block.SetFloat("_TimeOffset", MathUtils::RandomValue() * _flight.duration);
  _renderer->SetPropertyBlock(block, /*materialIndex=*/0);
}

void MEffectCell::update(int64_t, int delta) {
  if (!Active) return;

  // With a velocity of 2 and a delta of 50 ms, the wisp moves 0.1 and its duration falls by 0.05
  // s.
  const float seconds = static_cast<float>(delta) * 0.001f;
  const Vec2 next = _flight.position + _flight.velocity * seconds;
  moveTo(next.x, next.y);
  _flight.duration -= seconds;
  Active = _flight.duration > 0;
}

void MEffectCell::moveTo(float px, float py) {
  _flight.position = {px, py};
  if (Active && _renderer) _renderer->GetNode().SetLocalPosition({px, py, 0});
}

void MEffectCell::reset(Node* pooltransform) {
  if (_renderer) _renderer->GetNode().SetParent(pooltransform, Keep::World);
  stop();
}

void MEffectCell::stop() {
  Active = false;
  _flight = {};
  if (!_renderer) return;

  _renderer->SetSprite(nullptr);
  _renderer->SetEnabled(false);
}

void MEffectCell::destroyObject() {
  if (_renderer) _renderer->GetNode().DestroyNow();
}

}  // namespace Tessel
