#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/shop/discountpro/DiscountProInfo.h"

namespace Tessel {

// Holds and saves the state of the advanced offers.
class DiscountProModule : public BaseGameModule {
 public:
  DiscountProModule() { _moduleId = GameModule::DiscountPro; }

  void InitStaticData();
  void Dispose() override;

  DiscountProInfo& Info() { return _info; }

  void ImportFromJson(const JsonNode* node);
  std::string ExportToJson() const { return _info.RuntimeVO.ToJson(); }

 private:
  DiscountProInfo _info;
};

}  // namespace Tessel
