/*
 * Every so often renders the scene through a hidden camera whose view is the main camera's,
 * reflected in the node's plane. Each picture first makes or refreshes the camera and texture,
 * then aims, then renders and publishes through shader globals. Those globals are shared, so the
 * latest picture replaces any earlier one. Disabling releases both objects, and the next picture
 * makes them again.
 */
#include "game/effects/passes/SnapMirrorReflection.h"

#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Tessel {
namespace {

const ComponentType<SnapMirrorReflection> kType("SnapMirrorReflection");

constexpr int kFramesBetweenPictures = 30;
constexpr int kWaterLayer = 4;

// The plane holds the points p with dot(normal, p) + distance = 0.
Mat4 Reflection(Vec3 normal, float distance) {
  // Needs a unit normal. With normal (0, 1, 0) and distance -3, the plane is y = 3 and a point at
  // y = 5 lands at -5 + 6 = 1.
  Mat4 matrix(glm::mat3(1) - 2.0f * glm::outerProduct(normal, normal));
  matrix[3] = {-2 * distance * normal, 1};
  return matrix;
}

Vec4 PlaneInView(const Mat4& view, Vec3 point, Vec3 normal) {
  // The zero in w keeps translation out of the direction, while the point takes a 1 to be moved
  // fully.
  const Vec3 seenNormal = Normalized(Vec3(view * Vec4(normal, 0)));
  return {seenNormal, -glm::dot(Vec3(view * Vec4(point, 1)), seenNormal)};
}

// Cuts off what is behind the mirror.
Mat4 WithNearPlane(Mat4 projection, Vec4 plane) {
  // Replaces the depth row so that depth is -w on the given plane, which becomes the near limit,
  // and still w at the far corner opposite it. The w row is only read, so x, y and perspective
  // stay as they were.
  const Vec4 farCorner = glm::inverse(projection) * Vec4(glm::sign(plane.x), glm::sign(plane.y), 1, 1);
  const Vec4 scaled = plane * (2 / glm::dot(plane, farCorner));
  for (int column = 0; column < 4; ++column) projection[column].z = scaled[column] - projection[column].w;
  return projection;
}

}  // namespace

void SnapMirrorReflection::Describe(Fields& fields) {
  fields.Add("m_TextureSize", m_TextureSize);
  fields.Add("m_ClipPlaneOffset", m_ClipPlaneOffset);
  fields.Add("m_ReflectMaxDistance", m_ReflectMaxDistance);
  fields.Add("m_ReflectBackgroundColor", m_ReflectBackgroundColor);
  fields.Add("m_ReflectLayers", m_ReflectLayers);
}

void SnapMirrorReflection::OnLateUpdate() {
  // The first picture comes on the 10th call, later ones 30 calls apart. The count restarts before
  // the camera check, so a missing main camera costs a full wait.
  if (--_snapDelay > 0) return;
  _snapDelay = kFramesBetweenPictures;

  const Handle<Camera> main = Camera::Main();
  if (!main) return;

  CreateMirrorObjects();
  Aim(*main);
  RenderAndPublish();
}

void SnapMirrorReflection::CreateMirrorObjects() {
  const int side = std::max(m_TextureSize, 1);
  if (!m_ReflectionTexture || m_ReflectionTexture->Width() != side) {
    m_ReflectionTexture = RenderTexture::Create(side, side, /*withDepth=*/true);
    m_ReflectionTexture->SetName("__MirrorReflection" + ToText(GetNode().InstanceId()));
  }
  if (!m_ReflectionCamera) {
    m_ReflectionCamera = Node::Create("Mirror Refl Camera id" + ToText(GetNode().InstanceId()))->AddComponent<Camera>();
    // Disabled because Render is called by hand. A reflection reverses triangle winding, so
    // culling must be inverted or the wrong faces would vanish.
    m_ReflectionCamera->SetEnabled(false);
    m_ReflectionCamera->SetInvertCulling(true);
  }
  // Set again for each picture, which also attaches a texture that was just replaced. Layer 4 is
  // masked out whatever m_ReflectLayers holds.
  m_ReflectionCamera->SetTargetTexture(m_ReflectionTexture);
  m_ReflectionCamera->SetBackgroundColor(m_ReflectBackgroundColor.WithAlpha(0));
  m_ReflectionCamera->SetCullingMask(m_ReflectLayers & ~(1 << kWaterLayer));
}

// The two matrices carry all of the main camera's settings.
void SnapMirrorReflection::Aim(const Camera& main) const {
  const Vec3 point = GetNode().Position();
  const Vec3 normal = GetNode().Rotation() * Vec3(0, 0, 1);
  // The offset lifts the plane along its normal: a mirror facing up at y = 3 with offset 0.07
  // reflects at y = 3.07, and clipping uses that same height.
  const Mat4 reflection = Reflection(normal, -glm::dot(normal, point) - m_ClipPlaneOffset);
  const Mat4 view = main.ViewMatrix() * reflection;
  const Vec4 clipPlane = PlaneInView(view, point + normal * m_ClipPlaneOffset, normal);
  m_ReflectionCamera->SetViewMatrix(view);
  m_ReflectionCamera->SetProjectionMatrix(WithNearPlane(main.ProjectionMatrix(), clipPlane));

  const Vec3 angles = main.GetNode().EulerAngles();
  m_ReflectionCamera->GetNode().SetPosition(reflection * Vec4(main.GetNode().Position(), 1));
  m_ReflectionCamera->GetNode().SetEulerAngles({0, angles.y, angles.z});
}

void SnapMirrorReflection::RenderAndPublish() const {
  PropertyBlock& globals = Shader::Globals();
  globals.SetFloat("_reflectPloty", GetNode().Position().y);
  globals.SetFloat("_reflectMaxDistance", m_ReflectMaxDistance);

  // A texture cannot be read while it is drawn into.
  globals.SetTexture("_ReflectionTex", nullptr);
  globals.SetFloat("_reflectActive", 1);
  m_ReflectionCamera->Render();
  globals.SetFloat("_reflectActive", 0);

  globals.SetTexture("_ReflectionTex", m_ReflectionTexture);
  // The width of one texel in texture coordinates, 1/256 at the default size.
  globals.SetFloat("_reflectionScale", 1 / m_ReflectionTexture->Size().x);
}

void SnapMirrorReflection::OnDisable() {
  // A mirror that has no texture leaves the shared global alone.
  if (std::exchange(m_ReflectionTexture, nullptr)) Shader::Globals().SetTexture("_ReflectionTex", nullptr);
  if (const auto camera = std::exchange(m_ReflectionCamera, nullptr)) camera->GetNode().Destroy();
}

}  // namespace Tessel
