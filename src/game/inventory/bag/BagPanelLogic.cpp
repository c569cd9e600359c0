/*
 * Shows the bag of the chosen tab as a scrolling grid and opens the item tip for a tapped cell.
 * The chosen tab and the tapped cell live in UIDataModule, not in the panel: the toggles write
 * CurBagType, and BagItemLogic writes CurItemIndex. EVENT_UPDATE_ITEM and a change of tab both
 * refill the grid, and EVENT_CLICK_ITEM leads to OpenTip. OnFrameUpdate notes where a touch began
 * so that OnScroll can close the tip once the finger has moved far enough.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/bag/BagItemLogic.h"
#include "game/inventory/bag/BagModule.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIItemList.h"

namespace Tessel {
namespace {

constexpr int kVisibleRows = 3;
// Scroll positions, 1 at the top.
constexpr float kNearTop = 0.99999f;
constexpr float kNearBottom = 0.0001f;
// Screen pixels of scrolling that close the item's tip.
constexpr float kScrollTolerance = 50;

constexpr std::pair<BagType, const char*> kTabs[] = {
    {BagType::Fossil, "FossilToggle"},
    {BagType::Agriculture, "AgricultureToggle"},
    {BagType::Construction, "ConstructionToggle"},
    {BagType::Valuable, "ValuableToggle"},
};

BagType CurrentTab() {
  return static_cast<BagType>(GameManager::GetUIDataModule().CurBagType);
}

// The player's items, a bag to a tab.
class BagPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_bg, "BackGround");
    Bind(_offset, "Offset");
    _items.Init(UIItem::BagItem, GetUIGameObject("ItemGrid"));
    Bind(_scRect, "ItemListBg/ItemList");
    BindCloseButton("BackGround");
    BindCloseButton("CloseBtn");
    _scRect->onValueChanged.Add({this, &BagPanelLogic::OnScroll});
    _scRect->SetVerticalNormalizedPosition(1);

    for (const auto& tab : kTabs) {
      _tabs[tab.first] = GetUIComponet<Toggle>(tab.second);
      _tabs[tab.first]->onValueChanged.Add({this, [this, tab](bool isOn) { OnToggle(tab.first, isOn); }});
    }
  }

  void OnShow() override {
    RefreshWhileShown({GameEvents::EVENT_UPDATE_ITEM}, {this, &BagPanelLogic::refreshItem});
    RefreshWhileShown({GameEvents::EVENT_CLICK_ITEM}, {this, &BagPanelLogic::OpenTip});
    if (const Handle<Toggle> tab = ValueOr(_tabs, CurrentTab())) tab->SetOn(true);
    // The grid is filled here whether or not SetOn makes the toggle report a change.
    refreshItem();
    NudgeOffTheEnds();
    Layout::RebuildNow(_items.Parent());
    GameManager::PlaySoundByEnum(SoundID::Open_panel);
  }

  // The tip is a panel of its own, so it has to be closed along with the bag.
  void OnHide() override { UIManager().CloseUI(UIPanel::ItemTip, /*anim=*/true); }

  void OnFrameUpdate(int64_t /*time*/, int /*delta*/) override {
    if (!ComUtils::CurMouseDown()) return _pressY.reset();
    // Only the first frame of a touch stores a value; later frames keep it, and lifting the finger
    // clears it.
    if (!_pressY) _pressY = ComUtils::CurPressPos().y;
  }

  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _bg; }

  void OnToggle(BagType bagType, bool isOn) {
    // A toggle that is being turned off also reports here; only the one turned on chooses the bag.
    if (!isOn) return;

    GameManager::GetUIDataModule().CurBagType = static_cast<uint8_t>(bagType);
    refreshItem();
  }

  void OnScroll(Vec2 /*position*/) {
    // Scrolling with no finger down does not close the tip. For a touch that began at y 400, a
    // finger at 440 leaves it open and one at 460 closes it.
    if (!_pressY || !ComUtils::CurMouseDown() || !UIManager().IsUIShow(UIPanel::ItemTip)) return;
    if (std::abs(ComUtils::CurPressPos().y - *_pressY) > kScrollTolerance)
      UIManager().CloseUI(UIPanel::ItemTip, /*anim=*/false);
  }

  // The grid reopens where it was left, a hair inside either end.
  void NudgeOffTheEnds() {
    const float position = _scRect->VerticalNormalizedPosition();
    if (position >= 1) _scRect->SetVerticalNormalizedPosition(kNearTop);
    if (position <= 0) _scRect->SetVerticalNormalizedPosition(kNearBottom);
  }

  void refreshItem() {
    const BagModule& bag = GameManager::GetBagModule();
    _items.Show(bag.GetItemCntByBagType(CurrentTab()), [&](BagItemLogic& cell, int index) {
      // The cell's index is the entry's place in the container, and a tap hands the same index
      // back to OpenTip.
      const int id = bag.GetItemIDByBagTypeAndIndex(CurrentTab(), index);
      const int num = bag.GetItemCnt(CurrentTab(), id);
      if (id < 1 || num < 1) return Debug::LogError("数量为0 的项目");

      cell.RefreshUI(id, num, index);
    });
  }

  void OpenTip() {
    UIDataModule& uiData = GameManager::GetUIDataModule();
    // Scrolls before the cell's position is read, because the tip is given that position. Index 17
    // with 5 columns is row 3.
    BringRowIntoView(uiData.CurItemIndex / BagItemLogic::kColumns);
    const Handle<BagItemLogic> cell = _items.At(uiData.CurItemIndex);
    if (!cell) return;

    uiData.CurItemPosition = cell->Root()->Position();
    uiData.CurItemSize = cell->RootTransform()->Size();
    UIManager().OpenUI(UIPanel::ItemTip, /*anim=*/true);
  }

  void BringRowIntoView(int row) {
    const int count = GameManager::GetBagModule().GetItemCntByBagType(CurrentTab());
    // Rows beyond the visible ones, with a part-filled row counted as whole: 23 items make 27 / 5
    // = 5 rows, so 2 can be scrolled.
    const int scrollRows = (count + BagItemLogic::kColumns - 1) / BagItemLogic::kColumns - kVisibleRows;
    // Also keeps the division below from having 0 under it.
    if (scrollRows < 1) return _scRect->SetVerticalNormalizedPosition(1);

    const auto withTopRow = [&](int top) {
      return 1 - static_cast<float>(std::max(top, 0)) / static_cast<float>(scrollRows);
    };
    // The row may sit anywhere from the top of the view to its bottom, so a row already in view
    // does not move the grid. With 2 scroll rows, row 3 allows positions from -0.5 to 0.5: a grid
    // at the top, 1, moves to 0.5, which shows rows 1 to 3.
    _scRect->SetVerticalNormalizedPosition(
        Clamp(_scRect->VerticalNormalizedPosition(), withTopRow(row), withTopRow(row - kVisibleRows + 1)));
  }

  Handle<Node> _bg;
  Handle<Node> _offset;
  Handle<ScrollRect> _scRect;
  std::map<BagType, Handle<Toggle>> _tabs;
  UIItemList<BagItemLogic> _items;
  std::optional<float> _pressY;  // Where the present touch began.
};

const PanelRegistration<BagPanelLogic> kRegistration(UIPanel::Bag);

}  // namespace

}  // namespace Tessel
