/*
 * Shows the level-up panel: the new level, the currencies gained, the rise of the strength cap and
 * a scrolling list of unlocks. OnInit binds the nodes once, and OnShow then fills everything from
 * the role's current level, reading the rewards from the row of the level before it. A time stamp
 * set in OnShow holds back both closing and the tutorial pointer for the first second. The down
 * arrow follows the scroll position, and the popup task ends when the panel animates out.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/rewards/AwardItemLogic.h"
#include "game/inventory/levelup/LevelUpEx.h"
#include "game/inventory/role/RoleModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/LevelUp.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIItemList.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr int kConfirmText = 1047;
constexpr int kLeastShowTime = 1000;  // Milliseconds.
constexpr int kVisibleUnlocks = 8;
constexpr int kTestUnlocks = 20;

// Level 98 still uses size 80, and level 99 is the first at size 65.
constexpr int kLastLevelInLargeFont = 98;
constexpr int kLargeFont = 80;
constexpr int kSmallFont = 65;

struct RewardCell {
  void Show(const std::string& text) const {
    root->SetActive(true);
    amount->SetText(text);
  }

  Handle<Node> root;
  Handle<Text> amount;
};

// Shows a new level with what it brings. The rewards have been granted already.
class LevelUpPanelLogic : public BaseUIPanel {
 public:
  // For a list that is dragged page by page.
  void OnDragEnd(int page) {
    _upArrows->SetActive(page > 0);
    ShowDownArrow(page < pageMax - 1);
  }

  // Milliseconds, at 30 frames a second.
  static int GetTimeByFrame(int frames) { return RoundToInt(static_cast<float>(frames) / 30 * 1000); }

  // More entries than fit, for trying out the layout.
  static std::vector<Ref<LevelUnlockInfo>> GetTestList() {
    std::vector<Ref<LevelUnlockInfo>> unlocks;
    for (int id = 0; id < kTestUnlocks; ++id) {
      unlocks.push_back(MakeRef<LevelUnlockInfo>());
      unlocks.back()->Init(UnlockType::GAIN_ITEM, id, /*level=*/1, "UI/common/common_duanxian");
    }
    return unlocks;
  }

 private:
  void OnInit() override {
    Bind(_bg, "BackGround");
    Bind(_offset, "Offset");
    Bind(_levelTxt, "LevelTxt");
    Bind(_sellBtn, "SellBtn");
    Bind(_btnTxt, "BtnTxt");
    Bind(_upArrows, "UpArrows");
    Bind(_downArrows, "DownArrows");
    _items.Init(UIItem::AwardItem, GetUIGameObject("ItemGrid"));
    Bind(_scRect, "ItemListBg/ItemList");
    // Only these three currencies have a cell, so ShowBasicAwards passes over an award with any
    // other id.
    _moneyCells = {{kGoldId, FindCell("GoldImg", "GoldTxt")},
                   {kDiamondId, FindCell("PriceImg", "DiamondTxt")},
                   {kPhyId, FindCell("PhyImg", "PhyTxt")}};
    _phyMaxCell = FindCell("PhyMaxImg", "PhyMaxTxt");
    // Read before any tween has moved the arrow. Taken later, it could catch the arrow in
    // mid-swing and shift its resting place.
    _initDownArrowY = _downArrows->LocalPosition().y;

    BindButton("BackGround", {this, &LevelUpPanelLogic::TryClose});
    BindButton("SellBtn", {this, &LevelUpPanelLogic::TryClose});
    _scRect->onValueChanged.Add({this, [this](Vec2) { RefreshDownArrow(); }});
  }

  RewardCell FindCell(std::string_view root, std::string_view amount) const {
    return {GetUIGameObject(root), GetUIComponet<Text>(amount)};
  }

  void OnShow() override {
    const RoleModule& role = GameManager::GetRoleModule();
    // Set anew each time the panel is shown, so that a tap meant for the screen before cannot
    // close it at once.
    _closeStamp = VirtualTime::CurTime + kLeastShowTime;
    _needShowNewHand = NewHandManager::CheckCurStep(PlantingLesson::kLevelUp);

    UIEx::SetAlpha(*_offset, 1);
    _btnTxt->SetText(Localization::Get(kConfirmText));
    _levelTxt->SetText(ToText(role.Level()));
    _levelTxt->SetFontSize(role.Level() > kLastLevelInLargeFont ? kSmallFont : kLargeFont);

    // The role's old level follows every gain of experience, which may have come since the level was reached.
    ShowBasicAwards(role.Level() - 1);
    // At level 5 this lists what leaving level 4 brings, the same row that the basic awards come
    // from.
    ShowUnlocks(role.Level() - 1);
    GameManager::PlaySoundByEnum(SoundID::upgrade);
    LarkSdkManager::GetIns().LogUserInfoUpdate();
  }

  void OnFrameUpdate(int64_t /*time*/, int /*delta*/) override {
    // Waits until the stamp has passed. TryClose accepts taps from the stamp on, so the pointer
    // never leads to a button that does not react yet.
    if (!_needShowNewHand || VirtualTime::CurTime <= _closeStamp) return;

    _needShowNewHand = false;
    // Checked again because the tutorial may have moved on since OnShow.
    if (!NewHandManager::CheckCurStep(PlantingLesson::kLevelUp)) return;

    const Vec3 place = UIManager().TopRoot()->ToLocal(_sellBtn->Position());
    // The position and the target are set before the notification, which announces that both are
    // ready.
    NewHandManager::RegisterPos(PlantingLesson::kLevelUp, place.x, place.y);
    NewHandManager::SetTargetUIObj(_sellBtn, NewHandPassEventType::Down2Click);
    NewHandManager::TargetUIReadyNotify();
  }

  // Without this the level-up task would remain the current popup task after the panel has gone.
  void OnOutAnim() override { PopTaskManager::EndCurrent(PopTaskType::TaskLevelUp); }
  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _bg; }

  void ShowBasicAwards(int oldLevel) {
    // Hides the cells first, since the row may not list every currency and a cell could still show
    // the amount of an earlier level.
    for (const auto& [id, cell] : _moneyCells) cell.root->SetActive(false);
    _phyMaxCell.root->SetActive(false);

    const Ref<LevelUp> row = StaticDataFactory::findLevelUp(oldLevel);
    for (int i = 0; row && i + 1 < row->getBasicAwardsCount(); i += 2) {
      const auto cell = _moneyCells.find(row->getBasicAwards(i));
      if (cell != _moneyCells.end()) cell->second.Show(ToText(row->getBasicAwards(i + 1)));
    }
    // Asks for the level reached, not the one left. If the cap goes from 115 to 120 the cell reads
    // "Max+5", and with no rise it stays hidden.
    if (const int rise = LevelUpEx::GetUnlockPhyMax(oldLevel + 1); rise > 0) _phyMaxCell.Show("Max+" + ToText(rise));
  }

  void ShowUnlocks(int oldLevel) {
    const std::vector<Ref<LevelUnlockInfo>> unlocks = LevelUpEx::GetUnlockListByLevel(oldLevel);
    _items.Show(Count(unlocks), [&](AwardItemLogic& cell, int index) { cell.RefreshUI(unlocks[index], index); });

    // The new cells must be laid out before the scroll position is set, because that position is
    // relative to the content's height.
    Layout::RebuildNow(_items.Parent());
    _scRect->SetVerticalNormalizedPosition(1);
    RefreshDownArrow();
  }

  // The arrows only show that the list goes on; the list is dragged, and a tap on an arrow does nothing.
  void RefreshDownArrow() {
    // Position 1 is the top and 0 the bottom. The arrow shows from the ninth entry on, and goes
    // once the list is dragged to its end.
    ShowDownArrow(_items.ShownCount() > kVisibleUnlocks && _scRect->VerticalNormalizedPosition() > 0);
  }

  void ShowDownArrow(bool hasMore) {
    // Runs on every scroll event, so an unchanged state must stop here, or the arrow's animation
    // would restart again and again while the list moves.
    if (hasMore == _downArrows->IsActiveSelf()) return;

    _downArrows->SetActive(hasMore);
    Tweens::Kill(*_downArrows);
    // Always starts from the height saved in OnInit, since the killed tween may have left the
    // arrow off its place.
    if (hasMore) UIEx::UpAndDown(*_downArrows, _initDownArrowY, /*time=*/0.5f, /*distance=*/10);
  }

  void TryClose() {
    if (VirtualTime::CurTime >= _closeStamp) CloseSelf();
  }

  Handle<Node> _bg;
  Handle<Node> _offset;
  Handle<Text> _levelTxt;
  Handle<Node> _sellBtn;
  Handle<Text> _btnTxt;
  Handle<Node> _upArrows;
  Handle<Node> _downArrows;
  Handle<ScrollRect> _scRect;
  std::map<int, RewardCell> _moneyCells;
  RewardCell _phyMaxCell;
  UIItemList<AwardItemLogic> _items;

  float _initDownArrowY = 0;
  int pageMax = 0;
  int64_t _closeStamp = 0;
  bool _needShowNewHand = false;
};

// The constructor of this constant registers the panel during static initialization. The class is
// local to this unit, so other code can open it only through UIPanel::LevelUp.
const PanelRegistration<LevelUpPanelLogic> kRegistration(UIPanel::LevelUp);

}  // namespace

}  // namespace Tessel
