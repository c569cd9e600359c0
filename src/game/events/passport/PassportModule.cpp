/*
 * Keeps the passes in play and takes them from activation through purchase to the last award.
 * Reaching a level activates passes, a payment or a repaired order marks one as bought, and
 * completed missions then unlock its awards, which DrawAward pays out. These steps share the list
 * of active passes, in which GetPassport finds one by id. ImportFromJson has to run before a level
 * can activate anything. A timed check ends the offer of extra rewards for passes still unbought.
 */
#include "game/events/passport/PassportModule.h"

#include "game/events/passport/PassportInfo.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/shop/bank/BankInfo.h"
#include "game/shop/payment/BankPay.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Passport.h"
#include "game/staticdata/rows/PassportOpen.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr int kCheckPeriodMs = 60000;
// Tells the unlock popup that its id is that of a pass, not of a function.
constexpr int kAnnouncesPass = 1;

const ModuleRegistration<PassportModule> kRegistration(GameModule::Passport);

}  // namespace

PassportModule::PassportModule() {
  _moduleId = GameModule::Passport;
  _needFrameUpdate = true;
  _active = true;
}

void PassportModule::InitData() {
  RegisterDataListener(GameEvents::EVENT_UPDATE_LEVEL,
                       {this, [this](int, int64_t, IShareableData*) { CheckActivePassport(); }});
  RegisterDataListener(GameEvents::EVENT_MISSION_STATE_CHANGE,
                       {this, [this](int, int64_t, IShareableData*) { RefreshBoughtPasses(); }});
}

void PassportModule::ImportFromJson(const JsonNode* group) {
  // Emptied first, so that loading again doesn't list the passes twice.
  Dispose();
  // Set even without saved data: a new player has none, yet must be able to activate passes.
  _isLoaded = true;
  if (!group) return;

  for (const Ref<JsonNode>& block : group->Children()) {
    const auto pass = MakeRef<PassportInfo>();
    pass->ImportFromJson(*block);
    // Of a finished pass only the id is needed, which stops CheckActivePassport from opening it
    // again.
    if (pass->Status() == PassportStatus::Finished) {
      _finishPasspordIds.push_back(pass->DataId());
    } else {
      _activeInfos.push_back(pass);
    }
  }
}

void PassportModule::Dispose() {
  _activeInfos.clear();
  _finishPasspordIds.clear();
  _isLoaded = false;
}

void PassportModule::DoFrameUpdate(int64_t /*currentTime*/, int /*delta*/) {
  // A check at 100000 sets the limit to 160000, and the first frame later than that checks again.
  // The limit starts at 0, so the first check doesn't wait for a period to pass.
  if (VirtualTime::CurTime <= _nextCheckTime) return;

  _nextCheckTime = VirtualTime::CurTime + kCheckPeriodMs;
  CheckPassportLimitTime();
}

void PassportModule::CheckActivePassport() {
  if (!_isLoaded) return;

  Debug::Log("PassportModule收到升级通知，判断可激活的冒险通行证");
  const std::vector<Ref<PassportOpen>> rows = StaticDataManager::getSheetDatas<PassportOpen>();
  if (rows.empty()) Debug::LogError("Passport 数据为空");

  for (const Ref<PassportOpen>& row : rows) {
    if (IsFinishPassport(row->getId()) || IsActivePassport(row->getId())) continue;

    const bool opensByLevel = row->getUnlockType() == static_cast<int>(PassportOpenType::Level);
    // The level may also be above the mark, so a jump from 9 to 11 still opens a pass set to 10.
    if (opensByLevel && row->getUnlockPara(0) <= GameManager::Level()) Activate(*row);
  }
}

void PassportModule::Activate(const PassportOpen& row) {
  // With a server time of 1000000 and an option of 86400 the offer ends at 1086400, the first
  // second that no longer counts as within it.
  const int64_t end = GameManager::ServerTime() + Options::GetIntOption(OptionId::OP_PASSPORT_PREFERENTIAL);
  const auto pass = MakeRef<PassportInfo>(row.getId(), end);
  pass->InitAward();
  // Listed before the announcement, because SetIsShowUnlockAnim looks the pass up in this list.
  _activeInfos.push_back(pass);

  if (row.getShowUnlockAnim() == 1) {
    SetIsShowUnlockAnim(row.getId(), true);
    PopTaskManager::NewTask(PopTaskType::FunctionOpen, {.pint1 = row.getId(), .pint2 = kAnnouncesPass});
  }
  pass->Save();
}

void PassportModule::CheckPassportLimitTime() {
  // Loops over a copy, since a listener to the broadcast could change the list.
  for (const Ref<PassportInfo>& pass : std::vector(_activeInfos)) {
    if (pass->Status() != PassportStatus::WaitPurchase || GameManager::ServerTime() < pass->EndStamp()) continue;

    pass->SetHaveExtraAward(false);
    pass->Save();
    BroadcastData(GameEvents::EVENT_REFRESH_PASSPORTAWARD, pass->DataId());
  }
}

Ref<PassportInfo> PassportModule::GetPassport(int ppid) const {
  for (const Ref<PassportInfo>& pass : _activeInfos) {
    if (pass->DataId() == ppid) return pass;
  }
  return nullptr;
}

void PassportModule::SetIsShowUnlockAnim(int ppid, bool show) {
  if (const Ref<PassportInfo> pass = GetPassport(ppid)) pass->IsShowUnlockAnim = show;
  BroadcastData(GameEvents::EVENT_REFRESH_PASSPORT_UNLOCK);
}

void PassportModule::Buy(const Action& onSuccess, const Action& onFail, const std::string& productID) {
  const Ref<BankItemVO> product = GetBankItemVO(productID);
  if (!product) return Debug::LogError("No season pass is sold as ", productID);

  // The store may answer when another pass's panel is open.
  const int ppid = GameManager::GetUIDataModule().CurPassportID;
  // The passport module lives for the whole run.
  const auto paid = [this, ppid, onSuccess](const PayRespVO&) {
    // onSuccess is held back when the pass is no longer active.
    if (PaySuccess(ppid)) onSuccess();
  };
  const auto failed = [onFail](const PayRespVO&) {
    Debug::Log("pay fail");
    onFail();
  };
  BankPay::Buy(product, BankPay::ResultCallback(paid), BankPay::ResultCallback(failed));
  Debug::Log("buy: ", productID);
}

bool PassportModule::RepairOrder(const std::string& productId) {
  for (const Ref<PassportOpen>& row : StaticDataManager::getSheetDatas<PassportOpen>()) {
    const Ref<PassportInfo> pass = GetPassport(row->getId());
    const bool isForSale = pass && pass->Status() == PassportStatus::WaitPurchase;
    // PaySuccess takes the pass out of WaitPurchase, so the same order can't be applied to it
    // twice.
    if (isForSale && row->getBankID() == productId) return PaySuccess(row->getId());
  }
  return false;
}

Ref<BankItemVO> PassportModule::GetBankItemVO(const std::string& productId) {
  return ValueOr(BankPay::Info().passportDict, productId);
}

bool PassportModule::PaySuccess(int ppid) {
  const Ref<PassportInfo> pass = GetPassport(ppid);
  // Set before the refresh, which may turn it into Finished; the other way round would undo that.
  if (pass) pass->SetStatus(PassportStatus::Purchased);
  RefreshAwards(ppid);
  if (!pass) return false;

  pass->Save(/*fly=*/false);
  return true;
}

void PassportModule::RefreshAwards(int ppid) {
  const Ref<PassportInfo> pass = GetPassport(ppid);
  if (!pass) return Debug::LogErrorFormat("初始化奖励失败，Passport为空，id={0}", ppid);
  pass->RefreshAwardStatus();
}

void PassportModule::RefreshBoughtPasses() {
  for (const Ref<PassportInfo>& pass : std::vector(_activeInfos)) {
    // RefreshAwardStatus doesn't look at the pass's own status, so an unbought pass must be kept
    // out here or its awards would unlock.
    if (pass->Status() == PassportStatus::Purchased) pass->RefreshAwardStatus();
  }
}

bool PassportModule::DrawAward(int dataId) {
  const Ref<Passport> row = StaticDataFactory::findPassport(dataId);
  const Ref<PassportInfo> pass = row ? GetPassport(row->getPassportID()) : nullptr;
  const Ref<AwardItemInfo> award = pass ? pass->GetAwardItemInfoByID(dataId) : nullptr;
  // Any failed lookup above leaves the award null. One that is still locked or already drawn is
  // refused too, so a second tap pays nothing.
  if (!award || award->status != PassportAwardStatus::CanDraw) return false;

  UICollection::GetIns().CloseUI(UIPanel::Passport, /*anim=*/true);
  // Marked before the refresh, which would otherwise count the award as open and could make it
  // drawable again.
  award->status = PassportAwardStatus::Drawed;
  CommonHelper::DrawPassportAward(pass->DataId(), GetRealAwards(*award, pass->HaveExtraAward()), /*fly=*/true);
  pass->RefreshAwardStatus();
  Debug::Log("成功领取passport奖励");
  return true;
}

std::vector<Ref<SuperItem>> PassportModule::GetRealAwards(const AwardItemInfo& info, bool haveExtra) {
  const Ref<Passport> row = StaticDataFactory::findPassport(info.dataId);
  if (!row) return {};

  std::vector<Ref<SuperItem>> rewards;
  // An empty column adds no item. With both columns filled, an award gives two items with the
  // extra and one without.
  if (!row->getReward1().empty()) rewards.push_back(MakeRef<SuperItem>(row->getReward1()));
  if (haveExtra && !row->getReward2().empty()) rewards.push_back(MakeRef<SuperItem>(row->getReward2()));
  return rewards;
}

}  // namespace Tessel
