/*
 * Fills and places one of two bubbles for a pressed recipe, and hides it when its time is up. Show
 * picks the bubble, fills it and starts the countdown, which moves on only while
 * RefreshMatTipClose is called with the elapsed time. RefreshPaoPaoPos then moves the material
 * bubble around the icon, judging from the side it sits on now. OnInit has to run first, as it
 * binds the nodes and measures the half sizes used for placement.
 */
#include "game/production/machines/RecipeTips.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/hud/materials/MaterialItemLogic.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/production/ProductionUtils.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr int kDescriptionText = 1123;
constexpr int kNeedsHomeText = 1234;
constexpr int kNoSourceText = 20006;

constexpr int kShowTime = 5000;
constexpr float TIP_Y = 168;
constexpr float kGap = 50;
// Stands for "no limit" in a Margins field: icon positions are expected to stay below it, so that
// side does not trigger a change.
constexpr float kNoBound = 10000;
const Vec2 kNarrowTip{540, 540};
const Vec2 kWideTip{718, 540};
constexpr int kMaterialsInNarrowTip = 2;

// Closes the production panel when a way to the item is found. Otherwise the player gets a hint:
// the item's own description, or a general text when the item has no row.
void FindItem(int itemId) {
  if (GetWayMoudule::Get().FindWays(WayType::Item, 0, itemId)) {
    UICollection::GetIns().CloseUI(UIPanel::Produce, /*anim=*/false);
    return;
  }

  const Ref<Item> item = StaticDataFactory::findItem(itemId);
  ProductionUtils::ShowHint(item ? item->getDesc() : kNoSourceText);
}

}  // namespace

void RecipeTips::OnInit() {
  _closeTipBtn = BindButton("CloseTipBtn", {this, [this] { CloseClickCallback(); }});
  Bind(_materialTip, "MaterialTip");
  Bind(_nameTxt, "MaterialTip/NameTxt");
  Bind(_timeTxt, "MaterialTip/Timer");
  Bind(_desTxt, "MaterialTip/DescTxt");
  Bind(_numberTxt, "MaterialTip/NumTxt");
  Bind(_desGroup, "MaterialTip/DesGroup");
  Bind(_materialGroup, "MaterialGroup");

  Bind(_materialLockTip, "MaterialLockTip");
  Bind(_materialInfoObj, "MaterialLockTip/MaterialInfo");
  Bind(_feedInfoObj, "MaterialLockTip/FeedInfo");
  Bind(_nameTxtLock, "MaterialLockTip/NameTxt");
  Bind(_descTxtLock, "MaterialLockTip/DescTxt");
  Bind(_needAnimalDescTxtLock, "MaterialLockTip/NeedAnimalDescTxt");

  // Measured once, so the later switch between the narrow and the wide size does not alter the
  // placement.
  _halfPaopaoSize = _materialTip->Size() / 2.0f;
  _halfItemSize = _materialGroup->GetRectTransform()->Height() / 2;
}

void RecipeTips::Show(const RecipePlus& recipe, int index, float x) {
  const bool isLocked = GameManager::Level() < recipe.UnlockLv() || recipe.GetNeedAnimalFlag();
  RectTransform& bubble = isLocked ? *_materialLockTip : *_materialTip;
  // Hides both, because an earlier press may have left the other bubble open.
  HideBubbles();
  bubble.GetNode().SetActive(true);
  bubble.SetAnchoredPosition({x, TIP_Y});
  if (isLocked) {
    RefreshMaterialLockTip(recipe);
  } else {
    RefreshMaterialTip(recipe);
    // The bubble has just been put back above the icon. With an old side kept here, the next
    // RefreshPaoPaoPos would judge by the wrong margins.
    _curTipDir = PaoPaoDir::Up;
  }

  _delayCloseMatTip = true;
  _closeMatTipTimeLeft = kShowTime;
  // Stores the new index and compares the old one: pressing recipe 2 twice shows the button the
  // first time and leaves it alone the second, unless ForgetPress came between.
  if (std::exchange(_latestIndex, index) != index) _closeTipBtn->GetNode().SetActive(true);
}

void RecipeTips::Close() {
  ForgetPress();
  _closeTipBtn->GetNode().SetActive(false);
  HideBubbles();
}

void RecipeTips::RefreshPaoPaoPos(Vec2 iconPos) {
  // The lock bubble stays where Show put it.
  if (!_materialTip->GetNode().IsActiveSelf()) return;

  _curTipDir = GetPaoPaoDir(iconPos);
  // From the icon's middle to the bubble's: with half sizes of 60 and 270 that is 60 + 270 + 50 =
  // 380. Only x shifts; the height is TIP_Y on every side.
  const float aside = _halfItemSize + _halfPaopaoSize.x + kGap;
  float x = iconPos.x;
  if (_curTipDir == PaoPaoDir::Left) x -= aside;
  if (_curTipDir == PaoPaoDir::Right) x += aside;
  _materialTip->SetAnchoredPosition({x, TIP_Y});
}

void RecipeTips::RefreshMatTipClose(int delta) {
  if (!_delayCloseMatTip) return;

  _closeMatTipTimeLeft -= delta;
  if (_closeMatTipTimeLeft >= 0) return;

  _delayCloseMatTip = false;
  HideBubbles();
}

void RecipeTips::RefreshMaterialTip(const RecipePlus& recipe) {
  const Ref<SuperItem> product = recipe.GetProduct(0);
  _nameTxt->SetText(product->Name());
  _numberTxt->SetText(ToText(product->CurCnt()));
  _desTxt->SetText(Localization::Get(kDescriptionText));
  _timeTxt->SetText(ComUtils::StampToStringProduceTip(recipe.TotalTime()));

  RefreshMaterialCells(recipe);
  // Two materials still fit the narrow bubble; a third one widens it.
  _materialTip->SetSize(Count(recipe.AllMaterial()) > kMaterialsInNarrowTip ? kWideTip : kNarrowTip);
  Layout::RebuildNow(*_desGroup);
}

void RecipeTips::RefreshMaterialCells(const RecipePlus& recipe) {
  // Cells are kept between recipes. After a recipe with four materials, one with two must leave
  // the last two cells hidden.
  for (const Handle<MaterialItemLogic>& cell : _materialItemLogics) cell->SetActive(false);

  for (int i = 0; i < Count(recipe.AllMaterial()); ++i) {
    // The index rises by one, so it can at most equal the size, and the new cell lands exactly at
    // i.
    if (i == Count(_materialItemLogics)) {
      _materialItemLogics.push_back(
          UICollection::GetIns().GetItem<MaterialItemLogic>(UIItem::MaterialItem2, _materialGroup));
    }

    MaterialItemLogic& cell = *_materialItemLogics[i];
    const Ref<SuperItem> material = recipe.GetMaterial(i);
    Signal<>& onFind = cell.GetUIComponet<Button>("GlassImg")->onClick;
    // A reused cell still carries the handler of its former material, and a tap would search for
    // that item too.
    onFind.Clear();
    cell.SetActive(true);
    cell.RefreshUI(material, /*onlyViewLack=*/false, /*forceHideGlass=*/false, /*findItem=*/false, {}, nullptr);
    // Only a lacking material reacts to a tap. The id is copied, since the handler runs long after
    // this loop.
    if (!material->OK()) onFind.Add(Action([itemId = material->ID()] { FindItem(itemId); }));
  }
}

void RecipeTips::RefreshMaterialLockTip(const RecipePlus& recipe) {
  // A missing home takes precedence: when the level is too low as well, only the home is
  // mentioned.
  const bool needsHome = recipe.GetNeedAnimalFlag();
  _nameTxtLock->SetText(recipe.GetProduct(0)->Name());
  _materialInfoObj->SetActive(!needsHome);
  _feedInfoObj->SetActive(needsHome);
  if (!needsHome) {
    _descTxtLock->SetText(Format("LV.{0}", recipe.UnlockLv()));
    return;
  }

  const int home = MapBuildingEx::GetBuildingIdByFeeder(recipe.ProductID());
  if (home < 1) Debug::LogError(Format("未找到动物的家：{0}", recipe.ProductID()));
  _needAnimalDescTxtLock->SetText(Localization::Get(kNeedsHomeText) + " " + MapBuildingEx::GetBuildingName(home));
  Layout::RebuildNow(*_feedInfoObj);
}

// The bounds within which the icon may move before the bubble has to change sides.
RecipeTips::Margins RecipeTips::CalculateMargin(PaoPaoDir dir) const {
  const Vec2 screen = Vec2(ModuleConst::RealScreenWidth, ModuleConst::RealScreenHeight) / 2.0f;
  // Half a screen of 960 x 540 and half a bubble of 270 x 270 give 640 x 220: how far from the
  // middle a bubble may sit and still keep its gap to the edge.
  const Vec2 centred = screen - _halfPaopaoSize - kGap;
  // Leaves room for half the bubble and half the icon as well. With a half icon of 60, x is 640 -
  // 270 - 60 = 310.
  const Vec2 beside = centred - _halfPaopaoSize - _halfItemSize;

  switch (dir) {
    case PaoPaoDir::Up: return {-centred.x, beside.y, centred.x, -kNoBound};
    case PaoPaoDir::Down: return {-centred.x, kNoBound, centred.x, -beside.y};
    // The smaller of the two is the negative one, so the left bound stays at or below 0 even when
    // a narrow screen makes beside.x negative.
    case PaoPaoDir::Left: return {std::min(-beside.x, beside.x), centred.y, centred.x, -centred.y};
    case PaoPaoDir::Right: break;
  }
  return {-centred.x, centred.y, beside.x, -centred.y};
}

PaoPaoDir RecipeTips::GetPaoPaoDir(Vec2 iconPos) const {
  const Margins margins = CalculateMargin(_curTipDir);
  // Sides are tested before top and bottom, so an icon past both kinds of bound gets its bubble
  // sideways. The current side widens its own range: with the numbers above, an icon left of -640
  // sends the bubble to the right, where it stays until the icon passes 310 or a vertical bound.
  // This keeps it from flickering at the edge.
  if (iconPos.x < margins.left) return PaoPaoDir::Right;
  if (iconPos.x > margins.right) return PaoPaoDir::Left;
  if (iconPos.y > margins.top) return PaoPaoDir::Down;
  if (iconPos.y < margins.bottom) return PaoPaoDir::Up;
  return _curTipDir;
}

void RecipeTips::HideBubbles() const {
  _materialTip->GetNode().SetActive(false);
  _materialLockTip->GetNode().SetActive(false);
}

}  // namespace Tessel
