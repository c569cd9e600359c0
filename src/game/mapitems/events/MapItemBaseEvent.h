#pragma once

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class MapItemBase;

// What a map item asks of its input handler.
class IMapItemEvent : public Object {
 public:
  virtual void DoTouch() = 0;
  virtual void DoSelect() = 0;
  virtual void DoClick() = 0;
  virtual void DoShortClick() = 0;
  virtual bool DoLongClick() = 0;
};

// Turns what the player does to an item into its reaction. A kind overrides the `On…` hooks.
class MapItemBaseEvent : public IMapItemEvent {
 public:
  explicit MapItemBaseEvent(MapItemBase& item);

  void DoTouch() override;
  void DoSelect() override { OnSelect(); }
  void DoClick() override;
  void DoShortClick() override { OnShortClick(); }
  bool DoLongClick() override { return OnLongClick(); }

  // UI pixels that a clicked item keeps above the screen's bottom edge.
  static constexpr float kBottomMargin = 100;

  // How far an item has to move on a screen of that size to lie inside the margins. The origin is the screen's centre.
  static Vec2 FocusCorrection(Vec2 middle, float top, float bottom, Vec2 screen, float bottomMargin = kBottomMargin);

 protected:
  virtual bool CanTouch() const;
  virtual void OnTouch() {}
  virtual void OnSelect() {}
  virtual void OnClick() {}
  virtual bool OnLongClick() { return true; }
  virtual void OnShortClick() {}
  // A kind whose click opens a panel along the bottom edge keeps its item above that panel.
  virtual float FocusBottomMargin() const { return kBottomMargin; }

  // Empty when the item is of another class.
  template <class Item>
  Ref<Item> ItemAs() const {
    return _item.As<Item>();
  }

  // Darkens the sprite for a moment.
  void Flash(float rate);

  Handle<MapItemBase> _item;

 private:
  void FocusCamera() const;
  void OnDelayBack();

  float _lastTouchStamp = 0;
};

}  // namespace Tessel
