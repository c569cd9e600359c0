#pragma once

#include "game/production/tips/ProductionTipItem.h"

namespace Tessel {

class MapItemExchangeMachine;

// The tip that tells that an exchange machine could be used. A tap opens the machine.
class ConvertProductItemLogic : public ProductionTipItem {
 public:
  void RefreshUI(ISceneTipBinder& binder) override;

 private:
  void OnInit() override;
  void OnBtnClick() const;

  Handle<Image> _icon;
  Ref<MapItemExchangeMachine> _me;
};

}  // namespace Tessel
