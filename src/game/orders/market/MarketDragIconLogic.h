#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/Prelude.h"

namespace engine {
class ScrollRect;
}

namespace Tessel {

class MarketInfo;

// The drag area of a card. A drag that rises lifts the icon, and high enough hands the building over to be placed; any
// other scrolls the list.
class MarketDragIconLogic : public Component, public PressHandler, public DragHandler {
 public:
  void Init(Handle<Node> icon, Handle<Node> arrow);
  void Show(int index, Ref<MarketInfo> info, Handle<ScrollRect> list);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Action longClickCallback;
  Action pointerUpCallback;
  Action realStartDragCallback;
  // Hears whether the building was handed over.
  Callback<void(bool)> endDragCallback;

 private:
  void OnUpdate() override;
  bool IsBarredByTutorial() const;
  Vec2 PointerPos(const PointerEvent& event) const;
  void ResetState();
  void Lift();
  void PutBack(const PointerEvent& event);
  void ReachTop(const PointerEvent& event);

  Handle<Node> _icon;
  Handle<Node> _arrow;
  Handle<ScrollRect> _scrollRect;
  Ref<MarketInfo> _marketInfo;
  int _index = 0;
  bool _isDraing = false;
  // The drag has ended at the top, though the finger is still down.
  bool _isEnd = false;
  // Seconds for which the icon has been held, until that counts as a long press.
  std::optional<float> _pressTime;
  Vec2 _startDragPos{};
};

}  // namespace Tessel
