#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace Tessel {

class UIAnimLogic;

// Small helpers for UI nodes: activity, tints and ready-made tweens. Times are seconds unless said otherwise.
class UIEx {
 public:
  using AnimCallback = Callback<void(const std::string& name, UIAnimLogic& logic)>;

  template <class Map, class TKey, class TValue>
  static void AddSafe(Map& map, const TKey& key, TValue&& value) {
    map.insert_or_assign(key, std::forward<TValue>(value));
  }

  template <class T>
  static Handle<T> AddComponentSafe(Node& node) {
    return node.GetOrAddComponent<T>();
  }

  // Takes a node, a rectangle or a component, whose node it switches. An empty handle is ignored.
  template <class T>
  static void SetActiveEx(const Handle<T>& object, bool active) {
    if (!object) return;
    if constexpr (std::is_same_v<T, Node>) {
      object->SetActive(active);
    } else {
      object->GetNode().SetActive(active);
    }
  }

  static void SetGray(Image& image, bool gray);
  // The first six characters are the colour's hexadecimal digits.
  static void SetColor(Text& text, std::string_view color);
  static void SetDark(Image& image, float factor);
  static void SetAlpha(Graphic& graphic, float alpha);
  // Of the groups and effect controllers on the node and its active descendants.
  static void SetAlpha(Node& node, float alpha);

  // These three run until the target's tweens are killed.
  static void RotateForever(Node& node, float time, bool reverse);
  static void UpAndDown(Node& node, float startY, float time, float distance);
  static void Blink(Graphic& graphic, float blinkTime, float waitTime, float delay);

  static void SampleShake(Node& node, float angle, float duration, int times);
  // A tick mark that fades in and springs up to `y`.
  static void ShowDuiGouAnim(Image& image, float y, float duration, float delay);

  // Squash and stretch; `scaleTime` is the milliseconds of each step. The callback hears "Over".
  static void ShowQTan(Node& node, float scaleZoomIn, float scaleZoomOut, int scaleTime, AnimCallback callback = {});
  static void ShowQTan(Node& node, AnimCallback callback = {});
  static void ShowQTanIn(Node& node, AnimCallback callback = {});
  // Ends small but visible: hiding is left to the callback.
  static void ShowQTanOut(Node& node, AnimCallback callback = {});

  // The three stages of a button's feedback. A strength outside (0, 2] counts as 1.
  static void DoButtonDownAnim(Node& node, Vec3 initScale, float strength, Action callback);
  static void DoButtonDownLongAnim(Node& node, Vec3 initScale, float strength, Action callback);
  static void DoButtonUpAnim(Node& node, Vec3 initScale, float strength, Action callback);

  static Rect WorldRect(const RectTransform& rect);
  static bool Overlaps(const RectTransform& a, const RectTransform& b);
};

}  // namespace Tessel
