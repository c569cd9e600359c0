/*
 * Finds the model beside its node, puts it on the avatar object layer and sets up a canvas child
 * that draws it. InitComp runs on creation and does nothing once a canvas exists; after a failure
 * it can be called again. The change methods push the current fields to the canvas and are
 * harmless before there is one.
 */
#include "game/effects/avatar/GAniAvatarCtrl.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/framework/log/Debug.h"

namespace Tessel {
namespace {

const ComponentType<GAniAvatarCtrl> kType("GAniAvatarCtrl");

}  // namespace

void GAniAvatarCtrl::Describe(Fields& fields) {
  fields.Add("m_ViewDistance", m_ViewDistance);
  fields.Add("m_ViewRotate", m_ViewRotate);
  fields.Add("m_ViewUpward", m_ViewUpward);
  fields.Add("m_YOffset", m_YOffset);
  fields.Add("m_Width", m_Width);
  fields.Add("m_Height", m_Height);
  fields.Add("m_Fov", m_Fov);
  fields.Add("m_TextureWidth", m_TextureWidth);
  fields.Add("m_TextureHeight", m_TextureHeight);
  fields.Add("m_CanvasOffset", m_CanvasOffset);
  // The shadow's members are listed flat, each under its own key, though they live in one struct.
  fields.Add("m_ShadowPosv", m_Shadow.posV);
  fields.Add("m_ShadowSizeX", m_Shadow.sizeX);
  fields.Add("m_ShadowSizeY", m_Shadow.sizeY);
  fields.Add("m_ShadowTransparent", m_Shadow.transparent);
}

void GAniAvatarCtrl::InitComp() {
  if (_avatarCanvas) return;

  const Handle<Node> parent = GetNode().Parent();
  if (!parent) return Debug::LogError("节点设置错误");
  m_TargetRoot = parent->FindChild("3dModel");
  if (!m_TargetRoot) return Debug::LogError("请设置目标节点");

  ModifyLayer();
  BuildCanvas();
  // These two return early without a canvas, so they must follow BuildCanvas.
  OnSizeChanged();
  OnCanvasPositionChanged();
}

void GAniAvatarCtrl::BuildCanvas() {
  // An existing first child is taken over as the canvas node, renamed and given a new layer and
  // rotation. A node is made only when there is no child.
  const Handle<Node> node = GetNode().ChildCount() > 0 ? GetNode().Child(0) : Node::Create("", &GetNode());
  node->SetLayer(GAniAvaterCanvas::LAYER_AVATAR);
  node->SetLocalRotation({});

  _avatarCanvas = node->GetOrAddComponent<GAniAvaterCanvas>();
  node->SetName("AvatarCanvas" + ToText(_avatarCanvas->AvatarId()));
  // The renderers are gathered once, so one added to the model later is not in the list. The
  // texture size and m_Fov are also passed on only here.
  _avatarCanvas->init(m_TargetRoot->GetComponentsInChildren<Renderer>(), m_TextureWidth, m_TextureHeight, m_Fov, View(),
                      *m_TargetRoot, m_Shadow);
}

// Reaches the nodes the model has at this moment; parts attached later need another call.
void GAniAvatarCtrl::ModifyLayer() {
  if (m_TargetRoot) m_TargetRoot->SetLayerRecursively(GAniAvaterCanvas::LAYER_ANIOBJ);
}

// Scales the quad and leaves the texture alone, so a width of 2 with a height of 1 stretches the
// same picture sideways.
void GAniAvatarCtrl::OnSizeChanged() {
  if (_avatarCanvas) _avatarCanvas->GetNode().SetLocalScale({m_Width, m_Height, 1});
}

void GAniAvatarCtrl::OnCanvasPositionChanged() {
  if (_avatarCanvas) _avatarCanvas->GetNode().SetLocalPosition(m_CanvasOffset);
}

void GAniAvatarCtrl::OnShadowChanged() {
  if (_avatarCanvas) _avatarCanvas->SetShadowPropertys(m_Shadow);
}

void GAniAvatarCtrl::OnViewDirectionChanged() {
  if (_avatarCanvas) _avatarCanvas->SetViewPosition(View());
}

}  // namespace Tessel
