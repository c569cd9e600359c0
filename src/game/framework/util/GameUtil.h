#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace engine {
class Mesh;
}

namespace Tessel {

// Searching the scene tree, colours as text, clock readings and a little geometry.
class GameUtil {
 public:
  static int64_t GetUtcUnix();
  // The local wall-clock time counted from 1970 as if it were UTC, in seconds or in milliseconds.
  static int64_t GetTimeStamp(bool inSeconds);

  // "#RRGGBB" and "#RRGGBBAA". A pair that is not hexadecimal counts as 0; too short a text gives the default.
  static Color HexToColorRGB(std::string_view hex, Color defaultColor);
  static Color HexToColorRGBA(std::string_view hex, Color defaultColor);
  static std::string ColorToHexRGB(Color color);
  static std::string ColorToHexRGBA(Color color);

  // Red in the top byte.
  static Color Uint2Color(uint32_t rgba);
  static uint32_t Color2Uint(Color color);
  static void ColorToRgba(uint32_t rgba, Vec4& channels) { channels = Uint2Color(rgba).ToVec4(); }

  // The first descendant of that name, depth first. The root itself does not count.
  static Handle<Node> FindSubTransform(const Node& root, std::string_view name);

  // The first T, at or below the root, whose node has that name. Inactive nodes count.
  template <class T>
  static Handle<T> GetUIComponet(const Node* root, std::string_view name) {
    if (!root) return nullptr;

    for (const Handle<T>& component : root->GetComponentsInChildren<T>(Search::IncludeInactive)) {
      if (component->GetNode().Name() == name) return component;
    }
    return nullptr;
  }

  // Moves every active node at or below the root to the layer, except those on `excludeLayer`.
  static void SetLayer(Node& root, int layer, int excludeLayer);

  // Zero for a line that runs along the plane.
  static Vec3 CalPlaneLineIntersectPoint(Vec3 planeVector, Vec3 planePoint, Vec3 lineVector, Vec3 linePoint);
  // Angles in radians.
  static Quat AxisRotationToQuaternion(float ax, float ay, float az, float rotation);
  static Quat EulerAnglesToQuaternion(float ax, float ay, float az);
  static bool IsZeroVector(Vec3 v);

  // Encloses the mesh renderers of the root's children, or of its whole active tree.
  static Bounds GetBoundsOfObject(const Node* root, bool onlySubChild);
  // Reaches `width` and `height` to either side of the origin.
  static Ref<Mesh> CreatePlaneMesh(float width, float height);
};

}  // namespace Tessel
