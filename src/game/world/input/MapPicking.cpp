/*
 * Asks the polygon colliders at a point which map objects lie there, and reads each object's
 * sprite through the collider's node. Tap picking walks the hits from the last to the first and
 * compares sorting layers, then sorting orders, in one pass that skips decorations and, if that
 * finds nothing, in a second that admits them. The test for hiding buildings starts from a world
 * position instead, so it needs no camera, and compares sorting orders alone. No state is kept
 * between calls.
 */
#include "game/world/input/MapPicking.h"

#include <algorithm>
#include <limits>
#include <optional>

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
  // Without a main camera the point cannot be placed in the world, and callers get an empty list.
  if (!camera) return {};

  auto hits = PolygonCollider::AllAt(Vec2(camera->ScreenToWorldPoint(screenPoint)));
  std::reverse(hits.begin(), hits.end());
  return hits;
}

// The index in layerSort is the rank, so a layer listed later beats one listed earlier. A layer
// that is not listed gets -1, below them all.
int RankOfLayer(const Renderer& renderer) {
  const auto& layers = MMapConst::layerSort;
  const auto found = std::find(layers.begin(), layers.end(), renderer.SortingLayerName());
  return found != layers.end() ? static_cast<int>(found - layers.begin()) : kUnranked;
}

bool IsADecoration(const Node& node) {
  const Handle<MapObjComponent> object = node.GetComponentInParents<MapObjComponent>();
  const Ref<MSpriteInfo> sprite = object ? object->SpriteInfo().As<MSpriteInfo>() : nullptr;
  return sprite && sprite->SpriteType() == MSpriteType::MapDec;
}

// A higher layer wins outright, but does not reset the order that later candidates have to beat.
Handle<Node> TopmostOf(const std::vector<Handle<PolygonCollider>>& hits, bool passOverDecorations) {
  Handle<Node> best;
  Handle<Node> candidate;
  int bestRank = kUnranked;
  int bestOrder = std::numeric_limits<int>::min();

  for (const Handle<PolygonCollider>& hit : hits) {
    Node& node = hit->GetNode();
    if (passOverDecorations && IsADecoration(node)) continue;

    // The collider's parent stands for the object, so renderers beside the collider count as well
    // as those below it.
    candidate = node.Parent() ? node.Parent() : Handle<Node>(&node);
    const std::vector<Handle<Renderer>> renderers = candidate->GetComponentsInChildren<Renderer>();
    if (renderers.empty()) continue;

    const int rank = RankOfLayer(*renderers.front());
    // An unranked layer passes this test too, and can still win by its order further down.
    if (rank != kUnranked && rank < bestRank) continue;
    if (rank > bestRank) {
      best = candidate;
      bestRank = rank;
    }

    // An equal order leaves the earlier candidate in place. If the order to beat is 5, a candidate
    // of the same layer with orders 3 and 8 takes over at the 8, which is then the order to beat.
    for (const Handle<Renderer>& renderer : renderers) {
      if (renderer->SortingOrder() <= bestOrder) continue;
      best = candidate;
      bestOrder = renderer->SortingOrder();
      break;
    }
  }
  // Nothing was best only if no candidate had a renderer. The last candidate then answers, or null
  // if there was none.
  return best ? best : candidate;
}

// A drawing without renderers gets the lowest int, so it is never in front of another.
int FrontOf(const Node& drawing) {
  int front = std::numeric_limits<int>::min();
  for (const Handle<Renderer>& renderer : drawing.GetComponentsInChildren<Renderer>()) {
    front = std::max(front, renderer->SortingOrder());
  }
  return front;
}

// The centre of the box around all renderers, not the mean of their centres: spans of 0 to 2 and 4
// to 10 give 5, not 4. Empty without renderers.
std::optional<Vec3> MiddleOf(const Node& drawing) {
  std::optional<Bounds> box;
  for (const Handle<Renderer>& renderer : drawing.GetComponentsInChildren<Renderer>()) {
    const Bounds& its = renderer->WorldBounds();
    if (!box) {
      box = its;
      continue;
    }
    box->Include(its.min);
    box->Include(its.max);
  }
  return box ? std::optional(box->Center()) : std::nullopt;
}

}  // namespace

// A decoration answers no tap, so one drawn in front of a bush or a chest lets the tap through to what stands behind
// it, where it took the tap and nothing happened; a decoration alone under the finger is still what the tap touched.
Handle<Node> MapPicking::RayCastAllObject() {
  const std::vector<Handle<PolygonCollider>> hits = CollidersAt(Input::PointerPosition());
  if (Handle<Node> behind = TopmostOf(hits, /*passOverDecorations=*/true)) return behind;
  return TopmostOf(hits, /*passOverDecorations=*/false);
}

// One entry for each collider, so a sprite with two colliders under the point is listed twice.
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

std::optional<Vec2> MapPicking::MiddleOnScreen(const Ref<MSpriteInfo>& sprite) {
  const Handle<Node> drawing = sprite ? sprite->Display().GetNode() : nullptr;
  const std::optional<Vec3> middle = drawing ? MiddleOf(*drawing) : std::nullopt;
  const Handle<Camera> camera = Camera::Main();
  if (!middle || !camera) return std::nullopt;

  return Vec2(camera->WorldToScreenPoint(*middle));
}

bool MapPicking::IsHiddenByABuilding(const Ref<MSpriteInfo>& sprite) {
  const Handle<Node> drawing = sprite ? sprite->Display().GetNode() : nullptr;
  const std::optional<Vec3> middle = drawing ? MiddleOf(*drawing) : std::nullopt;
  if (!middle) return false;

  const int front = FrontOf(*drawing);
  for (const Handle<PolygonCollider>& hit : PolygonCollider::AllAt(Vec2(*middle))) {
    const Ref<MSpriteInfo> other = SpriteOf(&hit->GetNode());
    if (!other || other == sprite || other->SpriteType() != MSpriteType::Building) continue;

    const Handle<Node> its = other->Display().GetNode();
    // Strictly greater: a building with the same front order does not hide the sprite.
    if (its && FrontOf(*its) > front) return true;
  }
  return false;
}

}  // namespace Tessel
