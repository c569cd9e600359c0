#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/device/Preferences.h"
#include "engine/http/Http.h"
#include "game/boot/stages/StageManager.h"
#include "game/events/candy/CandyManager.h"
#include "game/events/passport/PassportInfo.h"
#include "game/events/passport/PassportModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/mapitems/MapItemBase.h"
#include "game/sdk/bridge/DesktopBridge.h"
#include "game/sdk/wrapper/QLSettings.h"
#include "game/sdk/wrapper/SdkJson.h"
#include "game/shop/bank/BankModule.h"
#include "game/shop/bank/BankUtil.h"
#include "game/shop/discount/DiscountInfo.h"
#include "game/shop/discount/DiscountManager.h"
#include "game/shop/discountpro/DiscountProInfo.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/shop/payment/BankPay.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/LevelUp.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;
using Store = DesktopStore::Behaviour;

constexpr int kDay = 24 * 3600;
constexpr int kDiamondsAtStart = 40;

class Shop : public support::Scenario {
 protected:
  // `groups` are further members of the save, each after a comma.
  void Start(int level = 1, const std::string& groups = "") {
    game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": )" + ToText(level) + R"(, "diamond": )" +
                                        ToText(kDiamondsAtStart) + "}}" + groups + "}");
  }

  static void SetStore(Store behaviour) {
    static_cast<DesktopBridge&>(NativeBridge::Current()).Store().SetBehaviour(behaviour);
  }
  int DiamondsGained() const { return game.Count(kDiamondId) - kDiamondsAtStart; }

  bool WasTraced(std::string_view event) const {
    return Contains(Files::Read(game.DataFolder() + "/analytics.log").value_or(""), event);
  }

  void Look(UIPanel panel, const std::string& name) {
    game.WaitFor(panel);
    game.RunFor(1);
    game.Screenshot(name);
  }

  void OpenShop(std::string_view button = "DiamondAddBtn") {
    game.Tap(button);
    game.WaitFor(UIPanel::Bank);
    game.RunFor(1);
  }

  void TapToClose(std::string_view button, UIPanel panel) {
    game.Tap(button);
    game.RunUntil([&] { return !game.IsOpen(panel); });
    game.RunFor(1);
  }

  void CloseShop() { TapToClose("BankPanel/CloseBtn", UIPanel::Bank); }

  void ClaimRewards() {
    game.WaitFor(UIPanel::RewardShow);
    game.RunFor(2);
    TapToClose("ClaimBtn", UIPanel::RewardShow);
  }
};

TEST_F(Shop, PackageIsDeliveredOnceAndStaysSoldOut) {
  Start();
  OpenShop();
  Look(UIPanel::Bank, "shop_diamonds");
  game.Tap("builders_crate/InfoBtn");
  Look(UIPanel::BankInfo, "shop_package_details");
  game.TapAt({60, 60});
  game.RunFor(1);

  game.Tap("farmers_hamper/InfoBtn");
  Look(UIPanel::BankInfo, "shop_package_details_short");
  game.Tap("BankInfoPanel/BuyBtn");
  ClaimRewards();
  EXPECT_EQ(DiamondsGained(), 260);
  EXPECT_EQ(ParseInt(game.TextOf("BankPanel/CurrencyCount")), 300);
  EXPECT_FALSE(game.IsShown("farmers_hamper"));
  EXPECT_TRUE(WasTraced("succeedpay"));

  game.LogInAgain();
  OpenShop();
  EXPECT_EQ(DiamondsGained(), 260);
  EXPECT_FLOAT_EQ(BankPay::TotalAmount(), 4.99f);
  EXPECT_FALSE(game.IsShown("farmers_hamper"));
  EXPECT_TRUE(game.IsShown("builders_crate"));

  const Vec2 card = game.PlaceOf(game.Widget("diamonds_1"));
  game.Drag(card, {100, card.y});
  Look(UIPanel::Bank, "shop_diamonds_scrolled");
  game.Tap("diamonds_4/BuyBtn");
  ClaimRewards();
  EXPECT_EQ(DiamondsGained(), 260 + 1300);
}

// A new cycle is saved with the product's next purchase, but a save of the group that comes first carries it too.
TEST_F(Shop, ProductWhoseCycleBeganIsTheOneToSave) {
  Start();
  OpenShop();
  const BankModule& bank = GameManager::GetBankModule();
  ASSERT_FALSE(bank.GetJsonKey().empty());
  EXPECT_THAT(bank.ExportToJson(), testing::HasSubstr(R"("purchasedCount":0)"));
}

TEST_F(Shop, DailyGiftComesBackTheNextDayDespiteADamagedDate) {
  Start(1, R"(, "bank": {"0": {"productId": "daily_gift", "purchasedCount": 1}})");
  OpenShop();
  EXPECT_TRUE(GameManager::GetBankModule().DiamondRedFlag());
  game.Tap("daily_gift/BuyBtn");
  ClaimRewards();
  game.RunFor(BankModule::BANK_REFRESH_TIME);
  EXPECT_FALSE(game.IsShown("daily_gift"));
  EXPECT_FALSE(GameManager::GetBankModule().DiamondRedFlag());
  EXPECT_FALSE(game.IsOpen(UIPanel::BankMask));

  game.SkipTime(kDay);
  game.LogInAgain();
  OpenShop();
  game.Tap("daily_gift/BuyBtn");
  ClaimRewards();
  EXPECT_EQ(DiamondsGained(), 4);
  EXPECT_EQ(BankUtil::GetTodayRefreshDT("5"), BankUtil::GetTodayDate() + " 05:00:00");
}

TEST_F(Shop, CancelledPurchaseGivesNothingAndALateOneItsOwnGoods) {
  Start();
  const int gold = game.Count(kGoldId);
  OpenShop("GoldAddBtn");
  Look(UIPanel::Bank, "shop_coins");

  SetStore(Store::Cancel);
  game.Tap("coins_1/BuyBtn");
  game.RunUntil([&] { return WasTraced("failedpay"); });
  EXPECT_EQ(game.Errors().Take("3104"), 1);
  EXPECT_FALSE(game.IsOpen(UIPanel::BankMask));
  game.RunFor(0.5);
  game.Screenshot("shop_cancelled");

  SetStore(Store::AnswerLate);
  game.Tap("coins_1/BuyBtn");
  Look(UIPanel::BankMask, "shop_waiting");
  game.RunUntil([&] { return !game.IsOpen(UIPanel::BankMask); }, BankPay::PAY_TIMEOUT);
  EXPECT_EQ(game.Count(kGoldId), gold);

  SetStore(Store::AnswerAtOnce);
  game.Tap("coins_2/BuyBtn");
  ClaimRewards();
  EXPECT_EQ(game.Count(kGoldId), gold + 5500);
  ClaimRewards();
  EXPECT_EQ(game.Count(kGoldId), gold + 6500);
}

TEST_F(Shop, OrdersLeftByAnEarlierRunAreEachDeliveredOnce) {
  Start();
  Preferences::SetString("sdk.unfinishedPurchases", R"({"product_id": "diamonds_1", "order_note": ""}
{"product_id": "withdrawn", "order_note": ""}
{"product_id": "farmers_hamper", "order_note": ""})");

  game.LogInAgain();
  EXPECT_EQ(game.Errors().Take("Can not found productId:withdrawn"), 1);
  game.LogInAgain();
  EXPECT_EQ(DiamondsGained(), 50 + 260);
}

TEST_F(Shop, OrdersLeftForThePassAndTheJarDeliverThem) {
  Start(5, R"(, "passport": null, "candy": {"candy": {"currentState": 1, "currentProgress": 177}})");
  const int energy = game.Count(kPhyId);
  Preferences::SetString("sdk.unfinishedPurchases", R"({"product_id": "season_pass", "order_note": ""}
{"product_id": "candy_jar", "order_note": ""})");

  game.LogInAgain();
  game.LogInAgain();
  EXPECT_EQ(GameManager::GetPassportModule().GetPassportByIndex(0)->Status(), PassportStatus::Purchased);
  EXPECT_EQ(DiamondsGained(), 0);
  EXPECT_EQ(game.Count(kPhyId), energy + 177);
  EXPECT_EQ(CandyManager::Jar().currentProgress, 0);
}

TEST_F(Shop, AnAnswerBetweenTwoLoginsWaitsForTheSave) {
  Start();
  OpenShop();
  SetStore(Store::AnswerLate);
  game.Tap("diamonds_1/BuyBtn");
  game.RunFor(1);
  game.WaitUntilSaved();

  game.Backend().Inject({.service = "GetUserData", .kind = backend::FaultKind::Refuse});
  TesselGame::GetStageManager().EnterStage(StageConst::STAGE_LOGIN);
  game.RunFor(DesktopStore::kLateSeconds);
  ASSERT_FALSE(GameManager::HasLoadedData);
  game.Tap("NetHintPanel/OkBtn");
  game.RunUntil([] { return GameManager::HasLoadedData; });
  game.WaitForTheMap();

  game.LogInAgain();
  EXPECT_EQ(DiamondsGained(), 50);
}

// However the ledger's reply to a purchase is lost, the store writes the order again under its name: the ledger holds
// it once and the player gets it once, from the buyer's own answer or by the repair at the next login.
TEST_F(Shop, AnOrderWhoseLedgerReplyIsLostIsRecordedAndDeliveredOnce) {
  using backend::FaultKind;
  struct Loss {
    FaultKind kind;
    Store store;
  };
  constexpr Loss kLosses[] = {{FaultKind::DropReply, Store::AnswerAtOnce},
                              {FaultKind::CorruptReply, Store::AnswerAtOnce},
                              {FaultKind::DropRequest, Store::AnswerAtOnce},
                              {FaultKind::DropReply, Store::AnswerAtNextStart}};
  Start();
  OpenShop();

  int bought = 0;
  for (const auto& [kind, store] : kLosses) {
    SCOPED_TRACE(Format("fault {0}, store {1}", static_cast<int>(kind), static_cast<int>(store)));
    const int writes = game.Backend().RequestCount("purchase");
    game.Backend().Inject({.service = "purchase", .kind = kind});
    SetStore(store);
    game.Tap("diamonds_1/BuyBtn");
    if (store == Store::AnswerAtOnce) {
      ClaimRewards();
    } else {
      game.RunUntil([&] { return game.Backend().RequestCount("purchase") == writes + 2; });
      game.LogInAgain();
    }
    EXPECT_EQ(game.Backend().RequestCount("purchase"), writes + 2);
    EXPECT_EQ(DiamondsGained(), 50 * ++bought);
  }

  game.LogInAgain();
  EXPECT_EQ(DiamondsGained(), 50 * bought);
  EXPECT_FLOAT_EQ(BankPay::TotalAmount(), 0.99f * static_cast<float>(bought));
}

// A run that closed before the ledger's reply came leaves the order on the device, and the next login writes it again.
TEST_F(Shop, AnOrderThatAClosedRunLeftUnansweredIsDeliveredOnceAtTheNextLogin) {
  Start();
  const Ref<QLSession>& session = static_cast<DesktopBridge&>(NativeBridge::Current()).Session();
  const std::string note =
      "productId=diamonds_1;price=0.99;payTime=2026-06-01 12:00:00;bankType=Diamond;itemType=fixedType";
  SdkJson order = {{"order_id", "0f1e2d3c4b5a69788796a5b4c3d2e1f0"},
                   {"account", session->Lkid},
                   {"product_id", "diamonds_1"},
                   {"order_note", note},
                   {"price_amount_micros", 990'000}};
  Preferences::SetString("sdk.unwrittenOrders", WriteMessage(order));

  // Its first write had been recorded.
  order.erase("account");
  order["session_key"] = session->SessionKey;
  const std::string url = QLSettings::Instance().accountUrl + "/store/purchase";
  ASSERT_TRUE(Http::SendBlocking(HttpRequest::Post(url, WriteMessage(order), "application/json")).IsSuccess());

  game.LogInAgain();
  game.LogInAgain();
  EXPECT_EQ(DiamondsGained(), 50);
  EXPECT_FLOAT_EQ(BankPay::TotalAmount(), 0.99f);
}

TEST_F(Shop, StorePricesReplaceTheSheetsAndAFailureWithoutAProductClosesTheMask) {
  Start();
  NativeBridge::Current().Answer("OnPaymentInitializeSuccess", R"([{"productId": "diamonds_1", "title": "",
      "description": "", "price_currency_code": "USD", "price": "US$1.29", "price_amount_micros": 1290000}])");
  OpenShop();
  EXPECT_EQ(game.TextOf("diamonds_1/BuyBtn/Text"), "US$1.29");

  SetStore(Store::AnswerAtNextStart);
  game.Tap("diamonds_1/BuyBtn");
  game.WaitFor(UIPanel::BankMask);
  NativeBridge::Current().Answer("OnPaymentPurchaseError", R"({"errorCode": 3101})");
  game.RunFor(1);
  EXPECT_FALSE(game.IsOpen(UIPanel::BankMask));
  EXPECT_EQ(game.Errors().Take("3101"), 1);
  EXPECT_EQ(game.Errors().Take("Can not found productId:"), 1);

  // It had been paid all the same.
  game.LogInAgain();
  game.LogInAgain();
  EXPECT_EQ(DiamondsGained(), 50);
}

TEST_F(Shop, SuccessThatNamesNoProductDeliversWhatWasBought) {
  Start();
  OpenShop();
  SetStore(Store::AnswerAtNextStart);
  game.Tap("farmers_hamper/BuyBtn");
  game.WaitFor(UIPanel::BankMask);
  NativeBridge::Current().Answer("OnPaymentPurchaseSuccess", R"({"product_id": "", "order_note": ""})");
  ClaimRewards();
  EXPECT_EQ(DiamondsGained(), 260);
  EXPECT_FALSE(game.IsShown("farmers_hamper"));
  EXPECT_FALSE(game.IsOpen(UIPanel::BankMask));
  EXPECT_EQ(game.Errors().Take("Can not found productId:"), 1);
}

TEST_F(Shop, NoticeClosesByItsButton) {
  Start();
  UICollection::GetIns().OpenUI(UIPanel::Recharge, /*anim=*/true);
  Look(UIPanel::Recharge, "shop_notice");
  TapToClose("RechargeShopPanel/SellBtn", UIPanel::Recharge);
}

class Offers : public Shop {
 protected:
  static constexpr int kOpenLevel = 5;

  static DiscountProInfo& Advanced() { return DiscountProManager::Info(); }

  void VisitShop(int times) {
    for (int i = 0; i < times; ++i) {
      OpenShop();
      CloseShop();
    }
  }
};

TEST_F(Offers, ThirdVisitToTheShopBringsTheWelcomeOfferAndThenACoolDown) {
  Start(kOpenLevel);
  VisitShop(2);
  EXPECT_FALSE(game.IsShown("DiscountBtn"));
  VisitShop(1);
  Look(UIPanel::DiscountPro, "offer_welcome");
  TapToClose("DiscountProPanel/CloseBtn", UIPanel::DiscountPro);

  game.Tap("DiscountBtn");
  game.TapAsAPerson("DiscountProPanel/BuyBtn");
  ClaimRewards();
  EXPECT_EQ(DiamondsGained(), 80);
  EXPECT_FALSE(game.IsShown("DiscountBtn"));

  game.LogInAgain();
  VisitShop(3);
  EXPECT_FALSE(game.IsShown("DiscountBtn"));
  EXPECT_EQ(Advanced().RuntimeVO.packageShowCount, 1);
}

// Buying an offer starts the cool-down of its own ending; buying anything else starts a shorter one.
TEST_F(Offers, EveryOtherPurchaseRestartsTheCoolDown) {
  constexpr int kOtherPurchaseCoolDown = 21600;
  Start(kOpenLevel);
  VisitShop(3);
  game.WaitFor(UIPanel::DiscountPro);
  game.Tap("DiscountProPanel/BuyBtn");
  ClaimRewards();
  EXPECT_GT(Advanced().GetCDRemaining(), kOtherPurchaseCoolDown);

  OpenShop();
  game.Tap("diamonds_1/BuyBtn");
  ClaimRewards();
  EXPECT_LE(Advanced().GetCDRemaining(), kOtherPurchaseCoolDown);
  EXPECT_GT(Advanced().GetCDRemaining(), kOtherPurchaseCoolDown - 60);
}

TEST_F(Offers, SavedOfferReturnsAtLoginAndExpiresEvenIfItsLastSecondIsMissed) {
  Start(kOpenLevel, R"(, "discount_pro": {"discount_pro_data":
      {"id": 330304, "currentId": 330304, "openedFlag": 1, "packageIdList": "330103_x_330106"}})");
  Look(UIPanel::DiscountPro, "offer_two_packages");
  EXPECT_EQ(game.TextOf("330103/OriginalPrice"), "8.98");

  Advanced().currentVO->finishTime = GameManager::ServerTime() - 5;
  DiscountProManager::Instance().StartCheckPoint(DiscountProCheckType::CloseBank, 3);
  game.RunUntil([&] { return !game.IsOpen(UIPanel::DiscountPro); }, 5);
  EXPECT_TRUE(WasTraced("discount_package_close"));
  EXPECT_EQ(Advanced().RuntimeVO.notPayCount, 1);
  EXPECT_GT(Advanced().GetCDRemaining(), 0);
}

// Second Wind, chosen before the level from which offers run, offers itself once that level is told: as the player,
// done with the level's box, goes back to the map.
class SecondWind : public Offers {
 protected:
  static constexpr double kLongestTapSeconds = 0.4;

  // Returns where a tap reaches the oak, once the offer is asked for.
  engine::Vec2 GainTheLevelThatBringsIt() {
    Start(kOpenLevel - 1, R"(, "discount_pro": {"discount_pro_data": {"id": 330302, "currentId": 330302,
        "openedFlag": 1, "packageShowCount": 2, "notPayCount": 2, "packageIdList": "330102_x_330103"}})");
    const engine::Vec2 oak = game.PlaceOfMapObject(game.MapObject("oak1"));
    GameManager::AddItem(kExpId, StaticDataFactory::findLevelUp(kOpenLevel - 1)->getNeedExp(), "test");
    game.WaitFor(UIPanel::LevelUp);
    game.TapAsAPerson("LevelUpPanel/SellBtn");
    game.RunUntil([] { return PopTaskManager::CurrentIsType(PopTaskType::TaskDiscountPro); });
    EXPECT_EQ(GameManager::Level(), kOpenLevel);
    return oak;
  }
};

TEST_F(SecondWind, ATapOnTheMapThatTheOfferComesUpUnderStillGoesToTheMap) {
  const engine::Vec2 oak = GainTheLevelThatBringsIt();
  ASSERT_FALSE(game.IsOpen(UIPanel::DiscountPro));
  // The offer loads the first time it is shown in a run, a little longer than a tap lasts.
  game.PressAt(oak);
  ASSERT_TRUE(game.TryRunUntil([&] { return game.IsOpen(UIPanel::DiscountPro); }, kLongestTapSeconds))
      << "the offer did not come up under the finger";
  EXPECT_EQ(game.TextOf("DiscountProPanel/TitleTxt"), "Second Wind");
  game.Release();

  EXPECT_TRUE(game.IsShown("ResourcePhyItem")) << "the tap meant for the oak was lost under the offer";
  game.RunFor(1);
  EXPECT_TRUE(game.IsOpen(UIPanel::DiscountPro));
}

// A tap that lands on the offer as it springs in was aimed at what lay there a moment before.
TEST_F(SecondWind, TapsThatLandOnTheOfferAsItComesInLeaveItOpenAndBuyNothing) {
  GainTheLevelThatBringsIt();
  game.RunUntil([&] { return game.IsOpen(UIPanel::DiscountPro); });
  game.TapAt(support::GameRun::PlaceNow(game.Widget("DiscountProPanel/BuyBtn")));
  game.TapAt(support::GameRun::PlaceNow(game.Widget("DiscountProPanel/CloseBtn")));
  game.RunFor(1);

  EXPECT_TRUE(game.IsOpen(UIPanel::DiscountPro)) << "the offer was closed unseen";
  EXPECT_FALSE(game.IsOpen(UIPanel::RewardShow)) << "the offer was bought by a tap that was not aimed at it";
  EXPECT_EQ(Advanced().RuntimeVO.currentId, 330302);
}

TEST_F(Offers, LateAnswerForAnExpiredOfferDeliversWithoutEndingItTwice) {
  Start(kOpenLevel);
  VisitShop(3);
  SetStore(Store::AnswerLate);
  game.Tap("DiscountProPanel/BuyBtn");
  DiscountProManager::Instance().UpdatePackageLevelCD();
  game.RunFor(DesktopStore::kLateSeconds);
  ClaimRewards();
  EXPECT_EQ(DiamondsGained(), 80);
  EXPECT_TRUE(WasTraced("discount_package_close"));
  EXPECT_EQ(Advanced().RuntimeVO.packageShowCount, 1);
}

TEST_F(Offers, AnotherSaveInheritsNoOffer) {
  Start(kOpenLevel);
  game.WaitUntilSaved();
  const std::string saveWithoutOffer = game.Backend().ExportSave(game.Account());
  VisitShop(3);
  game.WaitFor(UIPanel::DiscountPro);
  game.WaitUntilSaved();

  game.Backend().ImportSave(game.Account(), saveWithoutOffer);
  game.LogInAgain();
  EXPECT_FALSE(Advanced().HasBeenOpened());
  EXPECT_EQ(Advanced().currentVO->id, 0);
  EXPECT_FALSE(DiscountProManager::Instance().EntranceBtnVisible());
}

TEST_F(Offers, AMissingProductOrPackageIsLoggedAndNothingIsSold) {
  Start(3);
  DiscountManager& discounts = DiscountManager::Instance();
  discounts.CheckDiscount();
  game.WaitFor(UIPanel::Discount);
  game.RunFor(1);

  DiscountVO& offer = *DiscountManager::Info().currentVO;
  DiscountManager::Info().GetPackageById(offer.packageId.at(0))->productId = "withdrawn";
  game.Tap("DiscountPanel/BuyBtn");
  EXPECT_EQ(game.Errors().Take("Can not found productId:withdrawn"), 1);
  EXPECT_FALSE(WasTraced("clickaddsource"));
  TapToClose("DiscountPanel/CloseBtn", UIPanel::Discount);

  offer.packageId.clear();
  discounts.OpenByMainUI();
  game.RunFor(1);
  EXPECT_EQ(game.Errors().Take("has no package"), 1);
  EXPECT_FALSE(game.IsShown("DiscountPanel/BuyBtn"));
}

TEST_F(Offers, TierFollowsThePaymentsAndTheLastOffer) {
  struct Case {
    std::vector<float> payments;
    int endedOffers;
    float lastOfferPrice;
    std::vector<int> packages;
  };
  const std::vector<Case> cases = {
      {{}, 1, 0, {330101}},
      {{4.99f}, 0, 0, {330104}},
      {{4.99f, 4.99f, 4.99f}, 0, 0, {330104, 330105}},
      {{9.99f, 9.99f, 9.99f}, 0, 0, {330106}},
      {{0.99f}, 2, 9.99f, {330105, 330104}},
      {{0.99f}, 0, 0, {330102}},
  };

  // The saved offer has been withdrawn from the sheet.
  Start(kOpenLevel, R"(, "discount_pro": {"discount_pro_data": {"id": 7, "currentId": 7, "payCount": 2}})");
  EXPECT_EQ(Advanced().RuntimeVO.currentId, 0);
  EXPECT_EQ(Advanced().RuntimeVO.payCount, 2);

  BankPay::clientPay = true;
  for (const Case& player : cases) {
    Advanced().ClearRuntimeData();
    Advanced().RuntimeVO.packageShowCount = player.endedOffers;
    Advanced().RuntimeVO.lastPayPrice_B = player.lastOfferPrice;
    BankPay::MaxPayVO = {};
    for (const float amount : player.payments) BankPay::MaxPayVO.UpdateClientPay(amount);

    DiscountProManager::Instance().StartCheckPoint(DiscountProCheckType::CloseBank, 3);
    EXPECT_EQ(Advanced().RuntimeVO.packageIdList, player.packages);
  }

  VisitShop(1);
  Look(UIPanel::DiscountPro, "offer_one_reward");
}

TEST_F(Offers, DiscountsComeByPriorityWithinTheDailyAllowance) {
  Start(3);
  DiscountManager& discounts = DiscountManager::Instance();
  discounts.CheckDiscount();
  Look(UIPanel::Discount, "discount_one_card");
  game.Tap("DiscountPanel/BuyBtn");
  ClaimRewards();
  EXPECT_EQ(DiamondsGained(), 80);

  discounts.CheckDiscount();
  Look(UIPanel::Discount, "discount_three_rewards");
  TapToClose("DiscountPanel/CloseBtn", UIPanel::Discount);

  // An offer of higher priority does not displace the one that runs.
  GameManager::UseItem(kPhyId, game.Count(kPhyId), "test");
  discounts.CheckDiscount();
  EXPECT_EQ(discounts.CurrentOffer().id, 330203);

  discounts.CurrentOffer().finishTime = GameManager::ServerTime() + 2;
  game.RunUntil([&] { return !discounts.EntranceBtnVisible(); }, 5);
  discounts.CheckDiscount();
  EXPECT_FALSE(discounts.EntranceBtnVisible());

  DiscountManager::Info().ShowCount = 0;
  discounts.CheckDiscount();
  Look(UIPanel::Discount, "discount_two_cards");
  game.Tap("330102/BuyBtn");
  ClaimRewards();

  discounts.UpdateOpenBankCount();
  discounts.CheckDiscount();
  Look(UIPanel::Discount, "discount_two_full_cards");
  EXPECT_FALSE(game.IsShown("DiscountPanel/330102"));
}

}  // namespace
}  // namespace Tessel
