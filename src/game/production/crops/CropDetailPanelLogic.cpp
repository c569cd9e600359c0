/*
 * Fills the bubble for the recipe in UIData().CropDetailData and keeps it beside the seed icon,
 * whose position CropDragIconLogic publishes in DragIconPos. OnInit sorts the parts into two
 * groups: _layoutParts switch between two named layouts, and _offerParts are shown or hidden.
 * OnShow compares the player's level with the recipe's and picks the locked or the unlocked view,
 * which sets the clock sprite and the texts.
 */
#include "game/production/crops/CropDetailPanelLogic.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/production/ProductionUtils.h"
#include "game/production/crops/CropEx.h"
#include "game/production/crops/CropItemLogic.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/resources/icons/IconManager.h"
#include "game/staticdata/Localization.h"
#include "game/ui/widgets/RectVariants.h"

namespace Tessel {
namespace {

const PanelRegistration<CropDetailPanelLogic> kRegistration(UIPanel::CropDetail);

constexpr int kUnlockLevelText = 1195;
constexpr char kLockedClock[] = "UI/shop/shop_icon15";
constexpr char kClock[] = "UI/common/main_icon";

// The names of the template's two layouts.
constexpr std::string_view kLocked = "locked";
constexpr std::string_view kUnlocked = "unlocked";

}  // namespace

void CropDetailPanelLogic::OnInit() {
  Bind(_backImg, "BackImg");
  Bind(_overSeed, "OverSeed");
  Bind(_nameLbl, "NameLbl");
  Bind(_clockImg, "ClockImg");
  Bind(_timeLbl, "TimeLbl");
  Bind(_moneyIcon, "MoneyIconImg");
  Bind(_priceLbl, "PriceLbl");
  Bind(_cntLbl, "CntLbl");
  for (const char* name : {"BackImg", "LineImg1", "ClockImg"})
    _layoutParts.push_back(GetUIComponet<RectVariants>(name));
  // ShowLocked can leave the price and count texts as they are, because their labels are in this
  // group and OnShow hides it first.
  for (const char* name : {"LineImg", "MoneyIconImg", "PriceLbl", "PriceLeftLbl", "CntLbl", "CntLeftLbl"}) {
    _offerParts.push_back(GetUIGameObject(name));
  }
}

void CropDetailPanelLogic::OnShow() {
  FollowSeed();
  const Ref<RecipePlus> recipe = UIData().CropDetailData;
  // The product gives the name and the count, and the material is the seed that is priced. If
  // either is missing, the panel keeps its former texts.
  if (!recipe || !recipe->GetProduct(0) || !recipe->GetMaterial(0)) return;

  // Reaching the level is enough: a crop with UnlockLv 12 is locked at level 11 and open at 12.
  const bool isLocked = GameManager::Level() < recipe->UnlockLv();
  _nameLbl->SetText(recipe->GetProduct(0)->Name());
  for (const Handle<Node>& part : _offerParts) part->SetActive(!isLocked);
  if (isLocked) {
    ShowLocked(*recipe);
  } else {
    ShowUnlocked(*recipe);
  }
}

void CropDetailPanelLogic::OnHide() {
  // Releases the icon that ShowUnlocked loads through SetMoneyIcon.
  IconManager::GetIns().UnloadImage(_moneyIcon.Get());
}

void CropDetailPanelLogic::FollowSeed() const {
  // DragIconPos is a world position, while the background is placed locally, so it is converted
  // first. The place of _overSeed is then added as the offset from the seed.
  const Vec2 seed = _rootObj->ToLocal(CropDragIconLogic::DragIconPos);
  _backImg->GetNode().SetLocalPosition(Vec3(seed, 0) + _overSeed->LocalPosition());
}

void CropDetailPanelLogic::ShowLocked(const RecipePlus& recipe) const {
  ShowLayout(kLocked, kLockedClock);
  _timeLbl->SetText(Localization::Get(kUnlockLevelText, recipe.UnlockLv()));
}

void CropDetailPanelLogic::ShowUnlocked(const RecipePlus& recipe) const {
  ShowLayout(kUnlocked, kClock);
  _timeLbl->SetText(ComUtils::StampToString(recipe.TotalTime(), /*hasGap=*/false));

  const std::optional<int> price = CropEx::SeedPrice(recipe);
  GameManager::SetMoneyIcon(kGoldId, _moneyIcon.Get(), /*nativeSize=*/false);
  // A seed without a row in the Crop sheet shows a question mark, not a price of 0.
  _priceLbl->SetText(price ? ToText(*price) : "?");
  _cntLbl->SetText(ToText(recipe.GetProduct(0)->CurCnt()));
}

void CropDetailPanelLogic::ShowLayout(std::string_view layout, const std::string& clockSprite) const {
  GameManager::SetUISprite(clockSprite, _clockImg.Get());
  for (const Handle<RectVariants>& part : _layoutParts) part->Apply(layout);
}

}  // namespace Tessel
