#pragma once

#include "game/Prelude.h"
#include "game/ui/UIIds.h"

namespace Tessel {

// A panel as the UI manager drives it. Times are milliseconds of the game clock.
class IUIPanel : public Object {
 public:
  virtual UIPanel UIId() const = 0;
  virtual bool Visible() const = 0;
  virtual bool IsOutAnim() const = 0;
  virtual bool NeedAdapt() const = 0;

  virtual void Show(bool isModel) = 0;
  virtual void Hide() = 0;
  virtual void CloseUI() = 0;
  virtual void Destroy() = 0;
  virtual void VisableChange() = 0;
  virtual void ShowInAnim() = 0;
  virtual void ShowOutAnim() = 0;
  virtual void AdaptPoScreen() = 0;

  virtual void OnFrameUpdate(int64_t time, int delta) = 0;
  virtual void OnLateFrame(int64_t time, int delta) = 0;
};

}  // namespace Tessel
