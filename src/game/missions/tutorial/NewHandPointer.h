#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
class Tween;
}  // namespace engine

namespace Tessel {

class MapItemBase;

// A row's handAnim.
enum class NewHandAnim { Tap, Harvest, Plant, Market, Produce, Exchange };

// The overlay's hand, which acts out what the player is to do, and the thing that it drags.
class NewHandPointer : public Object {
 public:
  NewHandPointer(Image& hand, Image& dragged);

  // Starts what the running small step asks for.
  void RefreshHandAnim();
  void HideHandAnim();

 private:
  void ShowHandMoveAnim();
  void ShowHandClickAnim();
  void ShowHandShouHuoAnim();
  void ShowHandZhongZhiAnim();
  void ShowHandZhongZhiAssAnim();
  void ShowHandMarketAnim();
  void ShowHandProduceAnim();
  void ShowHandExchangeAnim();

  void SetPressed(bool isPressed);
  // An empty path keeps the picture.
  void Hold(const std::string& spritePath, float size);
  void StrokeFields(Vec3 toolWorldPos, float leadSeconds, float delay);
  // Gives the dragged thing's tween.
  Tween& Follow(const std::vector<Vec3>& path, float seconds, int loops, float delay = 0);
  Vec3 FromWorld(Vec3 worldPos) const;
  Vec3 MiddleOf(const MapItemBase& item) const;

  Handle<Image> _handImg;
  Handle<Image> _handDragImg;
  Handle<Node> _hand;
  Handle<Node> _dragged;
};

}  // namespace Tessel
