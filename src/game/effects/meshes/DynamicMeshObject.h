#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/effects/controllers/BaseCtrl.h"
#include "game/effects/controllers/ShaderParameters.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace Tessel {

// Shows a sprite on the mesh renderer beside it, swaying in gusts. All that share a texture share a quad and a
// material.
class DynamicMeshObject : public BaseCtrl {
 public:
  void GenerateMesh();
  // Keeps a material that the template gave the renderer.
  void GenerateMat();
  void OnModifyPropertys();
  // Scales the node so that the quad has the sprite's size.
  void GenerateOridLocalScale();

  void OnColorChange() override;
  void Describe(Fields& fields) override;

  Ref<Sprite> m_Sprite;
  Ref<Material> m_Material;
  Color m_Tint;

 private:
  void OnEnable() override;

  ShaderParameters _swing{{"m_SwingDirection", 0}, {"m_SwingPower", 0}, {"m_SwingSpeed", 0}, {"m_SwingTime", 10},
                          {"m_FadeTime", 0},       {"m_SilentTime", 0}, {"m_SwingFade", 0}};
  float m_TimeOffset = RandomTimeOffset();
  Handle<MeshRenderer> _renderer;
  PropertyBlock _block;
};

}  // namespace Tessel
