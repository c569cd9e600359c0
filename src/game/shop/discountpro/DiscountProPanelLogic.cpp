/*
 * Fills the offer panel with cards for the packages of the current offer. On each showing the base
 * panel calls UpdateItemLogic, which sets the character's view, destroys the old cards and adds
 * one for each package that is found and has rewards. The number of packages and of rewards picks
 * one of four templates, all driven by the same card class, whose buy button leads back to the
 * manager.
 */
#include "game/framework/log/Debug.h"
#include "game/shop/discountpro/DiscountProInfo.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/shop/offers/OfferPanel.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

class DiscountProItemLogic : public OfferCard {
 public:
  DiscountProItemLogic()
      : OfferCard(DiscountProManager::Instance(), {"ItemMain", "Item1", "Item2", "Item3", "Item4"}) {}
};

// A lone package with one reward gets DiscountPro1, with three rewards DiscountPro3; in company
// the same two get DiscountPro2 and DiscountPro4.
UIItem CardFor(bool isAlone, int rewardCount) {
  if (rewardCount == 1) return isAlone ? UIItem::DiscountPro1 : UIItem::DiscountPro2;
  return isAlone ? UIItem::DiscountPro3 : UIItem::DiscountPro4;
}

// The running advanced offer. Each package gets the card that suits its contents and its company.
class DiscountProPanelLogic : public OfferPanel {
 public:
  DiscountProPanelLogic() : OfferPanel(DiscountProManager::Instance()) {}

 private:
  void OnInit() override {
    OfferPanel::OnInit();
    Bind(_packageItems, "PackageItems");
  }

  void UpdateItemLogic() override {
    // An offer must have been chosen before the panel is shown, as currentVO is dereferenced here.
    const DiscountProVO& offer = *DiscountProManager::Info().currentVO;
    UpdateNpcImg(Count(offer.packageIdList));

    ClearPackageItems();
    for (const int id : offer.packageIdList) {
      if (const Ref<DiscountProPackageVO> package = DiscountProManager::Info().GetPackageById(id)) {
        AddCard(offer, package);
      }
    }
  }

  // Each showing makes its cards anew.
  void ClearPackageItems() { _packageItems->DestroyChildren(); }

  void AddCard(const DiscountProVO& offer, const Ref<DiscountProPackageVO>& package) {
    // Judged by the ids that the offer lists, not by the cards made.
    const bool isAlone = offer.packageIdList.size() == 1;
    // The package must have at least one slot, though that slot may be null.
    if (isAlone && !package->slots.front()) return Debug::LogError("itemMain is null");

    const int rewardCount = Count(package->GetRewardItem());
    if (rewardCount == 0) return;

    const auto card = UIManager().GetItem<DiscountProItemLogic>(CardFor(isAlone, rewardCount), _packageItems);
    card->GetNode().SetName(ToText(isAlone ? offer.id : package->id));
    card->RefreshUI(package);
  }

  Handle<Node> _packageItems;
};

const PanelRegistration<DiscountProPanelLogic> kRegistration(UIPanel::DiscountPro);
const ItemRegistration<DiscountProItemLogic> kCard1(UIItem::DiscountPro1);
const ItemRegistration<DiscountProItemLogic> kCard2(UIItem::DiscountPro2);
const ItemRegistration<DiscountProItemLogic> kCard3(UIItem::DiscountPro3);
const ItemRegistration<DiscountProItemLogic> kCard4(UIItem::DiscountPro4);

}  // namespace
}  // namespace Tessel
