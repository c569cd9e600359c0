/*
 * Fills the discount popup with the cards of the current offer. The kLayouts table ties each
 * package type to a root node, a card item and a card count. UpdateItemLogic() first empties all
 * the roots and hides those that don't match, then builds cards under the one that does. The
 * registrations at the end bind the panel and one shared card class to their UI ids.
 */
#include <array>

#include "game/framework/log/Debug.h"
#include "game/shop/discount/DiscountInfo.h"
#include "game/shop/discount/DiscountManager.h"
#include "game/shop/offers/OfferPanel.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

class DiscountItemLogic : public OfferCard {
 public:
  DiscountItemLogic() : OfferCard(DiscountManager::Instance(), {"Item1", "Item2", "Item3"}) {}
};

struct CardLayout {
  DiscountPackageType type;
  const char* rootName;
  UIItem card;
  bool hasOneCard;
};

constexpr std::array<CardLayout, 4> kLayouts = {{
    {DiscountPackageType::OneCardTwoItem, "PackageItem1", UIItem::Discount1, true},
    {DiscountPackageType::TwoCard, "PackageItem2", UIItem::Discount2, false},
    {DiscountPackageType::OneCardThreeItem, "PackageItem3", UIItem::Discount3, true},
    {DiscountPackageType::TwoCardThreeItem, "PackageItem4", UIItem::Discount4, false},
}};

// The current discount offer, in the layout that its row names.
class DiscountPanelLogic : public OfferPanel {
 public:
  DiscountPanelLogic() : OfferPanel(DiscountManager::Instance()) {}

 private:
  void UpdateItemLogic() override {
    const DiscountVO& offer = *DiscountManager::Info().currentVO;
    UpdateItemLayout(offer);

    int cardCount = 0;
    for (const CardLayout& layout : kLayouts) {
      if (layout.type != offer.packageType) continue;

      // The layout decides this number, not how many packages were found. A type outside kLayouts
      // leaves it 0, with the four roots hidden and no cards made.
      cardCount = layout.hasOneCard ? 1 : 2;
      AddCards(offer, layout, GetUIGameObject(layout.rootName));
    }
    UpdateNpcImg(cardCount);
  }

  // Only the root of the offer's layout is shown, and each showing makes its cards anew.
  void UpdateItemLayout(const DiscountVO& offer) {
    for (const CardLayout& layout : kLayouts) {
      const Handle<Node> root = GetUIGameObject(layout.rootName);
      root->DestroyChildren();
      root->SetActive(layout.type == offer.packageType);
    }
  }

  static void AddCards(const DiscountVO& offer, const CardLayout& layout, const Handle<Node>& root) {
    // A one-card layout takes just the first package, a two-card layout the whole list: with
    // packageId {11, 12} the former makes a card for 11, the latter one for 11 and one for 12. The
    // conditional yields a temporary vector, which the range-for keeps alive for the whole loop.
    for (const int id : layout.hasOneCard ? std::vector{ElementOr(offer.packageId, 0)} : offer.packageId) {
      const Ref<DiscountPackageVO> package = DiscountManager::Info().GetPackageById(id);
      if (!package) {
        Debug::LogError(Format("Offer {0} has no package {1}", offer.id, id));
        continue;
      }
      const auto card = UIManager().GetItem<DiscountItemLogic>(layout.card, root);
      // A single card stands for the offer and carries its id; cards in a two-card layout carry
      // their package ids, which tells them apart.
      card->GetNode().SetName(ToText(layout.hasOneCard ? offer.id : id));
      card->RefreshUI(package);
    }
  }
};

const PanelRegistration<DiscountPanelLogic> kRegistration(UIPanel::Discount);
const ItemRegistration<DiscountItemLogic> kCard1(UIItem::Discount1);
const ItemRegistration<DiscountItemLogic> kCard2(UIItem::Discount2);
const ItemRegistration<DiscountItemLogic> kCard3(UIItem::Discount3);
const ItemRegistration<DiscountItemLogic> kCard4(UIItem::Discount4);

}  // namespace
}  // namespace Tessel
