#pragma once

#include "game/Prelude.h"

namespace Tessel {

class ISceneTipBinder;

// What a tip needs of the UI item that shows it.
// TODO(world)
class ISceneTipUI {
 public:
  virtual ~ISceneTipUI() = default;
  virtual Handle<Node> TipRoot() const = 0;
  virtual Handle<Node> TipAnimTran() const = 0;
  virtual Handle<RectTransform> TipPosTran() const = 0;
  virtual void RefreshUI(ISceneTipBinder& binder) = 0;
  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
};

}  // namespace Tessel
