/*
 * Shows the gift box as a row of cells and lets the player take out what is in it. The panel
 * redraws its cells when it is shown and on each refresh event, and a cell looks its gift up by
 * index whenever it needs it. A claim goes through GiftBagHelper, whose removal of the gift raises
 * the event that redraws the panel. A placement leaves the gift in the box, notes its index in the
 * UI data and hands over to another panel.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/giftbag/GiftBagHelper.h"
#include "game/inventory/giftbag/GiftBagModule.h"
#include "game/map/model/MapCommon.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIItemList.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// Fewer gifts than this are made up with empty cells; more make the row scroll.
constexpr int kVisibleCells = 4;

// One place of the gift box. Items are claimed; map objects are placed, on the home island only.
class GiftItemLogic : public BaseUIItem {
 public:
  void RefreshUI(int index) {
    _index = index;
    const Ref<GiftItemInfo> gift = Gift();
    _emptyImg->SetActive(!gift);
    _backImg->SetActive(static_cast<bool>(gift));
    if (!gift) return;

    _nameLbl->SetText(gift->Name());
    if (gift->Icon().empty()) {
      Debug::LogError(Format("礼物盒物品图标为空，ID={0},CNT={1}", gift->ID(), gift->Cnt()));
    } else {
      GameManager::SetUISprite(gift->Icon(), _iconImg.Get());
    }

    const bool isMapObject = gift->Type() == GiftType::MapRes;
    const bool isAtHome = GameManager::GetSceneModule().CurSceneInfo()->IsDefalutMainScene();
    // The count of a map object is the id of its row, not an amount, so it is not shown.
    _cntLbl->SetText(isMapObject ? "" : "x" + ToText(gift->Cnt()));
    // Just one of the three shows: claim for what is no map object, place for a map object at
    // home, and the notice for one elsewhere.
    UIEx::SetActiveEx(_claimBtn, !isMapObject);
    UIEx::SetActiveEx(_placeBtn, isMapObject && isAtHome);
    _fobidLbl->SetActive(isMapObject && !isAtHome);
  }

 private:
  void OnInit() override {
    Bind(_emptyImg, "EmptyImg");
    Bind(_backImg, "BackImg");
    Bind(_iconImg, "IconImg");
    Bind(_cntLbl, "CntLbl");
    Bind(_nameLbl, "NameLbl");
    Bind(_fobidLbl, "FobidLbl");
    _claimBtn = BindButton("ClaimBtn", {this, &GiftItemLogic::Claim});
    _placeBtn = BindButton("PlaceBtn", {this, &GiftItemLogic::Place});
  }

  Ref<GiftItemInfo> Gift() const { return GiftBagModule::Get().GetGift(_index); }

  void Claim() {
    if (!Gift()) return;

    // Must come before the claim, which takes the gift out of the box; after that the same index
    // finds the next gift or none.
    Gift()->SetFlyStartPos(_iconImg->GetNode().Position());
    GiftBagHelper::GetGift(_index, nullptr);
  }

  // The placement panel claims the gift, or comes back here.
  void Place() {
    const Ref<GiftItemInfo> gift = Gift();
    if (!gift) return;

    UIDataModule& uiData = GameManager::GetUIDataModule();
    uiData.CurBuildPlaceSource = BuildPlaceSource::GiftBag;
    uiData.BuildGiftIndex = _index;

    // The id is the sprite type and the count the row to place. Any type other than MapRes is
    // placed as a building.
    const bool isResource = gift->ID() == static_cast<int>(MSpriteType::MapRes);
    const GridIndex cell = MapCommon::GetSceneCameraGrideIndex();
    GameWorld::GetIns().EditObjectsNew(isResource ? MSpriteType::MapRes : MSpriteType::Building, gift->Cnt(), cell.Row,
                                       cell.Col);
    UICollection::GetIns().OpenUI(UIPanel::BuildPlace, /*anim=*/false);
    UICollection::GetIns().CloseUI(UIPanel::GiftBag, /*anim=*/false);
  }

  Handle<Node> _emptyImg;
  Handle<Node> _backImg;
  Handle<Image> _iconImg;
  Handle<Text> _cntLbl;
  Handle<Text> _nameLbl;
  Handle<Node> _fobidLbl;
  Handle<Button> _claimBtn;
  Handle<Button> _placeBtn;
  int _index = 0;
};

// The gift box. It closes once it is empty.
class GiftBagPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_offset, "Offset");
    Bind(_scrollRect, "ScrollRect");
    _cells.Init(UIItem::GiftItem, GetUIGameObject("GiftGrid"));
    BindCloseButton("BackImg");
    BindCloseButton("CloseBtn");
  }

  void OnShow() override {
    RefreshWhileShown({GameEvents::EVENT_GIFT_BAG_REFRESH}, {this, &GiftBagPanelLogic::Refresh});
    GameManager::PlaySoundByEnum(SoundID::Open_panel);
    Refresh();
  }

  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _rootObj; }

  void Refresh() {
    const int giftCount = GiftBagModule::Get().GiftCnt();
    // One gift gives 4 cells, 3 of them empty; 6 gifts give 6; none gives 0, and the panel closes
    // below.
    const int cellCount = giftCount > 0 ? std::max(giftCount, kVisibleCells) : 0;
    _cells.Show(cellCount, [](GiftItemLogic& cell, int index) { cell.RefreshUI(index); });
    if (giftCount < 1) return CloseSelf();

    _scrollRect->SetScrolls(Axis::Horizontal, giftCount > kVisibleCells);
    // When a claim brings the row down to four, scrolling is off, so the row is put back to its
    // start; the player could no longer move it there.
    if (giftCount <= kVisibleCells) _scrollRect->SetHorizontalNormalizedPosition(0);
  }

  Handle<Node> _offset;
  Handle<ScrollRect> _scrollRect;
  UIItemList<GiftItemLogic> _cells;
};

const ItemRegistration<GiftItemLogic> kItemRegistration(UIItem::GiftItem);
const PanelRegistration<GiftBagPanelLogic> kPanelRegistration(UIPanel::GiftBag);

}  // namespace

}  // namespace Tessel
