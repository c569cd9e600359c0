#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;
class PassportInfo;
class PassportOpen;
class SuperItem;
struct AwardItemInfo;
struct BankItemVO;

// The season passes: reward tracks that open at a level and are bought once. Buying within the offer window adds an
// extra reward to every award.
class PassportModule : public BaseGameModule {
 public:
  PassportModule();

  void InitData() override;
  void ImportFromJson(const JsonNode* group);
  void Dispose() override;
  void DoFrameUpdate(int64_t currentTime, int delta) override;

  // Activates the passes whose level has been reached.
  void CheckActivePassport();
  // Takes the extra rewards from unbought passes whose window has ended.
  void CheckPassportLimitTime();

  // A pass that is finished stays active until the next login.
  int PassportCnt() const { return Count(_activeInfos); }
  Ref<PassportInfo> GetPassportByIndex(int index) const { return ElementOr(_activeInfos, index); }
  Ref<PassportInfo> GetPassport(int ppid) const;
  bool IsActivePassport(int id) const { return static_cast<bool>(GetPassport(id)); }
  bool IsFinishPassport(int id) const { return Contains(_finishPasspordIds, id); }
  void SetIsShowUnlockAnim(int ppid, bool show);

  // Buys the pass whose panel is open.
  void Buy(const Action& onSuccess, const Action& onFail, const std::string& productID);
  // Takes a paid order that no purchase is waiting for. False when no unbought pass is sold as that product.
  bool RepairOrder(const std::string& productId);
  // Null for a product that is no pass.
  static Ref<BankItemVO> GetBankItemVO(const std::string& productId);

  void RefreshAwards(int ppid);
  // Closes the panel and pays the award of that Passport row, if it can be drawn.
  bool DrawAward(int dataId);
  static std::vector<Ref<SuperItem>> GetRealAwards(const AwardItemInfo& info, bool haveExtra);

 private:
  void Activate(const PassportOpen& row);
  bool PaySuccess(int ppid);
  void RefreshBoughtPasses();

  std::vector<Ref<PassportInfo>> _activeInfos;
  // Finished before this login.
  std::vector<int> _finishPasspordIds;
  int64_t _nextCheckTime = 0;
  // Activating a pass before the save is in would overwrite the one that it holds.
  bool _isLoaded = false;
};

}  // namespace Tessel
