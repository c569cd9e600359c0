/*
 * Runs the HUD's bomb button, where a tap or the end of a drag starts placing a bomb, or leads
 * towards the shop when none is left. Both ways meet in AddBombToScene, which wants a bomb in the
 * bag and a target on the map before StartPlacing creates the object and opens the placing panel.
 * `_isBombing` follows EVENT_BOMB_STATE and decides how RefreshBoom draws the button.
 */
#include "game/hud/main/HudBomb.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/main/MainUIPanelLogic.h"
#include "game/inventory/bombs/BombDragIconLogic.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/editor/MEditorObject.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Bomb.h"
#include "game/ui/UICollection.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/world/GameWorld.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneModule.h"
#include "game/world/tips/SceneTipType.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

// The tags of EVENT_BOMB_STATE.
constexpr int kBombLit = 1;
constexpr int kBombOver = 2;

constexpr Color kBusyTint{0.6f, 0.6f, 0.6f, 1};
constexpr uint8_t kBombShop = 2;

constexpr int kNoTargetTitle = 1148;
constexpr int kNoTargetText = 1149;
constexpr int kNoTargetButton = 1150;

int BombCount() {
  const Ref<Bomb> bomb = StaticDataFactory::findBomb(BombEx::BombUI);
  // A missing row counts as no bombs. AddBombToScene relies on this: a count of 1 or more means
  // that the row exists.
  return bomb ? GameManager::GetItemCnt(bomb->getItemId()) : 0;
}

void StartPlacing(const Bomb& bomb, int row, int col) {
  UIDataModule& data = GameManager::GetUIDataModule();
  // The source and the building are stored before the object and the panel come up, so both are in
  // place for whatever reads them from then on.
  data.CurBuildPlaceSource = BuildPlaceSource::BombDrag;
  data.DragBomb = StaticDataFactory::findMapBuilding(bomb.getBuildingId());

  GameWorld& world = GameWorld::GetIns();
  world.EditObjectsNew(MSpriteType::Building, bomb.getBuildingId(), row, col)->SetColorFactor(1);
  // EdObj is taken to be the object just created, so this has to come after EditObjectsNew.
  world.EdObj()->SetIsBomb(true);
  world.UpdateEdittingPos();

  UICollection& ui = UICollection::GetIns();
  // The panel may still be open from an earlier placement.
  if (!ui.IsUIShow(UIPanel::BuildPlace)) ui.OpenUI(UIPanel::BuildPlace, /*anim=*/false);
}

void ShowNoTargetBox() {
  if (UICollection::GetIns().IsUIShow(UIPanel::MessageBox)) return;

  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kNoTargetTitle);
  box->content = Localization::Get(kNoTargetText);
  box->ok = Localization::Get(kNoTargetButton);
  box->icon = "UI/npc/bomb_noticeIcon";
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

}  // namespace

void HudBomb::OnInit() {
  Bind(_boomImg, "BoomBtn");
  Bind(_boomIcon, "Boomicon");
  Bind(_numMask, "nummask");
  Bind(_numTxt, "numTxt");
  Bind(_numAdd, "numAdd");
  BindGuardedButton("numAdd", {this, &HudBomb::OnAddBoomClick});

  _bombLogic = _boomIcon->GetNode().GetOrAddComponent<BombDragIconLogic>();
  // The icon's place at this moment becomes the drag's initial position, so nothing may have moved
  // the icon before. A tap comes back through the callback below, the end of a drag through
  // EVENT_BOMB_DRAG_END.
  _bombLogic->SetInitPos(_boomIcon->GetNode().LocalPosition());
  _bombLogic->PointerClickCallback = {this, &HudBomb::OnUseDynamiteClick};
}

void HudBomb::OnShow() {
  RefreshBoom();
  ListenForTag(GameEvents::EVENT_BOMB_STATE, {this, &HudBomb::OnBombStateChange});
  ListenForTag(GameEvents::EVENT_UPDATE_ITEM, {this, &HudBomb::UpdateItem});
  Listen({GameEvents::EVENT_BOMB_DRAG_END}, {this, &HudBomb::OnBombDragEnd});
}

void HudBomb::RefreshBoom() {
  const int count = BombCount();
  _bombLogic->SetIsBombing(_isBombing);
  _boomImg->SetColor(_isBombing ? kBusyTint : Color::White());
  _boomIcon->SetColor(_boomImg->GetColor());
  // The plus and the number exclude each other: a count of 0 shows the plus, 3 shows the number,
  // and while a bomb is under way neither shows.
  _numAdd->SetActive(!_isBombing && count < 1);
  _numMask->SetActive(!_isBombing && count > 0);
  _numTxt->SetText(ToText(count));
}

void HudBomb::OnBombStateChange(int tag) {
  // Other tags leave the state as it is and only redraw.
  if (tag == kBombLit || tag == kBombOver) _isBombing = tag == kBombLit;
  RefreshBoom();
}

// A gain shows when its icon arrives.
void HudBomb::UpdateItem(int bagType) {
  // While UpDateItemAdd is set, the redraw is left to HudArrivals::AfterFlyDynamit.
  if (bagType == static_cast<int>(BagType::Dynamitebox) && !GameManager::GetUIDataModule().UpDateItemAdd) RefreshBoom();
}

// The plus shows only with no bombs left, so it leads to the shop as a tap on the icon would.
void HudBomb::OnAddBoomClick() {
  OnUseDynamiteClick();
}

void HudBomb::OnUseDynamiteClick() {
  // Bombing in the scene stops the tap before the arrow is touched; the button's own `_isBombing`
  // stops it only after AutoHideArrow.
  if (GameManager::GetSceneModule().CurIsBombing()) return;
  _hud.BottomButtons().AutoHideArrow();
  if (_isBombing) return;

  if (BombCount() > 0) {
    // A tap names no cell, so the one that the camera gives is used.
    const GridIndex cell = MapCommon::GetSceneCameraGrideIndex();
    AddBombToScene(cell.Row, cell.Col);
  } else if (!RefuseIfOff(StaticDataConst::DiamondBuyBombOff)) {
    GameManager::OpenResShopPanel(kBombShop, "主界面");
  }
}

void HudBomb::OnBombDragEnd() {
  if (GameManager::GetSceneModule().CurIsBombing()) return;
  _hud.BottomButtons().AutoHideArrow();
  AddBombToScene(0, 0);
}

void HudBomb::AddBombToScene(int row, int col) {
  const int count = BombCount();
  Debug::Log("cnt==" + ToText(count));
  // Does not loop: OnUseDynamiteClick counts again, finds no bomb and takes the shop branch.
  if (count < 1) return OnUseDynamiteClick();

  // The tips go before the search for targets, so they are hidden even when the box for no target
  // follows.
  SceneTipsManager::HideAllTipDataByType(SceneTipType::PhyItem);
  SceneTipsManager::HideAllTipDataByType(SceneTipType::BombItem);

  // The search spreads over the whole map, wherever it starts.
  const Ref<Bomb> bomb = StaticDataFactory::findBomb(BombEx::BombUI);
  // With nothing in the bomb's power to clear, no object is created and no panel opens.
  if (MapMoudle::Get().GetBombIds({0, 0}, bomb->getPower()).empty()) return ShowNoTargetBox();
  StartPlacing(*bomb, row, col);
}

}  // namespace Tessel
