#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class Camera;

// Draws the graphics below its node, later siblings on top. The root canvas has the camera and fills the screen; its
// local space has the origin at the screen's centre. A nested canvas does nothing unless it overrides the sorting: then
// its part of the tree is drawn at its own order, escapes the masks above it, and needs a `Raycaster` of its own.
class Canvas : public Drawable {
 public:
  // Fits the root canvases to the screen and rebuilds the layouts that changed. The frame loop calls it before drawing.
  static void UpdateAll();
  // The enabled canvases that have a camera.
  static const std::vector<Canvas*>& Roots();
  // The outermost canvas at or above the node; null when there is none.
  static Canvas* RootOf(const Node& node);

  // That of the root canvas.
  Handle<Camera> GetCamera() const;
  void SetCamera(Camera* camera);
  // Screen pixels for each unit of the root canvas.
  float ScaleFactor() const;

  bool OverridesSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }
  // Whether its part of the tree is sorted, clipped and hit apart from what is above it.
  bool StandsAlone() const { return IsActiveAndEnabled() && (_camera || _overrideSorting); }

  // Between screen pixels and the space of a node below a root canvas. Other nodes give zero.
  static Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
  static Vec2 LocalToScreen(const Node& node, Vec2 localPoint = {});
  static bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);

  void FitToScreen();

  bool IsSeenBy(const Camera& camera) override;
  void Draw(DrawQueue& queue) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateRootList();

  Handle<Camera> _camera;
  bool _overrideSorting = false;
  float _scaleFactor = 1;
};

// Beside a root canvas: makes it as wide (match 0) or as high (match 1) as the reference resolution.
class CanvasScaler : public Component {
 public:
  Vec2 ReferenceResolution() const { return _referenceResolution; }
  float Match() const { return _match; }
  void SetMatch(float match);

  float ScaleFor(Vec2 screenSize) const;

  void Describe(Fields& fields) override;

 private:
  Vec2 _referenceResolution{1920, 1080};
  float _match = 0;
};

// Beside a canvas: lets the pointer hit its graphics.
class Raycaster : public Component {};

}  // namespace engine
