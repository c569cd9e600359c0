#pragma once

#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace Tessel {

class ISceneTipBinder;

// The view of a tip. The class of each tip's UI item derives from BaseUIItem and from this; the tip finds it by the
// item's registration. Items are pooled, so RefreshUI must set everything that it shows.
class ISceneTipUI {
 public:
  // The item's root, which goes under the root of the tips.
  virtual Handle<Node> TipRoot() const = 0;
  // What the show and hide animations move.
  virtual Handle<Node> TipAnimTran() const = 0;
  // A rectangle below the item's root, which is put at the binder's top.
  virtual Handle<RectTransform> TipPosTran() const = 0;

  virtual void RefreshUI(ISceneTipBinder& binder) = 0;
  virtual void OnShow() {}
  virtual void OnHide() {}

 protected:
  ~ISceneTipUI() = default;
};

// The view of the strength tip or the bomb tip, which plays animations of its own. Its hide animation ends by
// deactivating its root.
class ISelfAnimatedTipUI : public ISceneTipUI {
 public:
  virtual void ShowMyInAnim(Action callback) = 0;
  virtual void ShowMyOutAnim(Action callback) = 0;
  virtual void StopInAnim() {}
  virtual void StopOutAnim() {}

 protected:
  ~ISelfAnimatedTipUI() = default;
};

}  // namespace Tessel
