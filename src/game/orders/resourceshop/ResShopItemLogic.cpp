/*
 * Draws one cell of the resource shop and carries out its purchase. RefreshUI stores the row and
 * switches the cell's parts on or off by the offer's type, and OnClickItem later reads that stored
 * row to choose a way to buy. Strength and workers go through a message box whose confirm action
 * does the buying, whereas bombs are bought at once. The helpers above the class take the offer
 * and not the cell, so they do not depend on what the cell shows by the time the player confirms.
 */
#include "game/orders/resourceshop/ResShopItemLogic.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemSource.h"
#include "game/inventory/workers/WorkerModule.h"
#include "game/orders/TradePrompts.h"
#include "game/orders/resourceshop/ResourceShopEx.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/ResourceShop.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/messagebox/MessageBoxInfo.h"

namespace Tessel {
namespace {

const ItemRegistration<ResShopItemLogic> kRegistration(UIItem::ResShopItem);

constexpr int kBombCountText = 1026;
constexpr int kHireQuestionText = 1112;
constexpr int kBuyPhyTitleText = 1117;
constexpr int kBuyPhyQuestionText = 1118;
constexpr int kPhyIcon = 200193;
constexpr float kPhyAmountX = 20;
constexpr int64_t kSecondsPerDay = 86400;

// A type outside the enum matches none of the comparisons below: such an offer shows its price and
// button, but neither goods nor a worker, and a tap buys nothing.
ResourceShopType TypeOf(const ResourceShop& offer) {
  return static_cast<ResourceShopType>(offer.getType());
}

bool CanAfford(const ResourceShop& offer) {
  return GameManager::GetItemCnt(offer.getCostID()) >= offer.getCostNum();
}

void CloseShop() {
  UICollection::GetIns().CloseUI(UIPanel::ResourceShop, /*anim=*/false);
}

// Runs when the player confirms the box. The balance is checked again here because it may have
// changed since the tap that opened the box; if it no longer suffices, nothing happens.
void BuyPhy(const ResourceShop& offer) {
  if (!CanAfford(offer)) return;

  const std::string source = Format("{0};ResourceShopid={1}", ItemSource::BuyEnergy, offer.getResourceID());
  ItemHelper::ItemChangePhy(offer.getCostID(), offer.getCostNum(), offer.getResourceID(), offer.getResourceNum(),
                            source,
                            /*fly=*/true, ItemFlyType::Normal);
}

void TryBuyPhy(const Ref<ResourceShop>& offer) {
  // The action captures the row itself, so it can still run after the shop has been closed at the
  // end of this function.
  const Ref<MessageBoxInfo> box =
      TradePrompts::PriceBox(Localization::Get(kBuyPhyQuestionText, offer->getResourceNum()), offer->getCostNum(),
                             Action([offer] { BuyPhy(*offer); }));
  box->title = Localization::Get(kBuyPhyTitleText);
  box->icon = "UI/plot_selection/Plot_selection_tanchu_3";
  box->iconScale = 0.8f;
  box->iconUpOffset = 20;
  box->icon1 = IconEx::GetIconPathByIconId(kPhyIcon);
  box->icon1OffsetY = 5;
  box->showNum = true;
  box->numStr = Format("x{0}", offer->getResourceNum());
  box->numOffsetY = -85;
  // Records where the box draws its strength icon, as the start position for the strength that
  // flies after the purchase.
  box->refreshCallback = [](Image&, Image& phyIcon) {
    GameManager::GetUIDataModule().PhyFlyStartPos = phyIcon.GetNode().Position();
  };
  GameManager::ShowMessageBox(box, /*popTask=*/true);
  CloseShop();
}

// For workers the resource's id is their number, and its count the days that they stay.
void BuyWorker(const ResourceShop& offer) {
  const std::string source = ItemSource::GetModifyString(ItemSource::BuyWorker, offer.getResourceID());
  // Payment comes first, and a failed one ends the purchase: no worker is added and the shop stays
  // open.
  if (!GameManager::UseItem(offer.getCostID(), offer.getCostNum(), source)) return;

  // Server time is in seconds, so a count of 3 gives 3 * 86400 = 259200 seconds from now. The
  // 64-bit constant makes the product 64-bit as well.
  const int64_t leaveTime = GameManager::ServerTime() + offer.getResourceNum() * kSecondsPerDay;
  FindModule<WorkerModule>(GameModule::Worker)->AddTempWorker(offer.getResourceID(), leaveTime);
  CloseShop();
  CommonHelper::BuyWorker(offer.getId(), offer.getCostID(), offer.getCostNum());
}

void TryBuyWorker(const Ref<ResourceShop>& offer) {
  // Nothing is checked before the box opens. Whether the player can pay is decided by UseItem in
  // BuyWorker, after the confirmation.
  const auto box = TradePrompts::PriceBox(Localization::Get(kHireQuestionText), offer->getCostNum(),
                                          Action([offer] { BuyWorker(*offer); }));
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

}  // namespace

void ResShopItemLogic::OnInit() {
  Bind(_buyBtn, "SellBtn");
  Bind(_itemImg, "ItemImg");
  Bind(_itemDiImg, "ItemDiImg");
  Bind(_workerImg, "WorkerImg");
  Bind(_numTxt, "NameTxt");
  Bind(_priceTxt, "NeedPriceTxt");
  Bind(_workerTxt1, "WorkerNameTxt");
  Bind(_workerTxt2, "ContentTxt");
  Bind(_image, "Image");
  Bind(_phyImg, "PhyImg");
  _rootImg = GetNode().GetComponent<Image>();
  BindButton("SellBtn", {this, &ResShopItemLogic::OnClickItem});
}

void ResShopItemLogic::RefreshUI(const Ref<ResourceShop>& row) {
  res = row;
  // An empty row is valid and marks a filler cell. Each type test below begins with this flag, so
  // that the row is not dereferenced when there is none.
  const bool hasOffer = static_cast<bool>(row);
  const bool isPhy = hasOffer && TypeOf(*row) == ResourceShopType::Phy;
  const bool isGoods = isPhy || (hasOffer && TypeOf(*row) == ResourceShopType::Bomb);
  const bool isWorker = hasOffer && TypeOf(*row) == ResourceShopType::Worker;

  _rootImg->SetEnabled(hasOffer);
  _image->SetActive(hasOffer);
  _buyBtn->SetActive(hasOffer);
  _phyImg->SetActive(isPhy);
  _itemDiImg->SetActive(isPhy);
  UIEx::SetActiveEx(_numTxt, isGoods);
  UIEx::SetActiveEx(_itemImg, isGoods);
  UIEx::SetActiveEx(_workerTxt1, isWorker);
  UIEx::SetActiveEx(_workerImg, isWorker);
  // The parts are already hidden by now, and everything that follows reads the row.
  if (!hasOffer) return;

  _priceTxt->SetText(ToText(row->getCostNum()));
  if (isGoods) ShowGoods();
  if (isWorker) ShowWorkers();
  // Has to come after the price is set, since the layout depends on the new text.
  Layout::RebuildNow(*_buyBtn);
}

void ResShopItemLogic::ShowGoods() {
  const bool isPhy = TypeOf(*res) == ResourceShopType::Phy;
  const int amount = res->getResourceNum();
  _numTxt->SetText(isPhy ? Format("+{0}", amount) : Localization::Get(kBombCountText, amount));

  RectTransform& rect = _numTxt->GetRectTransform();
  // The x is written for bombs too, because the same cell may have shown strength before and would
  // keep its shift of 20. The y stays as the layout has it.
  rect.SetAnchoredPosition({isPhy ? kPhyAmountX : 0, rect.AnchoredPosition().y});
  GameManager::SetUISprite(res->getIcon(), _itemImg.Get());
}

void ResShopItemLogic::ShowWorkers() {
  GameManager::SetUISprite(res->getIcon(), _workerImg.Get());

  // The description holds two parts in the order content, name: "Works fast;Bob" puts "Works fast"
  // into ContentTxt and "Bob" into WorkerNameTxt. With fewer than two parts both texts keep what
  // they had.
  const std::vector<std::string> contentAndName = Split(Localization::Get(res->getDesc()), ';');
  if (contentAndName.size() < 2) return;

  _workerTxt2->SetText(contentAndName[0]);
  _workerTxt1->SetText(contentAndName[1]);
}

void ResShopItemLogic::OnClickItem() {
  // The local reference keeps the row at hand even if the cell is refreshed with another one
  // during the purchase.
  const Ref<ResourceShop> offer = res;
  if (!offer) return;
  // Workers branch off before the balance check, so their box opens even for a player who cannot
  // pay. For the other types a short balance leads to the diamond offer instead.
  if (TypeOf(*offer) == ResourceShopType::Worker) return TryBuyWorker(offer);
  if (!CanAfford(*offer)) return GameManager::ShowBuyDiamond(/*isClick=*/false);

  if (TypeOf(*offer) == ResourceShopType::Phy) {
    TryBuyPhy(offer);
  } else if (TypeOf(*offer) == ResourceShopType::Bomb) {
    ItemHelper::BuyBomb(
        offer->getId(), offer->getCostID(), offer->getCostNum(), offer->getResourceID(), offer->getResourceNum(),
        ItemSource::GetModifyString(ItemSource::BuyTnt, offer->getResourceID()), _itemImg->GetNode().Position());
  }
}

}  // namespace Tessel
