/*
 * Opens the production panel on one machine and keeps its slots, timer, workers and recipe row in
 * step with it. OnShow takes the machine from UIData and fills everything once, then adds the
 * listeners. Changes to the machine's recipes only set _dirty, which OnFrameUpdate turns into one
 * RefreshUI when no start or finish animation runs; preview, worker and slot unlock events redraw
 * their part at once. OnFrameUpdate also drives the timer, the drag check, the row and the tips.
 * Without a machine the panel closes itself, and _mpm stays null.
 */
#include "game/production/machines/ProducePanelLogic.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/workers/WorkerModule.h"
#include "game/mapitems/display/UIBuildingAnim.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/production/ProductionUtils.h"
#include "game/production/machines/BoxItemLogic.h"
#include "game/production/machines/MapItemProduceMachine.h"
#include "game/production/machines/ProduceItemLogic.h"
#include "game/production/machines/RecipeTips.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/widgets/MyButton.h"
#include "game/ui/widgets/RectVariants.h"

namespace Tessel {
namespace {

const PanelRegistration<ProducePanelLogic> kRegistration(UIPanel::Produce);

constexpr int kFreeText = 1207;
constexpr int kProduceGuideId = 12349;
constexpr uint8_t kWorkerShop = 3;
constexpr int kTimerGap = 1000;
// In milliseconds, like kTimerGap. A timer has to show no time left for longer than this before
// the recipe is finished by force.
constexpr int WrongTimeMax = 2000;
// The template gives the machine area a width for each of these.
std::string_view AreaFor(int slotCnt) {
  // So 3 slots give small, 4 and 5 give medium, and 6 or more give large.
  if (slotCnt < 4) return "small";
  if (slotCnt < 6) return "medium";
  return "large";
}

// And the recipe row one for each number of recipes in view, which is at least 3.
std::string RowFor(int recipeCnt) {
  // The variant's name is the number itself: a machine with 1 recipe gets "3", and one with more
  // than a page holds gets the number of a full page.
  return ToText(Clamp(recipeCnt, 3, RecipeRow::kPageSize));
}

// The node has to carry a RectVariants component, with a variant of the given name in the
// template.
void Fit(const RectTransform& rect, std::string_view variant) {
  rect.GetNode().GetComponent<RectVariants>()->Apply(variant);
}

int FreeWorkers() {
  return FindModule<WorkerModule>(GameModule::Worker)->FreeWorkersCount();
}

// The box is queued, so the recipe may have finished by the time the player confirms.
void ConfirmSpeedUp(MapItemProduceMachine& machine) {
  if (!machine.IsProducing()) return;

  // Price and stock are read at the moment of the confirmation, not when the box was opened, as
  // the recipe has run on since.
  const int price = machine.DiamondSpeedCnt();
  if (GameManager::GetItemCnt(kDiamondId) < price) {
    GameManager::ShowBuyDiamond(/*isClick=*/false);
    return;
  }
  machine.AddUseItem(kDiamondId, price, nullptr);
  GameManager::UseItem(kDiamondId, price, Format("speedupPro;{0}", machine.ID()));
  machine.SpeedUp();
}

}  // namespace

void ProducePanelLogic::OnInit() {
  Bind(_offset, "Offset");
  _maskBtn = BindButton("BackGround", {this, &ProducePanelLogic::OnCloseClick});
  BindMachineArea();
  BindRecipeRow();

  _tips = _offset->AddComponent<RecipeTips>();
  _tips->Init();
  _tips->CloseClickCallback = {this, &ProducePanelLogic::OnCloseTipClick};

  // The speed button is handed over only when the step is shown; it is hidden while no recipe
  // runs.
  NewHandManager::RegisterOnShowFunc(
      ProduceLesson::kSpeedUp,
      {this, [this] { NewHandManager::SetTargetUIObj(&_speedBtn->GetNode(), NewHandPassEventType::Down2Click); }});
}

void ProducePanelLogic::BindMachineArea() {
  Bind(_buildingRoot, "UIBuildingAnim");
  Bind(_bg, "BgImg");
  Bind(_items, "Items");
  Bind(_productBoxItem, "ProductBoxItem");
  Bind(_productIcon, "ProductIcon");
  // Has to be read before the first flight, as ResetProductIcon relies on it to bring back an icon
  // that was stopped halfway.
  _productIconHome = _productIcon->GetNode().LocalPosition();
  Bind(_productCount, "Numbers");
  Bind(_titleTxt, "TitleTxt");
  _closeBtn = BindButton("CloseBtn", {this, &ProducePanelLogic::OnCloseClick});

  _speedBtn = BindButton("SpeedBtn", {this, &ProducePanelLogic::OnSpeedClick});
  Bind(_needPriceTxt, "SpeedBtn/NeedPriceTxt");
  Bind(_inProTimerRoot, "InProTimerRoot");
  Bind(_invitation, "Invitation");
  Bind(_timerBar, "TimerBar");
  Bind(_inProTimerTxt, "TimerTxt");

  Bind(_workerRoot, "NumDiImg");
  Bind(_workerTxt, "WorkerTxt");
  Bind(_redImg, "RedImg");
  // This one blinks but gets no click handler here; the click belongs to AddWorkerFullBtn.
  // RefreshWorker shows and hides the two together.
  Bind(_addWorkerBtn, "AddWorkerBtn");
  _addWorkerFullBtn = BindButton("AddWorkerFullBtn", &OnAddWorkerClick);
}

void ProducePanelLogic::OnAddWorkerClick() {
  GameManager::OpenResShopPanel(kWorkerShop, "生产界面");
}

void ProducePanelLogic::BindRecipeRow() {
  Bind(_productListBack, "ProductListBack");
  Bind(_productBar, "ProductBar");
  Bind(_leftArrow, "LeftArrow");
  Bind(_rightArrow, "RightArrow");
  _row.Init(*GetUIGameObject("ProductList"), *_productBar, {this, &ProducePanelLogic::RefreshArrows});
  BindButton("LeftArrow", {&_row, &RecipeRow::PageLeft});
  BindButton("RightArrow", {&_row, &RecipeRow::PageRight});
}

void ProducePanelLogic::OnShow() {
  // The first opening loads the panel, and the player may have left for another island meanwhile, taking the machine
  // down with it.
  const auto machine = UIData().CurClickBuildingInfo.As<MapItemProduceMachine>();
  // A machine without MsInfo counts as none. OnInAnim and OnHide check for the null that this
  // leaves.
  _mpm = machine && machine->MsInfo() ? machine : nullptr;
  if (!_mpm) {
    CloseSelf(/*anim=*/false);
    return;
  }

  // The panel object is used again for each opening, so what the last machine left behind goes
  // first: the stall count, the pressed recipe with its tip, and an icon in flight.
  _wrongTime.reset();
  OnCloseTipClick();
  ResetProductIcon();
  UIBuildingAnim::Instance().Refresh(_buildingRoot);
  // The recipe row is filled only here. Later refreshes redraw the slots, title, workers and timer
  // but leave the row as it is.
  RefreshProduce();
  RefreshUI(/*showWorkingAnim=*/true);

  Listen();
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
  UIEx::SetActiveEx(_maskBtn, false);
  UIData().AddMainUIState(MainUIState::NormalAndBlurUp, UIPanel::Produce, true, true);
  // Has to follow RefreshUI, because in the lesson it hides worker buttons and the red mark that
  // RefreshWorker may just have shown.
  CheckNewHand();
}

void ProducePanelLogic::Listen() {
  // Recipe events carry the recipe's index as their tag. This wraps a handler that takes an int
  // into a listener that drops the other two arguments.
  const auto withIndex = [this](void (ProducePanelLogic::*handler)(int)) -> ShareableDataListener {
    return {this, [this, handler](int, int64_t tag, IShareableData*) { (this->*handler)(static_cast<int>(tag)); }};
  };

  // Several of these may come in one frame, or during an animation; with the flag they cost a
  // single refresh, at a time when it is allowed.
  RefreshWhileShown({GameEvents::EVENT_PRODUCE_MACHINE_STATE_CHANGE, GameEvents::EVENT_MACHINE_ADD_RECIPE,
                     GameEvents::EVENT_MACHINE_END_RECIPE},
                    {this, [this] { _dirty = true; }});
  RefreshWhileShown({GameEvents::EVENT_MACHINE_SLOT_UNLOCK}, {this, &ProducePanelLogic::ShowSlotUnlockAnim});
  RefreshWhileShown({GameEvents::EVENT_PRODUCE_MACHINE_PREVIEW_REFRESH}, {this, &ProducePanelLogic::RefreshPreview});
  RefreshWhileShown({GameEvents::EVENT_WORKER_CNT_REFRESH}, {this, &ProducePanelLogic::RefreshWorker});
  RefreshWhileShown({GameEvents::EVENT_MACHINE_SHOW_END_ANIM}, {this, &ProducePanelLogic::EndAnim});

  ListenWhileShown(GameEvents::EVENT_PRODUCE_MACHINE_POINT_DOWN, withIndex(&ProducePanelLogic::MPointDown));
  RefreshWhileShown({GameEvents::EVENT_PRODUCE_MACHINE_START_DRAG}, {this, &ProducePanelLogic::MStartDrag});
  ListenWhileShown(GameEvents::EVENT_PRODUCE_MACHINE_END_DRAG, withIndex(&ProducePanelLogic::MEndDrag));
  RefreshWhileShown({GameEvents::EVENT_PRODUCE_MACHINE_POINT_UP}, {this, &ProducePanelLogic::MPointUp});
  RefreshWhileShown({GameEvents::EVENT_MATERIAL_ITEM_ON_DOWN}, {this, &ProducePanelLogic::OnMaterialDown});
  RefreshWhileShown({GameEvents::EVENT_MATERIAL_ITEM_ON_UP}, {this, &ProducePanelLogic::OnMaterialUp});
}

void ProducePanelLogic::RefreshPreview() {
  RefreshSlot();
}

// A material's tip stays while the player holds its cell.
void ProducePanelLogic::OnMaterialDown() {
  _tips->SetCountingDown(false);
}

void ProducePanelLogic::OnMaterialUp() {
  _tips->SetCountingDown(true);
}

void ProducePanelLogic::OnInAnim() {
  if (!_mpm) return;

  ShowMachineWorking(_mpm->IsProducing());
  if (LacksWorkers()) BlinkAddWorker();
  PrepareGuideHand();
}

void ProducePanelLogic::OnHide() {
  if (!_mpm) return;

  ProductionGuide::CloseIfAt(ProductionGuide::kProduceAssist);
  UIData().RemoveMainUIState(UIPanel::Produce);
  // The picture goes back to idle before Clear, and the preview is taken from the machine so that
  // it does not outlive the panel.
  ShowMachineWorking(false);
  UIBuildingAnim::Instance().Clear();
  _mpm->SetPreviewRecipe(nullptr);
  for (const Handle<BoxItemLogic>& box : _boxItemLogics) box->StopAnim();

  // Closing may cut an animation off before its Over step. A flag left up would make RefreshUI
  // return at the next opening, and the panel would show the old machine's state.
  UIData().IsShowProduceEndAnim = false;
  _isShowBeginProduceAnim = false;
  _isShowEndProduceAnim = false;
}

void ProducePanelLogic::OnFrameUpdate(int64_t /*time*/, int delta) {
  if (_inProTimerRoot->IsActiveSelf()) {
    // With frames of 16 ms the count goes from 1000 to -8 in the 63rd frame; RefreshLeftTime then
    // sets it to the full gap again.
    _refreshLeft -= delta;
    if (_refreshLeft <= 0) RefreshLeftTime();
  }
  OnDragCheck();
  _row.OnFrameUpdate(delta);
  // The flag survives an animation and is cleared before the refresh, so a change reported during
  // RefreshUI is kept for the next frame.
  if (_dirty && !IsShowAnim()) {
    _dirty = false;
    RefreshUI(/*showWorkingAnim=*/false);
  }
  _tips->RefreshMatTipClose(delta);
  CheckStalledTimer(delta);
}

void ProducePanelLogic::OnCloseClick() {
  // The lesson can't be left halfway. CheckNewHand hides the close button as well, but the
  // background button leads here too.
  if (ProductionGuide::IsAt(ProductionGuide::kProduce)) return;

  ProductionGuide::CloseIfAt(ProductionGuide::kProduceAssist);
  CloseSelf();
}

void ProducePanelLogic::RefreshUI(bool showWorkingAnim) {
  // OnFrameUpdate has checked this already; the guard is for direct calls such as the one in
  // ShowSlotUnlockAnim.
  if (IsShowAnim()) return;

  const std::string_view area = AreaFor(_mpm->ShowSlotCnt());
  Fit(*_bg, area);
  Fit(*_items, area);
  RefreshSlot(showWorkingAnim);
  _titleTxt->SetText(_mpm->Name());
  RefreshWorker();

  const Ref<RecipePlus> running = _mpm->CurRecipe();
  UIEx::SetActiveEx(_speedBtn, static_cast<bool>(running));
  _inProTimerRoot->SetActive(static_cast<bool>(running));
  _invitation->SetActive(!running);
  if (!running) return;

  RefreshLeftTime();
  ResetProductIcon();
  ShowMachineWorking(true);
}

void ProducePanelLogic::RefreshProduce() {
  // Items are kept from machine to machine. After one with 6 recipes, a machine with 4 refreshes
  // items 0 to 3 and leaves 4 and 5 hidden.
  for (const Handle<ProduceItemLogic>& item : _produceItemLogics) item->SetActive(false);

  const int count = _mpm->AllRecipeCnt();
  for (int i = 0; i < count; ++i) {
    // The list grows by one exactly when i reaches its end, so the index below is valid. A new
    // item gets the row once, as it stays in this panel.
    if (i == Count(_produceItemLogics)) {
      _produceItemLogics.push_back(UIManager().GetItem<ProduceItemLogic>(UIItem::ProduceItem, _productBar));
      _produceItemLogics[i]->DragLogic().Row = &_row;
    }
    _produceItemLogics[i]->RefreshUI(*_mpm->GetRecipeByIndex(i), GameManager::Level(), i);
  }

  Fit(*_productListBack, RowFor(count));
  _row.Reset(count, _produceItemLogics.empty() ? 0 : _produceItemLogics.front()->RootTransform()->Size().x);
}

// Called by the row through the callback given to Init. Both arrows show if there is more than one
// page; the one at its end turns grey but keeps its place.
void ProducePanelLogic::RefreshArrows() {
  UIEx::SetActiveEx(_leftArrow, _row.HasPages());
  UIEx::SetActiveEx(_rightArrow, _row.HasPages());
  UIEx::SetGray(*_leftArrow, _row.IsAtStart());
  UIEx::SetGray(*_rightArrow, _row.IsAtEnd());
}

void ProducePanelLogic::RefreshSlot(bool showWorkingAnim, bool moveLeft) {
  const int shown = _mpm->ShowSlotCnt();
  // Boxes are added but not removed. The first sits in the product's own place and the others
  // under _items; a surplus one is still refreshed below with its index, so that it can adapt to
  // the current machine.
  while (Count(_boxItemLogics) < shown) {
    const Handle<Node> parent = _boxItemLogics.empty() ? _productBoxItem : &_items->GetNode();
    _boxItemLogics.push_back(UIManager().GetItem<BoxItemLogic>(UIItem::BoxItem, parent));
  }

  for (int i = 0; i < Count(_boxItemLogics); ++i) {
    // For a move to the left each shown box is given its left neighbour: with 3 slots, box 1 gets
    // box 0 and box 2 gets box 1, while box 0 has none.
    const bool slides = moveLeft && i < shown;
    _boxItemLogics[i]->RefreshUI(_mpm, i, slides ? ElementOr(_boxItemLogics, i - 1) : nullptr);
    if (showWorkingAnim) _boxItemLogics[i]->ShowWorkingAnim();
  }
}

void ProducePanelLogic::ShowSlotUnlockAnim() {
  RefreshUI(/*showWorkingAnim=*/false);
  // RefreshUI does nothing during a start or finish animation, so the slots are refreshed on their
  // own to make sure that the new box exists. With 4 slots in total it is the one at index 3.
  RefreshSlot();
  if (const Handle<BoxItemLogic> box = ElementOr(_boxItemLogics, _mpm->CurTotalSlotCnt() - 1)) box->ShowQTanInAnim2();
}

// A producing machine has its workers already, so its count reads full.
void ProducePanelLogic::RefreshWorker() {
  const int need = _mpm->NeedWorkerCnt();
  const bool isShort = LacksWorkers();
  _redImg->SetActive(isShort);
  UIEx::SetActiveEx(_addWorkerBtn, isShort);
  UIEx::SetActiveEx(_addWorkerFullBtn, isShort);
  // With 3 needed and 1 free the text is a red 1 followed by /3; with enough it is 3/3, however
  // many are free. A machine that needs none hides the whole counter.
  _workerTxt->SetText(isShort ? Format("<color=#FF5B5B>{0}</color>/{1}", FreeWorkers(), need)
                              : Format("{0}/{0}", need));
  _workerRoot->SetActive(need > 0);
}

bool ProducePanelLogic::LacksWorkers() const {
  // Because a producing machine is never short, CheckCanStart lets further recipes queue on it
  // without free workers.
  return !_mpm->IsProducing() && FreeWorkers() < _mpm->NeedWorkerCnt();
}

void ProducePanelLogic::BlinkAddWorker() const {
  _addWorkerBtn->ShowBlink(0.9f, 0.4f, 8);
}

void ProducePanelLogic::ResetProductIcon() const {
  Node& icon = _productIcon->GetNode();
  // Must come before the resets, or a running tween would go on moving the icon away from them.
  Tweens::Kill(icon);
  icon.SetActive(false);
  icon.SetLocalScale(Vec3(1));
  icon.SetLocalPosition(_productIconHome);
}

void ProducePanelLogic::ShowMachineWorking(bool working) {
  UIBuildingAnim& picture = UIBuildingAnim::Instance();
  if (working) {
    picture.StopIdle();
    picture.PlayWork();
  } else {
    picture.PlayIdle();
    picture.StopWork();
  }
}

void ProducePanelLogic::RefreshLeftTime() {
  // Set before the return, so that a timer without a recipe is not tried again in every frame.
  _refreshLeft = kTimerGap;
  if (!_mpm->CurRecipe()) return;

  const int left = _mpm->LeftTime();
  _inProTimerTxt->SetText(ComUtils::SecondsToString(left));
  // With 50 left of a total of 200 the bar is filled to 0.75.
  _timerBar->SetFillAmount(1 - static_cast<float>(left) / static_cast<float>(_mpm->CurRecipe()->TotalTime()));
  // At zero the count starts at 0 or keeps what CheckStalledTimer has added so far, since this
  // runs about twice before the limit is reached. With time left again it is cleared.
  _wrongTime = left < 1 ? std::optional(_wrongTime.value_or(0)) : std::nullopt;

  const bool isFree = ProductionGuide::IsAt(ProductionGuide::kProduce);
  _needPriceTxt->SetText(isFree ? Localization::Get(kFreeText) : ToText(_mpm->DiamondSpeedCnt()));
  Layout::RebuildNow(_speedBtn->GetNode());
}

// A recipe whose time is up is never left waiting in view.
void ProducePanelLogic::CheckStalledTimer(int delta) {
  if (!_wrongTime) return;

  *_wrongTime += delta;
  if (*_wrongTime <= WrongTimeMax) return;

  _wrongTime.reset();
  // Asked again, because the count rests on the last redraw and the machine may have gone on
  // since. This finish costs nothing; if it has no effect, the next redraw starts a new count.
  if (_mpm->CurRecipe() && _mpm->LeftTime() < 1) _mpm->SpeedUp();
}

void ProducePanelLogic::OnSpeedClick() {
  ProductionGuide::CloseIfAt(ProductionGuide::kProduceAssist);
  if (!_mpm->IsProducing()) return;

  // A click made for the tutorial finishes the recipe at once, without the box or a price.
  if (NewHandManager::IsGuideClick) {
    _mpm->SpeedUp();
    UIEx::SetActiveEx(_closeBtn, true);
    return;
  }
  // The price goes in as a function, so the box can ask for it again as time runs down. The action
  // holds its own reference to the machine and acts on that one even if the panel shows another by
  // then.
  GameManager::ShowSpeedUpMessageBox({_mpm.Get(), &MapItemProduceMachine::DiamondSpeedCnt},
                                     Action([machine = _mpm] { ConfirmSpeedUp(*machine); }));
}

void ProducePanelLogic::CheckNewHand() {
  const bool isTaught = ProductionGuide::IsAt(ProductionGuide::kProduce);
  UIEx::SetActiveEx(_closeBtn, !isTaught);
  if (isTaught) {
    UIEx::SetActiveEx(_addWorkerBtn, false);
    UIEx::SetActiveEx(_addWorkerFullBtn, false);
    _redImg->SetActive(false);
  }
  // A running guide or a busy machine ends it here, before FindGuidedRecipe uses up a pending
  // search.
  if (NewHandManager::IsGuilding() || _mpm->IsProducing()) return;

  const int index = FindGuidedRecipe();
  if (index < 0) return;

  _guideIndex = index;
  UIData().ProduceNewHandImg = _mpm->GetRecipeByIndex(index)->ProductIcon();
  if (LacksWorkers() || _mpm->LeftSlot() <= 0 || ProductionGuide::IsOutgrown(kProduceGuideId, 1)) return;

  ProductionGuide::Queue(Reminder::kProduce);
}

// The first recipe that the player can pay for; after a search for a product, only one that makes it. -1 for none.
int ProducePanelLogic::FindGuidedRecipe() const {
  // The search is taken and cleared in one step, whether or not a recipe matches, so it steers one
  // call only. With 0 the first affordable recipe wins; with 7 and recipes for 5 and 7, index 1 is
  // returned if it is affordable.
  const int wanted = std::exchange(GetWayMoudule::Get().NeedProduceID, 0);
  for (int i = 0; i < _mpm->AllRecipeCnt(); ++i) {
    const Ref<RecipePlus> recipe = _mpm->GetRecipeByIndex(i);
    if (recipe->OK() && (wanted < 1 || recipe->ProductID() == wanted)) return i;
  }
  return -1;
}

void ProducePanelLogic::PrepareGuideHand() {
  const bool isTaught =
      NewHandManager::CheckCurStep(ProduceLesson::kDragRecipe) || NewHandManager::CheckCurStep(ProduceLesson::kSpeedUp);
  if (!isTaught && !NewHandManager::CheckCurStep(Reminder::kProduce)) return;

  // The lesson points at the first recipe, the reminder at the one that CheckNewHand stored.
  const Handle<ProduceItemLogic> item = ElementOr(_produceItemLogics, isTaught ? 0 : _guideIndex);
  if (!item) return;

  UIData().ProduceNewHandPos1 = item->IconPos();
  UIData().ProduceNewHandPos2 = _productIcon->GetNode().Position();
  if (isTaught) ProductionGuide::RegisterPos(ProduceLesson::kSpeedUp, _speedBtn->GetNode().Position());
  // Comes last, when the positions that the hand moves between are in place.
  NewHandManager::TargetUIReadyNotify();
}

}  // namespace Tessel
