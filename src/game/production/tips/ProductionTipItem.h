#pragma once

#include "game/ui/BaseUIItem.h"
#include "game/world/tips/ISceneTipBinder.h"
#include "game/world/tips/ISceneTipUI.h"

namespace Tessel {

// The base of production's tips over the map: all of a tip hangs from its child "BackImg".
class ProductionTipItem : public BaseUIItem, public ISceneTipUI {
 public:
  Handle<Node> TipRoot() const final { return Root(); }
  Handle<Node> TipAnimTran() const final { return _backImg; }
  Handle<RectTransform> TipPosTran() const final { return _backImg->GetRectTransform(); }

 protected:
  void OnInit() override { Bind(_backImg, "BackImg"); }

  // Empty for a binder of another class.
  template <class T>
  static Ref<T> As(ISceneTipBinder& binder) {
    return dynamic_cast<T*>(&binder);
  }

  Handle<Node> _backImg;
};

}  // namespace Tessel
