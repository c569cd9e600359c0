#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/shop/bank/BankItemVO.h"

namespace Tessel {

// Holds the package that the shop's detail panel shows.
class BankInfoModule : public BaseGameModule {
 public:
  BankInfoModule() { _moduleId = GameModule::BankInfo; }

  static BankInfoModule& Get();

  const Ref<BankItemVO>& ItemVO() const { return _itemVO; }
  void ShowBankInfo(const Ref<BankItemVO>& product);
  void Close();

 private:
  Ref<BankItemVO> _itemVO;
};

}  // namespace Tessel
