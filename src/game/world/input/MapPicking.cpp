#include "game/world/input/MapPicking.h"

#include <algorithm>
#include <limits>

#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PolygonCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/sprites/MapObjComponent.h"

namespace Tessel {
namespace {

constexpr int kUnranked = -1;

// From the last hit to the first.
std::vector<Handle<PolygonCollider>> CollidersAt(Vec2 screenPoint) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return {};

  auto hits = PolygonCollider::AllAt(Vec2(camera->ScreenToWorldPoint(screenPoint)));
  std::reverse(hits.begin(), hits.end());
  return hits;
}

int RankOfLayer(const Renderer& renderer) {
  const auto& layers = MMapConst::layerSort;
  const auto found = std::find(layers.begin(), layers.end(), renderer.SortingLayerName());
  return found != layers.end() ? static_cast<int>(found - layers.begin()) : kUnranked;
}

}  // namespace

// A higher layer wins outright, but does not reset the order that later candidates have to beat.
Handle<Node> MapPicking::RayCastAllObject() {
  Handle<Node> best;
  Handle<Node> candidate;
  int bestRank = kUnranked;
  int bestOrder = std::numeric_limits<int>::min();

  for (const Handle<PolygonCollider>& hit : CollidersAt(Input::PointerPosition())) {
    Node& node = hit->GetNode();
    candidate = node.Parent() ? node.Parent() : Handle<Node>(&node);
    const std::vector<Handle<Renderer>> renderers = candidate->GetComponentsInChildren<Renderer>();
    if (renderers.empty()) continue;

    const int rank = RankOfLayer(*renderers.front());
    if (rank != kUnranked && rank < bestRank) continue;
    if (rank > bestRank) {
      best = candidate;
      bestRank = rank;
    }

    for (const Handle<Renderer>& renderer : renderers) {
      if (renderer->SortingOrder() <= bestOrder) continue;
      best = candidate;
      bestOrder = renderer->SortingOrder();
      break;
    }
  }
  return best ? best : candidate;
}

std::vector<Ref<MSpriteInfo>> MapPicking::AllSpritesAt(Vec2 screenPoint) {
  std::vector<Ref<MSpriteInfo>> sprites;
  for (const Handle<PolygonCollider>& hit : CollidersAt(screenPoint)) {
    if (Ref<MSpriteInfo> sprite = SpriteOf(&hit->GetNode())) sprites.push_back(std::move(sprite));
  }
  return sprites;
}

Ref<MSpriteInfo> MapPicking::SpriteOf(const Handle<Node>& node) {
  const Handle<MapObjComponent> object = node ? node->GetComponentInParents<MapObjComponent>() : nullptr;
  return object ? object->SpriteInfo().As<MSpriteInfo>() : nullptr;
}

}  // namespace Tessel
