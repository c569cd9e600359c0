#pragma once

#include <optional>

#include "game/production/recipes/DragIcon.h"
#include "game/ui/BaseUIItem.h"

namespace Tessel {

class MarketInfo;

// The pointer handler of a feeder on offer. A feeder that is dragged out of the panel is handed over for placing.
class AnimalHomeDragIconLogic : public DragIcon {
 public:
  void Init(Node& icon, Node& arrow);
  void Reset(Ref<MarketInfo> marketInfo);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // Once a press, when the feeder is held without being dragged.
  Action LongClickCallback;
  Action RealStartDragCallback;
  // Hears whether the feeder has been handed over.
  Callback<void(bool)> EndDragCallback;

 private:
  void OnUpdate() override;
  void StartDragging();
  void LeavePanel();
  void PutBack();

  Handle<Node> _icon;
  Handle<Node> _arrow;
  Ref<MarketInfo> _marketInfo;
  Vec2 _startDragPos;
  // Seconds for which the press has lasted; nothing once it cannot become a long click.
  std::optional<float> _pressTime;
  bool _isDraing = false;
  // The pointer has left the panel, which ends the gesture.
  bool _isEnd = false;
};

// A feeder in the animal home's panel: how many the player holds, or else its price and the way to where it is made.
class AnimalHomeItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<MarketInfo>& marketInfo);
  Vec3 DragPos() const { return _iconDragLogic->GetNode().Position(); }

 private:
  void OnInit() override;
  void OnSearchBtn() const;

  Handle<Text> _nameTxt;
  Handle<Image> _icon;
  Handle<Button> _searchBtn;
  Handle<Node> _buyPart;
  Handle<Image> _buyIcon;
  Handle<Text> _buyTxt;
  Handle<Node> _otherPart;
  Handle<Text> _otherTxt;
  Handle<AnimalHomeDragIconLogic> _iconDragLogic;
  Ref<MarketInfo> _marketInfo;
};

}  // namespace Tessel
