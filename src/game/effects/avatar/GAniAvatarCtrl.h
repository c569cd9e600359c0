#pragma once

#include "game/effects/avatar/GAniAvaterCanvas.h"

namespace Tessel {

// Shows its sibling "3dModel" in the flat scene: a camera of its own circles the model and draws it onto a quad.
class GAniAvatarCtrl : public Component {
 public:
  void InitComp();
  void ModifyLayer();

  // These apply the fields after a change.
  void OnSizeChanged();
  void OnCanvasPositionChanged();
  void OnShadowChanged();
  void OnViewDirectionChanged();

  void Describe(Fields& fields) override;

  Handle<Node> m_TargetRoot;
  float m_ViewDistance = 10;
  float m_ViewRotate = 0;
  float m_ViewUpward = 0;
  float m_YOffset = 0;
  float m_Width = 1;
  float m_Height = 1;
  float m_Fov = 5;  // The camera's orthographic size.
  int m_TextureWidth = 256;
  int m_TextureHeight = 256;
  Vec3 m_CanvasOffset;
  AvatarShadow m_Shadow;

 private:
  void OnCreate() override { InitComp(); }
  void BuildCanvas();
  AvatarView View() const { return {m_ViewDistance, m_ViewRotate, m_ViewUpward, m_YOffset}; }

  Handle<GAniAvaterCanvas> _avatarCanvas;
};

}  // namespace Tessel
