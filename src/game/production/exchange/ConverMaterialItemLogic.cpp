/*
 * Lets the player feed a recipe's materials to an exchange machine by tapping or holding a button.
 * RefreshUI stores the machine, the recipe and the index and draws the item; it has to run before
 * a press, as the handlers use the recipe unchecked. Pressing shows a tip if the recipe cannot be
 * paid for, and clicks and long presses both run AddPro, which adds progress, spends the materials
 * and announces the change through the shared UI data. Releasing asks the listeners to update
 * their counts.
 */
#include "game/production/exchange/ConverMaterialItemLogic.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/production/ProductionUtils.h"
#include "game/production/exchange/MapItemExchangeMachine.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/Localization.h"
#include "game/ui/widgets/LongPressButton.h"

namespace Tessel {
namespace {

const ItemRegistration<ConverMaterialItemLogic> kRegistration(UIItem::ConverMaterialItem);

constexpr int kCoolingDownText = 1086;
constexpr Color kShortColor = Color::FromBytes(255, 69, 26);
constexpr Color kEnoughColor = Color::FromBytes(123, 243, 43);

// The product's icon grows along the row, as the recipes give more points.
struct Placement {
  float x;
  float y;
  float scale;
};
constexpr Placement kPlacements[] = {
    {-67, 64, 0.3f}, {-67, 59.5f, 0.4f}, {-64, 59.5f, 0.55f}, {-63, 57, 0.6f}, {-58, 58, 0.7f}};

struct ScaleStep {
  float scale;
  float seconds;
};

void PlayScales(Node& node, std::initializer_list<ScaleStep> steps) {
  // A quick tap releases the button while the press animation is still running, and the two would
  // compete for the node's scale.
  Tweens::Kill(node);
  Sequence& sequence = Tweens::MakeSequence(&node);
  for (const ScaleStep& step : steps) sequence.Append(Tweens::Scale(node, step.scale, step.seconds));
}

void AnnounceFly(int recipeIndex, const std::vector<SlotChange>& changes) {
  // Needs at least one change, which AddPro checks before the call. With just one, the next index
  // repeats the first.
  const SlotChange first = changes.front();
  const SlotChange next = ElementOr(changes, 1, {.index = first.index});

  UIDataModule& data = UIData();
  data.ExchangeFlyDownIndex = recipeIndex;
  data.ExchangeFlyUpIndex = first.index;
  data.ExchangeFlyOldValue = first.before;
  data.ExchangeFlyNewValue = first.after;
  data.ExchangeFlyNextIndex = next.index;
  data.ExchangeFlyNextOldValue = next.before;
  data.ExchangeFlyNextNewValue = next.after;
  ProductionUtils::Broadcast(GameEvents::EVENT_SHOW_EXCHANGE_FLY_ANIM);
}

}  // namespace

void ConverMaterialItemLogic::OnInit() {
  Bind(_phyImg, "PhyImg");
  Bind(_itemIconImg, "ItemImg");
  Bind(_itemNumLbl, "NumTxt");
  Bind(_btnMask, "BtnMask");
  Bind(_btn, "ConverOffset");
  _btn->SetSpeedUp(true);
  _btn->onClick.Add({this, &ConverMaterialItemLogic::AddPro});
  _btn->onLongPress.Add({this, &ConverMaterialItemLogic::AddPro});
  _btn->onDown.Add({this, &ConverMaterialItemLogic::OnDown});
  _btn->onUp.Add({this, &ConverMaterialItemLogic::OnUp});
}

void ConverMaterialItemLogic::RefreshUI(const Ref<MapItemExchangeMachine>& mem, const Ref<RecipePlus>& rp, int index,
                                        int recipeCnt) {
  _mem = mem;
  _rp = rp;
  _index = index;

  const Ref<SuperItem> material = rp->GetMaterial(0);
  // Without a first material the item is hidden, so it takes no presses. TryHint relies on this
  // when it uses the material unchecked.
  SetActive(static_cast<bool>(material));
  if (!material) return;

  GameManager::SetUISprite(material->Icon(), _itemIconImg.Get());
  _itemNumLbl->SetText(ToText(material->CurCnt()));
  _itemNumLbl->SetColor(material->OK() ? kEnoughColor : kShortColor);
  if (rp->GetProduct(0) && mem->Product()) ShowProduct(recipeCnt);
}

void ConverMaterialItemLogic::ShowProduct(int recipeCnt) const {
  const int places = Count(kPlacements);
  // With fewer than five recipes the smallest place is skipped: of three items, item 0 takes place
  // 1 with scale 0.4 and item 2 takes place 3 with scale 0.6. With five or more, item 0 takes
  // place 0, and items past the fifth share the last place.
  const Placement& place = kPlacements[recipeCnt < places ? _index + 1 : std::min(_index, places - 1)];
  GameManager::SetUISprite(_mem->Product()->Icon(), _phyImg.Get());
  _phyImg->GetNode().SetLocalScale(Vec3(place.scale));
  _phyImg->GetNode().SetLocalPosition({place.x, place.y, 0});
}

void ConverMaterialItemLogic::Down() {
  _btnMask->SetActive(true);
  PlayScales(_btn->GetNode(), {{0.85f, 0.1f}, {0.95f, 0.1f}, {0.85f, 0.1f}});
}

void ConverMaterialItemLogic::Up() {
  _btnMask->SetActive(false);
  PlayScales(_btn->GetNode(), {{1.02f, 0.1f}, {0.95f, 0.1f}, {1, 0.06f}});
}

Node& ConverMaterialItemLogic::NewHandObj() const {
  return _btn->GetNode();
}

void ConverMaterialItemLogic::OnDown() {
  if (!_rp->OK()) TryHint();
  Down();
  UIData().IsInExchangeAnim = true;
}

void ConverMaterialItemLogic::OnUp() {
  GameManager::HideCommonHint();
  Up();
  // Cleared before the broadcast, so that listeners to the count update find the press already
  // over.
  UIData().IsInExchangeAnim = false;
  ProductionUtils::Broadcast(GameEvents::EVENT_CONVERT_UPDATE_COUNT);
}

void ConverMaterialItemLogic::TryHint() const {
  const Ref<SuperItem> material = _rp->GetMaterial(0);
  // An id of 0 stands for no hint, and the text is then left empty without a lookup.
  const int hintId = material->HintID();
  UIData().OpenCommonTipsObj = &_btn->GetNode();
  GameManager::ShowCommonTip(material->Name(), material->Desc(), _btn->GetNode().Position(), /*showTime=*/-1,
                             hintId != 0, hintId != 0 ? Localization::Get(hintId) : "");
}

void ConverMaterialItemLogic::AddPro() {
  // Checked on every call, since a long press comes here too and earlier calls may have used up
  // the material.
  if (!_rp->OK()) return;

  const std::vector<SlotChange> changes = _mem->AddProgress(_rp->GetProduct(0)->Cnt());
  // The materials are spent only once AddProgress has reported a change, so a refused attempt
  // costs nothing and just shows the hint.
  if (changes.empty()) {
    ProductionUtils::ShowHint(kCoolingDownText);
  } else {
    for (const Ref<SuperItem>& material : _rp->AllMaterial()) {
      material->LocalUse(Format("BuildingExchange;{0}", _mem->ID()));
      _mem->AddUseItem(material->ID(), material->Cnt());
    }
    AnnounceFly(_index, changes);
  }

  ProductionGuide::CloseIfAt(ProductionGuide::kExchangeAssist);
  // Comes last, so that the progress and the used items are both recorded before the save.
  _mem->TrySave();
}

}  // namespace Tessel
