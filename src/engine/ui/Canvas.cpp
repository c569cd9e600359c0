/*
 * Fits root canvases to the screen, converts points between screen pixels and node space, and
 * paints node trees into a draw queue. Enabled canvases with a camera enter one shared list, which
 * `UpdateAll` fits before it rebuilds layouts, so that layouts see the new sizes. Painting
 * descends from a canvas's node with the opacity and clip gathered so far, and stops at canvases
 * that stand alone, since each is drawn by its own `Draw`.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <glm/matrix.hpp>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TreeQueries.h"

namespace engine {
namespace {

const ComponentType<Canvas> kCanvasType("Canvas");
const ComponentType<CanvasScaler> kScalerType("CanvasScaler");
const ComponentType<Raycaster> kRaycasterType("Raycaster");
const ComponentType<RectMask> kMaskType("RectMask");
const ComponentType<DrawLast> kDrawLastType("DrawLast");

constexpr float kCameraDistance = 100;

// A static inside a function exists from the first call, whatever order the source files are
// initialised in.
std::vector<Canvas*>& RootList() {
  static std::vector<Canvas*> roots;
  return roots;
}

// Gives 1 without an enabled group, which leaves the product of opacities unchanged.
float GroupAlpha(const Node& node) {
  const auto* group = FindEnabled<CanvasGroup>(node);
  return group ? group->Alpha() : 1;
}

// Draws one canvas's part of the tree, in the space of the root canvas.
class TreePainter {
 public:
  TreePainter(DrawQueue& queue, const Canvas& root)
      : _queue(queue), _worldToCanvas(glm::inverse(root.GetNode().LocalToWorld())), _scale(root.ScaleFactor()) {
    _queue.SetSpace(root.GetNode().LocalToWorld());
  }

  // `alpha` and `clip` are copies, so what a node adds reaches its descendants but not its
  // siblings.
  void Paint(const Node& node, float alpha, std::optional<Rect> clip) {
    alpha *= GroupAlpha(node);
    // No descendant can raise the product again, so the whole branch is skipped.
    if (alpha <= 0) return;

    // Comes before the graphic, so a mask also clips the graphic on its own node.
    if (FindEnabled<RectMask>(node) && node.GetRectTransform()) {
      const Rect own = RectInCanvas(*node.GetRectTransform());
      clip = clip ? clip->Intersection(own) : own;
    }
    if (auto* graphic = FindEnabled<Graphic>(node); graphic && node.GetRectTransform()) {
      _queue.SetClip(clip);
      graphic->Draw(_queue, {_worldToCanvas * node.LocalToWorld(), alpha, _scale, Screen::Size() / 2.0f});
    }

    ForEachChildInDrawOrder(node, [&](Node& child) {
      if (child.IsActiveInHierarchy() && !FindStandAloneCanvas(child)) Paint(child, alpha, clip);
    });
  }

 private:
  Rect RectInCanvas(const RectTransform& rect) const {
    const Rect world = rect.WorldRect();
    return Rect::FromCorners(_worldToCanvas * Vec4(world.Min(), 0, 1), _worldToCanvas * Vec4(world.Max(), 0, 1));
  }

  DrawQueue& _queue;
  Mat4 _worldToCanvas;
  float _scale;
};

}  // namespace

void Canvas::UpdateAll() {
  // By index, with the size read each round, so that a change to the list during a fit doesn't
  // break the loop.
  for (size_t i = 0; i < RootList().size(); ++i) RootList()[i]->FitToScreen();
  Layout::RebuildChanged();
}

const std::vector<Canvas*>& Canvas::Roots() {
  return RootList();
}

// Goes on to the top after a find; the last canvas met is the outermost.
Canvas* Canvas::RootOf(const Node& node) {
  Canvas* root = nullptr;
  for (const Node* at = &node; at; at = at->Parent().Get()) {
    if (auto* canvas = at->FindComponent<Canvas>()) root = canvas;
  }
  return root;
}

Handle<Camera> Canvas::GetCamera() const {
  const Canvas* root = RootOf(GetNode());
  return root ? root->_camera : nullptr;
}

void Canvas::SetCamera(Camera* camera) {
  _camera = camera;
  UpdateRootList();
}

float Canvas::ScaleFactor() const {
  const Canvas* root = RootOf(GetNode());
  return root ? root->_scaleFactor : 1;
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 screenPoint) {
  const Canvas* root = RootOf(node);
  if (!root) return {};

  // Moves the origin to the screen's centre, then leaves pixels: on a 1000 by 500 screen at scale
  // 2, (750, 250) becomes (125, 0).
  const Vec2 inCanvas = (screenPoint - Screen::Size() / 2.0f) / root->_scaleFactor;
  return node.ToLocal(root->GetNode().ToWorld({inCanvas, 0}));
}

Vec2 Canvas::LocalToScreen(const Node& node, Vec2 localPoint) {
  const Canvas* root = RootOf(node);
  if (!root) return {};

  const Vec2 inCanvas = root->GetNode().ToLocal(node.ToWorld({localPoint, 0}));
  return inCanvas * root->_scaleFactor + Screen::Size() / 2.0f;
}

// The root is checked first, because without one `ScreenToLocal` gives zero, a point that may well
// lie in the rectangle.
bool Canvas::ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
  return RootOf(rect.GetNode()) && Covers(rect, ScreenToLocal(rect.GetNode(), screenPoint));
}

// The camera follows the canvas and not the reverse, so it may be a child of it.
void Canvas::FitToScreen() {
  const Vec2 screen = Screen::Size();
  // A screen without height would make the division for the scale below one by zero.
  if (!_camera || screen.x <= 0 || screen.y <= 0) return;

  Node& node = GetNode();
  const auto* scaler = node.FindComponent<CanvasScaler>();
  _scaleFactor = scaler ? scaler->ScaleFor(screen) : 1;

  RectTransform& rect = node.GetRectTransform() ? *node.GetRectTransform() : node.AddRectTransform();
  rect.SetPivot(Vec2(0.5f));
  rect.SetSize(screen / _scaleFactor);

  // Twice the orthographic size is the height the camera sees. With a size of 5 and a canvas 1080
  // high, one canvas unit is 10/1080 of a world unit.
  const Vec3 scale(2 * _camera->OrthographicSize() / rect.Height());
  if (node.LocalScale() != scale) node.SetLocalScale(scale);

  // Set after the scale, since scaling this node also moves a camera that is below it.
  const Vec3 eye = node.Position() - Vec3(0, 0, kCameraDistance);
  if (_camera->GetNode().Position() != eye) _camera->GetNode().SetPosition(eye);
}

// The camera is the root's, so a nested canvas that overrides sorting is seen by that one.
bool Canvas::IsSeenBy(const Camera& camera) {
  return StandsAlone() && GetCamera() == &camera;
}

void Canvas::Draw(DrawQueue& queue) {
  const Canvas* root = RootOf(GetNode());
  if (!root || !root->IsActiveAndEnabled()) return;

  float alpha = 1;
  // Painting starts at this node, so the groups above it are multiplied in here. Masks above are
  // left out: the clip starts empty.
  for (Handle<Node> above = GetNode().Parent(); above; above = above->Parent()) alpha *= GroupAlpha(*above);
  TreePainter(queue, *root).Paint(GetNode(), alpha, std::nullopt);
}

void Canvas::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields.Add("camera", _camera);
  fields.Add("overrideSorting", _overrideSorting);
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  UpdateRootList();
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  std::erase(RootList(), this);
}

// Erasing first keeps the canvas from being listed twice, and takes it off when its camera is
// gone. The fit at the end spares a new root from waiting for the next `UpdateAll`.
void Canvas::UpdateRootList() {
  std::erase(RootList(), this);
  if (!_camera || !IsActiveAndEnabled()) return;

  RootList().push_back(this);
  FitToScreen();
}

// Refits at once, so `ScaleFactor` is up to date for the code that follows.
void CanvasScaler::SetMatch(float match) {
  _match = Clamp01(match);
  if (auto* canvas = GetNode().FindComponent<Canvas>()) canvas->FitToScreen();
}

// Blends the two ratios by powers. With a reference of 1920 by 1080 and a screen of 960 by 1080
// they are 0.5 and 1: match 0 gives 0.5, match 1 gives 1, and 0.5 gives about 0.71. Reference
// sides below 1 count as 1, which avoids dividing by zero.
float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  const Vec2 ratio = screenSize / glm::max(_referenceResolution, Vec2(1));
  return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::Describe(Fields& fields) {
  fields.Add("referenceResolution", _referenceResolution);
  fields.Add("match", _match);
}

}  // namespace engine
