/*
 * Presents one material as a cell with icon, count and magnifier. `RefreshUI` stores the item, its
 * condition and the panels to close, and the press and search handlers work from these stored
 * values later, so it has to run before they are of use. Holding the cell shows the tip and
 * broadcasts an event, and letting go hides it and broadcasts another. The magnifier either
 * searches by itself or does what the owner attached to it.
 */
#include "game/hud/materials/MaterialItemLogic.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/staticdata/rows/MissionCondition.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/widgets/LongPressButton.h"

namespace Tessel {
namespace {

const ItemRegistration<MaterialItemLogic> kRegistration(UIItem::MaterialItem);
// One class serves both item ids, so a change here affects the cells of both.
const ItemRegistration<MaterialItemLogic> kSmallRegistration(UIItem::MaterialItem2);

constexpr int kNotFoundText = 20006;
constexpr int kMostShown = 9999;
constexpr char kLackingColor[] = "ff5b5b";
constexpr char kEnoughColor[] = "7bf32b";

}  // namespace

void MaterialItemLogic::OnInit() {
  Bind(_itemIconImg, "ItemImg");
  Bind(_glassBtn, "GlassImg");
  Bind(_itemNumLbl, "NumTxt");
  _itemBtn = GetNode().GetComponent<LongPressButton>();
  // Added once for the life of the cell. `RefreshUI` leaves these two alone, so refreshing does
  // not stack them.
  _itemBtn->onDown.Add({this, &MaterialItemLogic::OnDown});
  _itemBtn->onUp.Add({this, &MaterialItemLogic::OnUp});
}

void MaterialItemLogic::RefreshUI(const Ref<SuperItem>& superItem, bool onlyViewLack, bool forceHideGlass,
                                  bool findItem, const std::vector<UIPanel>& uiPanelIds,
                                  const Ref<MissionCondition>& mc) {
  // Stored before the null check, so that a cell refreshed without an item forgets the old one as
  // well as hiding itself.
  _mc = mc;
  closePanels = uiPanelIds;
  _currItem = superItem;
  if (!_currItem) return SetActive(false);

  const int held = _currItem->CurCnt();
  const int needed = _currItem->Cnt();
  const bool isLacking = held < needed;
  // With 3 held of 5 needed the cell shows "2" when only the lack is wanted, and otherwise "3/5"
  // in the lacking colour. With 5 of 5 it is hidden in the first case and shows "5/5" in the other
  // colour in the second.
  SetActive(isLacking || !onlyViewLack);
  GameManager::SetUISprite(_currItem->Icon(), _itemIconImg.Get());
  if (onlyViewLack) {
    _itemNumLbl->SetText(ToText(needed - held));
  } else {
    // The cap starts above 9999: 9999 held of 50 reads "9999/50", and 12000 reads "9999+/50". The
    // comparison with the need still uses the real count.
    _itemNumLbl->SetText(held > kMostShown ? Format("{0}+/{1}", kMostShown, needed) : Format("{0}/{1}", held, needed));
    UIEx::SetColor(*_itemNumLbl, isLacking ? kLackingColor : kEnoughColor);
  }

  UIEx::SetActiveEx(_glassBtn, isLacking && !forceHideGlass);
  if (!findItem) return;
  // Clearing first keeps repeated refreshes from adding `FindItem` several times. It also removes
  // handlers of the owner, which survive only when `findItem` is false.
  _glassBtn->onClick.Clear();
  _glassBtn->onClick.Add({this, &MaterialItemLogic::FindItem});
}

void MaterialItemLogic::RefreshCountWithColor(const std::string& text) {
  _itemNumLbl->SetText(text);
}

int MaterialItemLogic::HintID() const {
  return _currItem ? _currItem->HintID() : 0;
}

void MaterialItemLogic::OnDown() {
  GameManager::GetUIDataModule().OpenCommonTipsObj = Root();
  TryHint(/*onlyLock=*/false, /*showTime=*/-1);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MATERIAL_ITEM_ON_DOWN);
}

void MaterialItemLogic::OnUp() {
  GameManager::HideCommonHint();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MATERIAL_ITEM_ON_UP);
}

bool MaterialItemLogic::TryHint(bool onlyLock, int showTime) {
  const bool isLocked = HintID() != 0;
  if (!_currItem || (onlyLock && !isLocked)) return false;

  GameManager::ShowCommonTip(_currItem->Name(), _currItem->Desc(), GetNode().Position(), showTime, isLocked,
                             isLocked ? Localization::Get(HintID()) : "");
  // A tip shown without `onlyLock` also gives false, so the result is of use only to callers that
  // pass true.
  return onlyLock;
}

bool MaterialItemLogic::FindInHintScene() const {
  // Reads the item without a check, so the cell must have one. A cell without a condition searches
  // with scene 0.
  return GetWayMoudule::Get().FindWays(WayType::Item, _mc ? _mc->getHintSceneID() : 0, _currItem->ID());
}

void MaterialItemLogic::FindItem() {
  if (!_currItem) return;

  if (FindInHintScene()) {
    // Walks over a copy, so that the loop stays valid if closing a panel leads to a `RefreshUI`
    // that replaces `closePanels`.
    for (const UIPanel panel : std::vector(closePanels)) {
      if (UICollection::GetIns().IsUIShow(panel)) UICollection::GetIns().CloseUI(panel, /*anim=*/false);
    }
    return;
  }
  // Second try, in the main scene. If that fails too, the item's own description serves as the
  // hint, or a general text when the item has no row.
  const int mainScene = Options::GetIntOption(OptionId::OP_MAIN_SCENE_ID);
  if (GetWayMoudule::Get().FindWays(WayType::Item, mainScene, _currItem->ID())) return;

  const Ref<Item> item = StaticDataFactory::findItem(_currItem->ID());
  GameManager::ShowHint(Localization::Get(item ? item->getDesc() : kNotFoundText));
}

}  // namespace Tessel
