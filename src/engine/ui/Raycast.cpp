// The event system's hit test.
#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TreeQueries.h"

namespace engine {
namespace {

struct Hit {
  Node* node;
  const Canvas* canvas;
  size_t sequence;

  // As the camera sorts canvases, and then as a canvas paints.
  auto DrawOrder() const {
    return std::tuple(canvas->GetSortingLayer().Rank(), canvas->SortingOrder(), canvas->Serial(), sequence);
  }
};

// `canvas` draws this part of the tree, and `isOpen` says whether the pointer can reach it.
void Collect(Node& node, Vec3 worldPoint, const Canvas* canvas, bool isOpen, std::vector<Hit>& hits) {
  if (!node.IsActiveInHierarchy()) return;
  if (const auto* group = FindEnabled<CanvasGroup>(node); group && !group->BlocksRaycasts()) return;

  if (const Canvas* own = FindStandAloneCanvas(node)) {
    canvas = own;
    isOpen = FindEnabled<Raycaster>(node) != nullptr;
  }

  if (const Handle<RectTransform> rect = node.GetRectTransform(); rect && isOpen) {
    if (Covers(*rect, node.ToLocal(worldPoint))) {
      const auto* graphic = FindEnabled<Graphic>(node);
      if (graphic && graphic->IsRaycastTarget()) hits.push_back({&node, canvas, hits.size()});
    } else if (FindEnabled<RectMask>(node)) {
      isOpen = false;
    }
  }

  ForEachChildInDrawOrder(node, [&](Node& child) { Collect(child, worldPoint, canvas, isOpen, hits); });
}

// Top-most first. The result is good until the next call.
const std::vector<Hit>& HitsAt(Vec2 screenPoint) {
  static std::vector<Hit> hits;
  hits.clear();
  for (const Canvas* root : Canvas::Roots()) {
    Node& node = root->GetNode();
    Collect(node, node.ToWorld({Canvas::ScreenToLocal(node, screenPoint), 0}), root, false, hits);
  }
  std::ranges::sort(hits, std::greater(), &Hit::DrawOrder);
  return hits;
}

}  // namespace

std::vector<Handle<Node>> EventSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<Handle<Node>> hits;
  RaycastAll(screenPoint, hits);
  return hits;
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<Handle<Node>>& hits) {
  hits.clear();
  for (const Hit& hit : HitsAt(screenPoint)) hits.emplace_back(hit.node);
}

Handle<Node> EventSystem::Raycast(Vec2 screenPoint) {
  const std::vector<Hit>& hits = HitsAt(screenPoint);
  return hits.empty() ? nullptr : hits.front().node;
}

}  // namespace engine
