/*
 * Opens and closes the detail panel of a bank product and keeps that product for the panel to
 * read.
 */
#include "game/shop/bank/BankInfoModule.h"

#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

const ModuleRegistration<BankInfoModule> kRegistration(GameModule::BankInfo);

}  // namespace

BankInfoModule& BankInfoModule::Get() {
  return *FindModule<BankInfoModule>(GameModule::BankInfo);
}

void BankInfoModule::ShowBankInfo(const Ref<BankItemVO>& product) {
  // Set before the panel opens, so that reading ItemVO() while opening gives this product. Close
  // leaves it in place.
  _itemVO = product;
  UICollection::GetIns().OpenUI(UIPanel::BankInfo, /*anim=*/true);
}

void BankInfoModule::Close() {
  UICollection::GetIns().CloseUI(UIPanel::BankInfo, /*anim=*/true);
}

}  // namespace Tessel
