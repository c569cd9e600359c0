/*
 * Builds one parent node holding a ground plane and an orthographic camera, and feeds the camera's
 * picture to the plane's material. Moving or tilting the parent carries both along, while
 * SetCastPosition moves the light alone and turns the plane to suit. Update passes the picture on.
 */
#include "game/effects/passes/ShadowComponent.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

namespace Tessel {
namespace {

constexpr float kPlaneReach = 12;
constexpr Vec3 kPlaneScale{1.21f, 1, 0.95f};
constexpr float kCameraSize = 10;
constexpr float kCameraAspect = 1.461972f;
constexpr int kTextureSide = 1024;

Ref<Mesh> GroundPlane() {
  const Vec2 uvs[] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
  std::vector<Vec3> corners;
  // Maps texture coordinates 0..1 to -12..12 on the ground, so (1, 0) becomes the corner (12, 0,
  // -12).
  for (const Vec2 uv : uvs) corners.push_back(Vec3(uv.x * 2 - 1, 0, uv.y * 2 - 1) * kPlaneReach);

  auto mesh = MakeRef<Mesh>();
  mesh->SetPositions(corners);
  mesh->SetUvs(uvs);
  mesh->SetTriangles(std::array{0, 1, 2, 1, 3, 2});
  return mesh;
}

}  // namespace

// The parent node has to be created first, since both other nodes are made under it; the member
// order in the class ensures that.
ShadowComponent::ShadowComponent()
    : _shadowNode(Node::Create("ShadowNode")),
      _planeNode(Node::Create("ShadowPlaneNode", _shadowNode.Get())),
      _camera(Node::Create("ShadowCameraNode", _shadowNode.Get())->AddComponent<Camera>()),
      _material(Material::Create(Shader::Find("Custom/ShadowShader"))) {
  const Handle<MeshRenderer> plane = _planeNode->AddComponent<MeshRenderer>();
  plane->SetMesh(GroundPlane());
  plane->SetSharedMaterial(_material);
  _planeNode->SetLocalScale(kPlaneScale);

  _camera->SetOrthographicSize(kCameraSize);
  _camera->SetAspect(kCameraAspect);
  _camera->SetBackgroundColor(Color::Clear());
  _camera->SetTargetTexture(RenderTexture::Create(kTextureSide, kTextureSide, /*withDepth=*/true));
}

void ShadowComponent::SetCastPosition(float x, float y, float z) {
  Node& light = _camera->GetNode();
  // The light must be moved before it is aimed, and the plane's angle is read from the aimed
  // rotation. A forward along +x gives 0 degrees, one along +z gives 90.
  light.SetLocalPosition({x, y, z});
  light.LookAt(Position());

  const Vec3 forward = light.Rotation() * Vec3(0, 0, 1);
  _planeNode->SetLocalEulerAngles({0, std::atan2(forward.z, forward.x) * kRadToDeg, 0});
}

void ShadowComponent::Update(int64_t, int) {
  _material->SetMainTexture(_camera->TargetTexture());
}

}  // namespace Tessel
