// A camera's registration and projection; CameraDrawing.cpp has what it does in a frame.
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/DrawPass.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const ComponentType<Camera> kType("Camera");

// Built on first use, so the list exists whenever the first camera registers.
std::vector<Handle<Camera>>& Cameras() {
  static std::vector<Handle<Camera>> cameras;
  return cameras;
}

}  // namespace

// Cameras are tried in the order they registered, so the earliest match wins. A handle is tested
// before use, as its camera may be gone.
Handle<Camera> Camera::Main() {
  for (const Handle<Camera>& camera : Cameras()) {
    if (camera && camera->IsActiveAndEnabled() && camera->GetNode().Tag() == kMainTag) return camera;
  }
  return nullptr;
}

const std::vector<Handle<Camera>>& Camera::All() {
  return Cameras();
}

void Camera::OnCreate() {
  Cameras().emplace_back(this);
}

// Takes out this camera and, in the same sweep, handles that have gone empty.
void Camera::OnDestroy() {
  std::erase_if(Cameras(), [&](const Handle<Camera>& camera) { return !camera || camera == this; });
}

void Camera::Describe(Fields& fields) {
  fields.Add("depth", _depth);
  fields.Add("cullingMask", _cullingMask);
  fields.Add("clear", _clearsColor);
  fields.Add("background", _background);
  fields.Add("orthographic", _isOrthographic);
  fields.Add("size", _size);
  fields.Add("fieldOfView", _fieldOfView);
  fields.Add("near", _near);
  fields.Add("far", _far);
}

Vec2 Camera::PixelSize() const {
  return DrawPass::SizeOf(_target.Get());
}

// For example, a 1600 by 800 target gives 2. A screen counts as at least one pixel high, which
// keeps this from dividing by zero.
float Camera::Aspect() const {
  return _aspect.value_or(PixelSize().x / PixelSize().y);
}

// Undoes the node's position, then its rotation, then flips z, because the node looks along +z but
// view space along -z. The node's scale plays no part. With an unrotated camera at z = -10, a
// point at z = 0 moves to 10 and is flipped to -10.
Mat4 Camera::ViewMatrix() const {
  if (_viewMatrix) return *_viewMatrix;

  const Node& node = GetNode();
  const Mat4 flipZ = glm::scale(Mat4(1), {1, 1, -1});
  return glm::translate(flipZ * glm::mat4_cast(glm::conjugate(node.Rotation())), -node.Position());
}

// With size 5 and aspect 2 the orthographic view spans -10..10 across and -5..5 up. The field of
// view is the vertical angle.
Mat4 Camera::ProjectionMatrix() const {
  if (_projectionMatrix) return *_projectionMatrix;
  if (!_isOrthographic) return glm::perspective(_fieldOfView * kDegToRad, Aspect(), _near, _far);

  const float halfWidth = _size * Aspect();
  return glm::ortho(-halfWidth, halfWidth, -_size, _size, _near, _far);
}

// The division by w gives -1..1, which is moved to 0..1, so a point on the view axis normally
// lands at 0.5. The returned z comes from view space, not from the projected depth.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec4 inView = ViewMatrix() * Vec4(world, 1);
  const Vec4 projected = ProjectionMatrix() * inView;
  return {(Vec2(projected) / projected.w + 1.0f) / 2.0f, -inView.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

// Projects the axis point at the wanted depth to learn w and any offset there, then divides by the
// x and y scales. This holds only while the projection does not mix x and y. With size 5 and
// aspect 2, viewport (1, 0.5) gives 10 / 0 in view space. In perspective, z = 0 gives the camera's
// own position for every viewport point.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Mat4 projection = ProjectionMatrix();
  const Vec4 onAxis = projection * Vec4(0, 0, -viewport.z, 1);
  const Vec2 projected = (Vec2(viewport) * 2.0f - 1.0f) * onAxis.w;
  const Vec2 inView = (projected - Vec2(onAxis)) / Vec2(projection[0].x, projection[1].y);
  return glm::inverse(ViewMatrix()) * Vec4(inView, -viewport.z, 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

}  // namespace engine
