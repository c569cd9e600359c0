/*
 * Shows a live copy of the clicked building in a UI panel. Refresh clones the building's map
 * object under the panel's root, strips and brightens the copy, and frames it with a camera that
 * draws into a texture on the panel. The copy's look nodes are kept so that Switch can show or
 * hide them, and Clear hides the panel and destroys the copies. Root and camera are stored by
 * Refresh, so the framing steps depend on it having set them first.
 */
#include "game/mapitems/display/UIBuildingAnim.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PolygonCollider.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "game/effects/meshes/DynamicMeshObject.h"
#include "game/effects/meshes/PolygonColliderOptimizer.h"
#include "game/effects/surface/LightAnimators.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/MapItemState.h"
#include "game/mapitems/nodes/ObjAniNode.h"
#include "game/mapitems/nodes/ObjHudNode.h"

namespace Tessel {
namespace {

// The copy is measured in world units, and its root in UI pixels.
constexpr float kPixelsPerUnit = 100;
// Depth at which the copy is placed, while the camera sits at the local origin.
constexpr float kDistance = 100;
// World units added to the camera size, so the building does not touch the picture's edge.
constexpr float kMargin = 0.8f;
constexpr int kPictureSize = 768;
constexpr std::string_view kShadowName = "roundshadow";

Ref<Sprite> SpriteOf(const Node& node) {
  // The shadow has a sprite of its own, which must not be taken for the building's picture.
  if (node.Name() == kShadowName) return nullptr;
  if (const auto* renderer = node.FindComponent<SpriteRenderer>()) return renderer->GetSprite();

  const auto* mesh = node.FindComponent<DynamicMeshObject>();
  return mesh ? mesh->m_Sprite : nullptr;
}

// The building's own picture: a direct child if one has a sprite, else the nearest below.
Handle<Node> FindSpriteChild(const Node& node) {
  for (const Ref<Node>& child : node.Children()) {
    if (SpriteOf(*child)) return child;
  }
  // A second pass, so that a direct child wins over a deeper node in an earlier branch. The
  // branches are then searched in order, and the first with a sprite ends the search.
  for (const Ref<Node>& child : node.Children()) {
    if (Handle<Node> found = FindSpriteChild(*child)) return found;
  }
  return nullptr;
}

// Over all the sprite's physics shapes; none without a shape.
std::optional<Bounds> GetPhysicsBoundsPoint(const Sprite& sprite) {
  std::optional<Bounds> bounds;
  for (const auto& shape : sprite.Outline()) {
    for (const Vec2 point : shape) {
      // Starting from the first point keeps the origin out of the box when the shape does not
      // reach it.
      if (!bounds) bounds = Bounds{Vec3(point, 0), Vec3(point, 0)};
      bounds->Include(Vec3(point, 0));
    }
  }
  return bounds;
}

float ExtentOf(const Sprite& sprite) {
  const Vec3 size = GetPhysicsBoundsPoint(sprite).value_or(sprite.GetBounds()).Size();
  return std::max(size.x, size.y);
}

// In full light, whatever the time of day on the map.
void UpdateShaderParam(Renderer& renderer) {
  const Ref<Material> material = renderer.SharedMaterial();
  if (!material) return;

  // The values go into this renderer's property block; writing them to the shared material would
  // also change the buildings on the map.
  PropertyBlock block;
  for (const char* property : {"_ColorFactor", "_EnvColorFactor", "_ColorFactorVal"}) {
    if (material->HasProperty(property)) block.SetFloat(property, 1);
  }
  renderer.SetPropertyBlock(block);
}

void UpdateSpriteColor(Node& node) {
  // A light flare is switched off with everything below it, so its children need no visit.
  if (node.FindComponent<GLightFlareCrtl>()) return node.SetActive(false);

  if (auto* renderer = node.FindComponent<Renderer>()) UpdateShaderParam(*renderer);
  if (auto* picture = node.FindComponent<SpriteRenderer>(); picture && node.Name() != kShadowName)
    picture->SetColor(Color::White());
  for (const Ref<Node>& child : node.Children()) UpdateSpriteColor(*child);
}

template <class T>
void DestroyAll(const Node& root) {
  // The copy is still inactive at this stage, so the search has to include inactive nodes.
  for (const Handle<T>& component : root.GetComponentsInChildren<T>(Search::IncludeInactive)) component->Destroy();
}

}  // namespace

Ref<MapItemFunc> UIBuildingAnim::ItemBuilding() {
  return GameManager::GetUIDataModule().CurClickBuildingInfo;
}

void UIBuildingAnim::Refresh(const Handle<Node>& buildingTrans) {
  const Ref<MapItemFunc> building = ItemBuilding();
  const Handle<Node> source = building->MsInfo() ? building->MsInfo()->GetRenderFullObject() : nullptr;
  // Leaves before the stored root and camera are touched, so a failed call changes nothing in the
  // panel.
  if (!source) return Debug::LogError(Format("建筑动画：未找到建筑资源：{0}", building->UniqueID()));

  _buildingRoot = buildingTrans;
  _buildingCamTrans = _buildingRoot->FindChild(BUILDING_ANIM_CAM_NAME);
  ConnectCamera();
  _buildingRoot->SetActive(true);

  const Handle<Node> copy = source->Clone(_buildingRoot.Get());
  // Kept hidden until its layer, scale and colours are set, so that no half-prepared building is
  // drawn.
  copy->SetActive(false);
  // Clear finds the copy by this name.
  copy->SetName(BUILDING_ANIM_NAME);
  // The camera's mask lets through this one layer, so a node left on another would be missing from
  // the picture.
  copy->SetLayerRecursively(kLayer);
  InitBuildingAnim(*copy, source->GetComponentInChildren<ObjHudNode>(Search::IncludeInactive), building->UniqueID());
  copy->SetActive(true);
}

void UIBuildingAnim::ConnectCamera() const {
  Camera& camera = *_buildingCamTrans->GetComponent<Camera>();
  // A camera that has its texture is already connected; later calls reuse it instead of creating
  // another.
  if (camera.TargetTexture()) return;

  camera.SetCullingMask(1 << kLayer);
  camera.SetTargetTexture(RenderTexture::Create(kPictureSize, kPictureSize));
  _buildingRoot->GetComponent<RawImage>()->SetTexture(camera.TargetTexture());
}

void UIBuildingAnim::InitBuildingAnim(Node& copy, const Handle<ObjHudNode>& hudNode, int uniqueId) {
  const Handle<Node> spriteChild = FindSpriteChild(copy);
  if (!spriteChild) return Debug::LogError(Format("建筑动画：未获取到建筑Sprite:{0}", uniqueId));

  // The sprite was found by the same search, so SpriteOf is not null here.
  Frame(copy, *SpriteOf(*spriteChild), hudNode);
  DestroyAll<PolygonColliderOptimizer>(copy);
  DestroyAll<PolygonCollider>(copy);
  UpdateSpriteColor(copy);
  // A building drawn by a dynamic mesh keeps its ObjAniNode, and its looks are not taken over.
  if (spriteChild->FindComponent<SpriteRenderer>()) TakeOverLooks(copy);
}

// The tips' anchor is at the building's top, so half way up to it is its middle.
void UIBuildingAnim::Frame(Node& copy, const Sprite& sprite, const Handle<ObjHudNode>& hudNode) {
  float extent = ExtentOf(sprite);
  // Bounds set on the tips' node replace the sprite's extent, even when they are smaller.
  if (hudNode && hudNode->Setted())
    extent = std::max(std::abs(hudNode->left + hudNode->right), std::abs(hudNode->top + hudNode->down));
  // An extent of 4 gives 2 + 0.8 = 2.8.
  _buildingCamTrans->GetComponent<Camera>()->SetOrthographicSize(extent * 0.5f + kMargin);
  _buildingCamTrans->SetLocalPosition({});

  const Vec2 hud = hudNode ? Vec2(hudNode->GetNode().LocalPosition()) : Vec2();
  copy.SetLocalScale({kPixelsPerUnit, kPixelsPerUnit, 1});
  // Tips at (0, 3) put the copy at (0, -150), which brings the building's middle to the centre of
  // the view.
  copy.SetLocalPosition(Vec3(-hud * kPixelsPerUnit * 0.5f, kDistance));
}

void UIBuildingAnim::TakeOverLooks(Node& copy) {
  const Handle<ObjAniNode> driver = copy.GetComponentInChildren<ObjAniNode>(Search::IncludeInactive);
  if (!driver) return;

  // The node is fetched before its driver is destroyed, since the looks are searched under it.
  Node& looks = driver->GetNode();
  driver->Destroy();
  _idleAnim = looks.FindChild(BuildingLook::kIdle);
  _workAnim = looks.FindChild(BuildingLook::kWork);
  _cdAnim = looks.FindChild(BuildingLook::kCoolDown);
  _fadeAnim = looks.FindChild(BuildingLook::kFade);
}

void UIBuildingAnim::Clear() {
  if (!_buildingRoot) return;

  // Refresh adds a copy without removing the last, so the loop below clears as many as there are.
  // It needs DestroyNow: a copy that lingered would be found again without end.
  _buildingRoot->SetActive(false);
  while (const Handle<Node> copy = _buildingRoot->FindChild(BUILDING_ANIM_NAME)) copy->DestroyNow();
}

void UIBuildingAnim::Switch(const Handle<Node>& look, bool shown) {
  // A building need not have every look, so an empty handle is passed over.
  if (look) look->SetActive(shown);
}

}  // namespace Tessel
