#pragma once

#include "game/ui/UIIds.h"

namespace Tessel {

// Opening and closing of panels and whole layers.
class IUIManager {
 public:
  virtual ~IUIManager() = default;

  virtual void Initialize() = 0;
  virtual void OpenUI(UIPanel id, bool anim) = 0;
  virtual void CloseUI(UIPanel id, bool anim) = 0;
  virtual void ShowUIRoot(UIOrder order) = 0;
  virtual void HideUIRoot(UIOrder order) = 0;
  virtual void HideAllUI(UIPanel excludeId) = 0;
};

}  // namespace Tessel
