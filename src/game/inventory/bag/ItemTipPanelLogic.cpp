/*
 * Shows a box beside a bag cell with the item's name, icon and description and, for an item that
 * has a price and is in stock, a stepper and a sell button. OnShow reads the item and the cell's
 * place from UIDataModule, so these must be set before the panel opens. ChooseCount keeps the
 * number within the stock, and PlaceBox sets the box and its pointer strip against the cell. Sell
 * counts the stock again before it hands the sale to ItemHelper.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/bag/BagItemLogic.h"
#include "game/inventory/items/ItemEx.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/orders/TradePrompts.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/widgets/LongPressButton.h"

namespace Tessel {
namespace {

constexpr float kSellBoxHeight = 775;
constexpr float kPlainBoxHeight = 310;
constexpr float kPlainBoxPivot = 0.51f;
constexpr float kScreenMargin = 100;

// How the box stands beside its cell.
struct Side {
  // 1 puts the box to the right of the cell, -1 to the left. Its negative also mirrors the strip.
  float direction;
  // A value just outside 0 to 1 leaves a gap: at -0.04 the box starts 4% of its width past the
  // cell's edge.
  float pivotX;
  float stripX;
};
constexpr Side kRightOfCell{.direction = 1, .pivotX = -0.04f, .stripX = -32.18f};
constexpr Side kLeftOfCell{.direction = -1, .pivotX = 1.01f, .stripX = 7.8f};

// The height at which the tall box points at its cell, so that it stays on the screen.
float SellBoxPivot(float cellY) {
  // Cell positions count from the middle of the screen. On a screen 1600 high with the cell at
  // 500, above is 800 - 500 - 100 = 200, less than half the box. The pivot is then 1 - 200 / 775,
  // about 0.74, and the box reaches just 200 over the cell. With room on both sides it is centred
  // at 0.5.
  const float above = ModuleConst::RealScreenHeight / 2 - cellY - kScreenMargin;
  const float below = ModuleConst::RealScreenHeight / 2 + cellY - kScreenMargin;
  if (above < kSellBoxHeight / 2) return 1 - above / kSellBoxHeight;
  return below < kSellBoxHeight / 2 ? below / kSellBoxHeight : 0.5f;
}

// The call-out beside a cell of the bag, which describes the item and sells it.
class ItemTipPanelLogic : public BaseUIPanel {
 public:
  // Leaves the bag for a place where the item can be had.
  void OnFindItem() {
    if (_itemData && TradePrompts::FindSourceOrDescribe(_itemData->getId())) {
      UIManager().CloseUI(UIPanel::Bag, /*anim=*/false);
    }
  }

 private:
  void OnInit() override {
    _isTip = true;
    Bind(_offset, "Offset");
    Bind(_nameTxt, "NameTxt");
    Bind(_descTxt, "DescTxt");
    Bind(_canSellDescTxt, "CanSellDescTxt");
    Bind(_itemImg, "ItemImg");
    Bind(_upImg, "UpImg");
    Bind(_downImg, "DownImg");
    Bind(_canSellInfo, "CanSellInfo");
    Bind(_numTxt, "NumTxt");
    Bind(_priceTxt, "PriceTxt");
    _reduceImg = BindStepper("ReduceBtn", -1);
    _addImg = BindStepper("AddBtn", 1);
    BindButton("SellBtn", {this, &ItemTipPanelLogic::Sell});
  }

  Handle<Image> BindStepper(std::string_view name, int step) {
    // A tap and a long press share one action, which reads _sellNum when it runs, so the step
    // applies to the current count.
    const Action change(this, [this, step] { ChooseCount(_sellNum + step); });
    BindButton(name, change).As<LongPressButton>()->onLongPress.Add(change);
    return GetUIComponet<Image>(name);
  }

  void OnShow() override {
    RefreshWhileShown({GameEvents::EVENT_CLOSE_TIP_UI}, {this, [this] { CloseSelf(); }});
    _itemData = StaticDataFactory::findItem(GameManager::GetUIDataModule().CurItem);
    // Zero marks that nothing can be sold. Sell stops on it, which also covers an item without a
    // row.
    _sellNum = 0;
    if (!_itemData) return;

    _itemNum = GameManager::GetItemCnt(_itemData->getId());
    _nameTxt->SetText(Localization::Get(_itemData->getName()));
    ItemEx::SetIconSpriteByID(_itemData->getId(), _itemImg.Get(), /*isOrid=*/false);

    const bool canSell = _itemData->getPrice() > 0 && _itemNum > 0;
    _canSellInfo->SetActive(canSell);
    UIEx::SetActiveEx(_descTxt, !canSell);
    (canSell ? _canSellDescTxt : _descTxt)->SetText(Localization::Get(_itemData->getDesc()));
    // Starts at half the stock, rounded down: 5 gives 2, and 1 gives 0, which ChooseCount lifts to
    // 1.
    if (canSell) ChooseCount(_itemNum / 2);
    PlaceBox(canSell);
  }

  Handle<Node> AnimTran() const override { return &_offset->GetNode(); }

  void PlaceBox(bool canSell) {
    const UIDataModule& uiData = GameManager::GetUIDataModule();
    const Vec3 cell = _rootObj->ToLocal(uiData.CurItemPosition);
    const float height = canSell ? kSellBoxHeight : kPlainBoxHeight;
    const float pivotY = canSell ? SellBoxPivot(cell.y) : kPlainBoxPivot;
    // Cells in the first two columns get the box on their right, the others on their left.
    const Side side = uiData.CurItemIndex % BagItemLogic::kColumns < 2 ? kRightOfCell : kLeftOfCell;

    _offset->SetHeight(height);
    _offset->SetPivot({side.pivotX, pivotY});
    _offset->GetNode().SetLocalPosition(cell + Vec3(side.direction * uiData.CurItemSize.x / 2, 0, 0));

    // The strips split the height at the pivot: 0.74 on the tall box gives 201.5 above and 573.5
    // below.
    _upImg->SetHeight(height - pivotY * height);
    _downImg->SetHeight(pivotY * height);
    for (const Handle<RectTransform>& strip : {_upImg, _downImg}) {
      strip->SetAnchoredPosition({side.stripX, strip->AnchoredPosition().y});
      strip->GetNode().SetLocalScale({-side.direction, 1, 1});
    }
  }

  void ChooseCount(int count) {
    // Needs a stock of at least 1, or the bounds would cross. OnShow calls it just for items that
    // can be sold.
    _sellNum = Clamp(count, 1, _itemNum);
    _numTxt->SetText("x" + ToText(_sellNum));
    _priceTxt->SetText(ToText(_itemData->getPrice() * _sellNum));
    UIEx::SetGray(*_reduceImg, _sellNum <= 1);
    UIEx::SetGray(*_addImg, _sellNum >= _itemNum);
  }

  void Sell() {
    // Taps during either animation are dropped, so a second tap while the tip is closing does not
    // sell again.
    if (IsInAnim() || IsOutAnim() || _sellNum < 1) return;

    // The items may have been spent while the tip was open.
    if (GameManager::GetItemCnt(_itemData->getId()) >= _sellNum) {
      ItemHelper::SellItem(_itemData->getId(), _sellNum);
      BI::Instance().TraceEvent(BIEvent::kItemsell, {{"item_id", _itemData->getId()}});
    }
    CloseSelf();
  }

  Handle<RectTransform> _offset;
  Handle<Text> _nameTxt;
  Handle<Text> _descTxt;
  Handle<Text> _canSellDescTxt;
  Handle<Image> _itemImg;
  // The two halves of the strip that carries the pointer.
  Handle<RectTransform> _upImg;
  Handle<RectTransform> _downImg;
  Handle<Node> _canSellInfo;
  Handle<Image> _reduceImg;
  Handle<Image> _addImg;
  Handle<Text> _numTxt;
  Handle<Text> _priceTxt;

  Ref<Item> _itemData;
  int _itemNum = 0;
  int _sellNum = 0;
};

const PanelRegistration<ItemTipPanelLogic> kRegistration(UIPanel::ItemTip);

}  // namespace

}  // namespace Tessel
