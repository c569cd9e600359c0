/*
 * Puts a sprite on a neighbouring mesh renderer through a shared quad and material, with what
 * differs per object in a property block. OnEnable() fixes the order: renderer, mesh, material,
 * then properties, because OnModifyPropertys() does nothing while the renderer still has the
 * default material. Call that method again after changing the tint.
 */
#include "game/effects/meshes/DynamicMeshObject.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/effects/lighting/NightComp.h"
#include "game/effects/meshes/SpriteQuad.h"
#include "game/map/view/meshes/BatchUtils.h"

namespace Tessel {
namespace {

const ComponentType<DynamicMeshObject> kType("DynamicMeshObject");

bool Sways(const Ref<Material>& material) {
  return material && material->HasProperty("_SwingDirection");
}

bool HasOwnMaterial(const Renderer& renderer) {
  const Ref<Material> material = renderer.SharedMaterial();
  return material && material.Get() != &Material::DefaultModel();
}

}  // namespace

void DynamicMeshObject::Describe(Fields& fields) {
  fields.Add("m_Sprite", m_Sprite);
  fields.Add("m_Material", m_Material);
  fields.Add("m_Tint", m_Tint);
  _swing.Describe(fields);
}

void DynamicMeshObject::OnEnable() {
  // A fresh random offset keeps objects with the same settings from swaying in step.
  m_TimeOffset = RandomTimeOffset();
  _renderer = GetNode().GetComponent<MeshRenderer>();
  GenerateMesh();
  GenerateMat();
  OnModifyPropertys();
}

void DynamicMeshObject::GenerateMesh() {
  if (_renderer) UseSpriteQuad(*_renderer, m_Sprite.Get());
}

void DynamicMeshObject::GenerateMat() {
  // Once a material is set, later calls leave it in place.
  if (!m_Sprite || !m_Material || !_renderer || HasOwnMaterial(*_renderer)) return;

  _renderer->SetSharedMaterial(BatchUtils::GenerateNeedMat(m_Sprite->GetTexture(), m_Material));
}

void DynamicMeshObject::OnModifyPropertys() {
  if (!m_Sprite || !_renderer || !HasOwnMaterial(*_renderer)) return;

  _block.Clear();
  // SetPropertyBlock() below replaces the renderer's values, so the night value is fetched from it
  // first.
  NightComp::KeepColorFactor(*_renderer, _block);
  _block.SetColor("_RendererColor", m_Tint);
  _block.SetVector("_Offset", BatchUtils::GetSpreiteRect(*m_Sprite));
  if (Sways(m_Material) || Sways(_renderer->SharedMaterial())) {
    _swing.WriteTo(_block);
    _block.SetFloat("_TimeOffset", m_TimeOffset);
  }
  _renderer->SetPropertyBlock(_block);
}

void DynamicMeshObject::OnColorChange() {
  m_Tint = TweenColor();
  OnModifyPropertys();
}

void DynamicMeshObject::GenerateOridLocalScale() {
  // A sprite of 200 by 100 pixels at 100 per unit scales the unit quad to 2 by 1.
  if (m_Sprite) GetNode().SetLocalScale({SpriteSize(*m_Sprite), 1});
}

}  // namespace Tessel
