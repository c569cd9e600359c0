/*
 * Publishes in UIDataModule where the HUD's icons are, and answers flight events with pulses,
 * tints, sounds and refreshed counters. OnInit has to bind the nodes before the rest can run, and
 * OnShow publishes the positions before it starts to listen. The feeder tip has a cycle of its
 * own: it slides in, waits on a timer and slides out, and a new feeder starts the cycle again.
 */
#include "game/hud/main/HudArrivals.h"

#include "engine/base/Clock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/main/MainUIPanelLogic.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/UseItem.h"

namespace Tessel {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kSettleSeconds = 0.1f;
constexpr Color kFlashColor = Color::FromBytes(255, 235, 85);
constexpr int kEnergyItemId = 300003;

constexpr int kFeedStoredText = 1278;
// The tip's local x when it is out of view; 0 is its place when shown.
constexpr float kFeederTipHiddenX = 378;
constexpr float kFeederTipSlideSeconds = 0.5f;
constexpr float kFeederTipSeconds = 5;

// Takes 0.15 seconds to grow and 0.1 to settle. It settles at scale 1 whatever the scale was
// before, so it suits only nodes that rest at 1.
void Pulse(Node& node) {
  Tweens::Scale(node, kPulseScale, kPulseSeconds).OnComplete({&node, [&node] {
                                                                Tweens::Scale(node, 1.0f, kSettleSeconds);
                                                              }});
}

void Flash(Image& image) {
  // The tint ends on white, not on the colour that the image had before the flash.
  const Action settle(&image, [&image] { UiTweens::Tint(image, Color::White(), kSettleSeconds); });
  UiTweens::Tint(image, kFlashColor, kPulseSeconds).OnComplete(settle);
}

// The tag is a currency or a use item. 0 when it feeds no counter.
int CurrencyOf(int tag) {
  // Relies on the currency ids being one unbroken run from kDiamondId to kPhyId; AfterFlyMoney
  // indexes its icons by the same run.
  if (tag >= kDiamondId && tag <= kPhyId) return tag;
  const Ref<UseItem> useItem = StaticDataFactory::findUseItem(tag);
  const int outcome = useItem ? useItem->getOutcomeId() : 0;
  return outcome == kGoldId || outcome == kExpId || outcome == kPhyId ? outcome : 0;
}

SoundID SoundOf(int moneyId) {
  switch (moneyId) {
    case kDiamondId: return SoundID::Diamond;
    case kExpId: return SoundID::Exp;
    case kPhyId: return SoundID::Energy;
    // Gold lands here, and so does 0: a tag that feeds no counter still sounds like a coin.
    default: return SoundID::Coin;
  }
}

}  // namespace

void HudArrivals::OnInit() {
  Bind(_bagBtn, "BagBtn");
  Bind(_phyIcon, "PhyIcon");
  Bind(_goldIcon, "GoldIcon");
  Bind(_diamondIcon, "DiamondIcon");
  Bind(_expIcon, "ExpIcon");
  Bind(_shopBtn, "ShopBtn");
  Bind(_boomBtn, "BoomBtn");
  Bind(_missionBtn, "MissionBtn");
  Bind(_mapBtn, "MapBtn");
  Bind(_candyBtn, "CandyBtn");
  Bind(_candyFlyTarget, "CandyFlyTarget");
  Bind(_animalHomeFlyTarget, "AnimalHomeFlyTarget");
  Bind(_animalHomeStorage, "AnimalHomeStorage");
  Bind(_animalHomeIcon, "AnimalHomeIcon");
  Bind(_animalHomeFeedDes, "AnimalHomeFeedDes");
  Bind(_animalHomeFeedCount, "AnimalHomeFeedCount");
}

void HudArrivals::OnShow() {
  RefreshMainUIBtnPos();
  UIDataModule& data = GameManager::GetUIDataModule();
  data.MarketBtnObj = _shopBtn;
  data.MissionBtnObj = _missionBtn;
  data.SwitchMapBtnObj = _mapBtn;

  ListenForTag(GameEvents::EVENT_AFTER_FLYMONEY, {this, &HudArrivals::AfterFlyMoney});
  Listen({GameEvents::EVENT_AFTER_FLYITEM}, {this, &HudArrivals::AfterFlyItem});
  Listen({GameEvents::EVENT_AFTER_FLYMARKET}, {this, &HudArrivals::AfterFlyMarket});
  Listen({GameEvents::EVENT_AFTER_FLYDYNAMIT}, {this, &HudArrivals::AfterFlyDynamit});
  Listen({GameEvents::EVENT_AFTER_FLY_CANDY}, {this, &HudArrivals::AfterFlyCandy});
  ListenForTag(GameEvents::EVENT_BEFORE_FLY_FEEDER, {this, &HudArrivals::BeforeFlyFeeder});
}

void HudArrivals::RefreshMainUIBtnPos() {
  UIDataModule& data = GameManager::GetUIDataModule();
  const HudBottomButtons& bottom = _hud.BottomButtons();
  // A bottom button may be in the middle of a slide, so its resting place is published instead of
  // where it stands now.
  data.BagPos = bottom.RestPosOf(_bagBtn->GetNode());
  data.MarketPos = bottom.RestPosOf(*_shopBtn);
  data.GoldPos = _goldIcon->Position();
  data.DiamondPos = _diamondIcon->Position();
  data.ExpPos = _expIcon->Position();
  data.PhyPos = _phyIcon->GetNode().Position();
  data.BoomPos = bottom.RestPosOf(*_boomBtn);
  data.MissionPos = _missionBtn->Position();
  data.SwitchMapPos = bottom.RestPosOf(*_mapBtn);
  data.AnimalHomePos = _animalHomeFlyTarget->Position();
  data.CanyPos = _candyFlyTarget->Position();
}

void HudArrivals::RefreshMainUIBtnPosX() {
  UIDataModule& data = GameManager::GetUIDataModule();
  // Only x is written; y keeps the value from the last RefreshMainUIBtnPos.
  data.BagPos.x = _bagBtn->GetNode().Position().x;
  data.BoomPos.x = _boomBtn->Position().x;
}

void HudArrivals::AfterFlyMoney(int tag) {
  UIDataModule& data = GameManager::GetUIDataModule();
  // Both fields are used up by one arrival: with OnlyShowAdd set and AddCnt at 50, this one shows
  // 50 and the next passes 0. Without the flag, AddCnt is left untouched. This happens before the
  // tag is checked, so an arrival that feeds no counter uses them up too.
  const int addCnt = std::exchange(data.OnlyShowAdd, false) ? std::exchange(data.AddCnt, 0) : 0;
  const int moneyId = CurrencyOf(tag);
  GameManager::PlaySoundByEnum(SoundOf(moneyId));
  if (moneyId == 0) return;

  _hud.Counters().ShowGain(moneyId, addCnt);
  Node* const icons[] = {_diamondIcon.Get(), _goldIcon.Get(), _expIcon.Get(), &_phyIcon->GetNode()};
  // The array must stay in the order of the ids: kDiamondId picks entry 0, and kPhyId has to be
  // three above it to pick the last.
  Node& icon = *icons[moneyId - kDiamondId];
  // A pulse from an arrival just before may still be running, and two tweens would pull at the
  // same scale.
  Tweens::Kill(icon);
  Pulse(icon);
  // Other use items that yield kPhyId pulse the icon without the flash.
  if (tag == kPhyId || tag == kEnergyItemId) Flash(*_phyIcon);
}

void HudArrivals::AfterFlyItem() {
  Pulse(_bagBtn->GetNode());
  Flash(*_bagBtn);

  const float now = Clock::RealTime();
  // The stamp moves only when the sound plays, so a steady stream is thinned out, not silenced.
  // With a gap of 0.5, arrivals at 10.0, 10.3 and 10.6 sound at 10.0 and 10.6.
  if (now - _lastFlyItemSoundStamp <= Options::GetFloatOption(OptionId::OP_ENTER_BAG_SOUND_GAP)) return;
  GameManager::PlaySoundByEnum(SoundID::Enter_backpack);
  _lastFlyItemSoundStamp = now;
}

void HudArrivals::AfterFlyMarket() {
  Pulse(*_shopBtn);
}

void HudArrivals::AfterFlyDynamit() {
  // HudBomb::UpdateItem skips its refresh while UpDateItemAdd is set, so the new count is drawn
  // here, on arrival.
  _hud.Bomb().RefreshBoom();
  Pulse(*_boomBtn);
}

void HudArrivals::AfterFlyCandy() {
  Pulse(*_candyBtn);
  _hud.Menus().RefreshCandyProgress();
}

void HudArrivals::BeforeFlyFeeder(int feedId) {
  _animalHomeFeedDes->SetText(Localization::Get(kFeedStoredText));
  _animalHomeFeedCount->SetText(ToText(GameManager::GetItemCnt(feedId)));
  GameManager::SetUISprite(MapBuildingEx::GetBuildingIcon(MapBuildingEx::GetBuildingIdByFeeder(feedId)),
                           _animalHomeIcon.Get());

  // The timer of an earlier tip would otherwise slide this one out too soon, and an earlier slide
  // would work against the new one.
  XTime::Instance()->RemoveTimer(_animalHomeTimerId);
  Tweens::Kill(*_animalHomeStorage);
  Tweens::LocalMoveX(*_animalHomeStorage, 0, kFeederTipSlideSeconds)
      .SetEase(Ease::InQuart)
      .OnComplete({this, &HudArrivals::HideFeederTipLater});
}

void HudArrivals::HideFeederTipLater() {
  const Action slideOut(this, [this] {
    Tweens::LocalMoveX(*_animalHomeStorage, kFeederTipHiddenX, kFeederTipSlideSeconds).SetEase(Ease::OutQuart);
  });
  // The wait begins once the tip is fully in, so a tip that nothing interrupts takes 0.5 + 5 + 0.5
  // = 6 seconds. The id is kept so that the next feeder can cancel the wait.
  _animalHomeTimerId = XTime::Instance()->AddTimer(kFeederTipSeconds, /*ticks=*/1, slideOut);
}

}  // namespace Tessel
