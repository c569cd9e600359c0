#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/shop/bank/BankInfo.h"

namespace Tessel {

class JsonNode;

// How often the player has bought a product in its current cycle, and when that began.
struct BankItemSaveData {
  std::string productId;
  std::string lastResetDate;
  int purchasedCount = 0;
};

// The shop: its catalogue, the purchase limits and their cycles, and the HUD's marks for a free product.
class BankModule : public BaseGameModule {
 public:
  // Seconds between two checks of the cycles.
  static constexpr float BANK_REFRESH_TIME = 30;

  BankModule() { _moduleId = GameModule::Bank; }

  // Builds the catalogue and starts the store.
  void InitStaticData();
  void Dispose() override { SeedRecords(); }

  BankInfo& Info() { return _info; }
  std::vector<std::string> ProductIds() const { return _info.allProductIds; }
  bool DiamondRedFlag() const { return _diamondRedFlag; }
  bool CoinRedFlag() const { return _coinRedFlag; }

  void ShowBank(BankType bankType);
  void CloseAndSave();
  void Buy(const Ref<BankItemVO>& product);

  // These start and stop the repeating check.
  void RefreshBankData();
  void StopBankTimer();
  void CheckAllStatus();
  void CheckItemVisible(BankItemVO& product);

  void ImportFromJson(const JsonNode* node);
  // Each product has a block of its own. These two describe the one that is being saved.
  std::string GetJsonKey() const;
  std::string ExportToJson() const;

  // For the developer panel.
  void ResetExportDataForGM();
  void ResetExportDataToYestodayForGM();

 private:
  void SeedRecords();
  BankItemSaveData& RecordOf(const BankItemVO& product) { return _runtimeData.at(product.productId); }
  void Save(const std::string& productId);

  // True when a new cycle began.
  bool CheckLastResetDate(BankItemVO& product);
  void CheckNewFlag(BankItemVO& product);
  // True when the product can be taken for free.
  bool CheckRedIcon(BankItemVO& product);
  // The HUD's mark of a bank type. Other types have none.
  void ShowRedIcon(BankType bankType);
  void HideRedIcon(BankType bankType);
  void SetRedIcon(BankType bankType, bool isOn);
  // Only while no free product of any type can be taken.
  void HideAllRedIcon(bool hasFreeProduct);
  static void UpdateBank();

  void PaySuccess(const Ref<BankItemVO>& product);
  void UpdatePurchasedCount(BankItemVO& product);

  BankInfo _info;
  OrderedMap<std::string, BankItemSaveData> _runtimeData;
  std::string _saveProductId;
  bool _diamondRedFlag = false;
  bool _coinRedFlag = false;
  int _refreshTimer = 0;
};

}  // namespace Tessel
