#pragma once

#include "engine/render/Sprite.h"
#include "game/effects/controllers/ShaderCtrl.h"

namespace Tessel {

// The controllers of what moves in the wind. What their parameters do is told in the shader that each one names.

// A sprite that waves on the shared quad: Surface/Waving. The material must have the sprite's texture.
class GDistortCrtl : public ShaderCtrl {
 public:
  GDistortCrtl();

  void GenerateMesh();
  void OnModifyPropertys();
  // Scales the node so that the quad has the sprite's size.
  void GenerateOridLocalScale();

  void Describe(Fields& fields) override;

  Ref<Sprite> m_Sprite;

 private:
  void OnEnable() override;
  void WriteState(PropertyBlock& block) const override;
};

// Gusts over grass or sand: Surface/DriftingGround.
struct GDriftGroundCtrl : ShaderCtrl {
  GDriftGroundCtrl();
};

// Surface/Flag. It shows the tween colour.
class GFlagFlutterCrtl : public ShaderCtrl {
 public:
  GFlagFlutterCrtl();

  void OnColorChange() override { Play(); }

 private:
  void OnStart() override;
  void WriteState(PropertyBlock& block) const override;

  float m_TimeOffset = RandomTimeOffset();
};

}  // namespace Tessel
