/*
 * Draws the running small step from state that NewHandManager holds, and turns presses into
 * progress. OnShow paints the whole picture when the state is Playing and only the cover
 * otherwise; EVENT_NEWHAND_REFRESH later brings RefreshUI. A press on the cover or in its hole
 * passes TakePress and may reach TryNextStep, which completes the small step and then presses the
 * control or map item in the player's place. RefreshTargetBtn changes the sorting of an object
 * outside this panel, and OnHide undoes that through ResetTargetBtn.
 */
#include "game/missions/tutorial/NewHandPanelLogic.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/MapItemBase.h"
#include "game/missions/tutorial/NewHandLayout.h"
#include "game/missions/tutorial/NewHandMainUIState.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/NewHandPointer.h"
#include "game/missions/tutorial/NewHandTargets.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/rows/NewHand.h"
#include "game/ui/UICollection.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

const PanelRegistration<NewHandPanelLogic> kRegistration(UIPanel::NewHand);

// Milliseconds.
constexpr int REFRESH_DELAY = 500;
constexpr int kMaskPressPause = 500;
constexpr int kHolePressPause = 100;

// A player who keeps missing the hole is let through.
constexpr int kMissesToAdvance = 3;
constexpr int kRaisedSortingOrder = 99;
constexpr float kPortraitWidth = 300;
constexpr float kOneLineHeight = 40;

// The marker that asks for a tap bounces between these.
constexpr float kBounceSeconds = 0.3f;
constexpr float kMarkerTop = 79.5f;
constexpr float kMarkerBottom = 69.5f;
constexpr Vec3 kStretched{0.85f, 1.15f, 1};
constexpr Vec3 kSquashed{1.15f, 0.85f, 1};
constexpr float kSmallShadow = 0.67f;
constexpr float kLargeShadow = 1.15f;

// What a row has drawn above the cover, if anything.
Handle<Node> RaisedObject(const Ref<NewHand>& row) {
  // Raising and resetting both ask here, so they agree on the object. A separate highlight wins
  // over the target, because what is shown above the cover need not be the control that takes the
  // press.
  if (!row || row->getBtnShow() != 1) return nullptr;

  const Handle<Node> highlight = NewHandManager::TargetHighLightUIObj();
  return highlight ? highlight : NewHandManager::TargetUIObj();
}

// Canvases nested in a raised object would keep their own sorting order instead of rising with it,
// so their override is switched off for the lesson and on again afterwards.
void OverrideSortingIn(const Node& node, bool overrides) {
  for (const Handle<Canvas>& canvas : node.GetComponentsInChildren<Canvas>()) canvas->SetOverrideSorting(overrides);
}

void RefreshTargetBtn() {
  const Handle<Node> target = RaisedObject(NewHandManager::CurNewHand());
  if (!target) return;

  // The sweep comes first: run after the next lines, it could switch off the override that has
  // just been set on the target's own canvas.
  OverrideSortingIn(*target, false);
  const Handle<Canvas> canvas = target->GetOrAddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kRaisedSortingOrder);
}

void ResetTargetBtn() {
  // By the time the panel hides, another small step may be current, so the row is that of the
  // small step hidden last. The target and highlight handles are still read from the manager and
  // have to be set at this point.
  const Handle<Node> target =
      RaisedObject(NewHandManager::GetNewHandData(NewHandManager::HideUseStep(), NewHandManager::HideUseSmallStep()));
  if (!target) return;

  // Destroyed at once and before the sweep, so that the sweep deals only with the canvases the
  // object keeps.
  if (const Handle<Canvas> canvas = target->GetComponent<Canvas>()) canvas->DestroyNow();
  OverrideSortingIn(*target, true);
}

void PressControl(const Handle<Node>& target) {
  if (!target) return Debug::LogError("新手引导执行逻辑 targetObj==NULL！");

  // The flag is up only during the call, so handlers that run inside the click or toggle can tell
  // it from a press made directly by the player.
  NewHandManager::IsGuideClick = true;
  // A target with both components gets the button's click alone. A toggle is switched on, not
  // flipped.
  if (const Handle<Button> button = target->GetComponent<Button>()) {
    button->onClick();
  } else if (const Handle<Toggle> toggle = target->GetComponent<Toggle>()) {
    toggle->SetOn(true);
  } else {
    Debug::LogError("新手引导执行逻辑 targetObj不是按钮,也不是toggle！");
  }
  NewHandManager::IsGuideClick = false;
}

void PressMapItem(int spriteId) {
  const Ref<MapItemBase> item = NewHandTargets::Scene().FindItemByUniqueID(spriteId);
  if (!item) return Debug::LogError(Format("新手引导执行逻辑 targetUID=={0}的找不到！！", spriteId));

  // Plays the part of a real tap on the map: the press info has to be stored before the broadcast,
  // whose listeners may read it. GuideClickGuid names the item for the length of the broadcast and
  // is 0 again afterwards.
  MapMoudle::Get().SetPressInfo(item->MsInfo());
  NewHandManager::GuideClickGuid = spriteId;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MAP_CLICK_OBJECT, 1);
  NewHandManager::GuideClickGuid = 0;
}

// The next small step begins before the press is passed on, so that whatever the press opens finds it running.
void TryNextStep() {
  // Copied first, because CurGuideComplete can hide the small step, which ends these settings, and
  // can start the next one, which brings its own.
  const bool isSceneObj = NewHandManager::IsSceneObj;
  const int spriteId = NewHandManager::GuideSpriteID;
  const Handle<Node> control = NewHandManager::TargetUIObj();
  const bool onlyExplains = NewHandManager::CurNewHand()->getClickNext() == 1;
  NewHandManager::CurGuideComplete(/*forceClose=*/false);

  // With no control, a row whose getClickNext is 1 simply advances. Any other row still goes to
  // PressControl, which logs the missing target.
  if (isSceneObj) {
    PressMapItem(spriteId);
  } else if (control || !onlyExplains) {
    PressControl(control);
  }
}

// The cover reports several kinds of event, and only the Down counts, so one tap is not taken
// twice.
bool IsTaughtPress(NewHandEventType type) {
  return type == NewHandEventType::Down && NewHandManager::PassEventType() == NewHandPassEventType::Down2Click;
}

// For this one step a touch anywhere ends the lesson, without finishing the step or starting the
// next.
void TouchScreen() {
  if (NewHandManager::CurStep() == NewHandID::PLANT_ASS) NewHandManager::CloseNewHand();
}

}  // namespace

void NewHandPanelLogic::OnInit() {
  _cover.Init(*GetUIComponet<Image>("RectMask"), *GetUIComponet<Image>("CircleMask"),
              {this, &NewHandPanelLogic::OnMaskClick}, {this, &NewHandPanelLogic::OnGuideAreaClick});
  _hand = MakeRef<NewHandPointer>(*GetUIComponet<Image>("HandImg"), *GetUIComponet<Image>("HandDragImg"));
  Bind(_arrow, "Arrow_UV");
  Bind(_ctrlNode, "CtlNode");
  Bind(_backImg, "BackImg");
  Bind(_girlImg, "GirlImg");
  Bind(_desc, "DescText");
  Bind(_desc2, "DescText2");
  Bind(_nextImg, "NextImg");
  Bind(_shadowImg, "ShadowImg");
  _queBtn = BindButton("QueBtn", {this, &NewHandPanelLogic::OnQueClick});
}

void NewHandPanelLogic::OnShow() {
  const int step = NewHandManager::CurStep();
  const int smallStep = NewHandManager::CurSmallStep();
  // Steps and small steps count from 1, so a zero means that nothing is running. The panel leaves
  // before it hooks up any event.
  if (step < 1 || smallStep < 1) return CloseSelf(/*anim=*/false);

  _clickCnt = 0;
  _canClickStamp = VirtualTime::CurTime;
  RefreshWhileShown({GameEvents::EVENT_NEWHAND_REFRESH}, {this, &NewHandPanelLogic::RefreshUI});
  RefreshWhileShown({GameEvents::EVENT_TOUCH_SCREEN}, &TouchScreen);
  RefreshWhileShown({GameEvents::EVENT_NEWHAND_HIDE_HAND_ANIM}, {_hand.Get(), &NewHandPointer::HideHandAnim});
  RefreshWhileShown({GameEvents::EVENT_NEWHAND_SHOW_HAND_ANIM}, {this, &NewHandPanelLogic::ShowHandAnim});
  RefreshWhileShown({GameEvents::EVENT_NEWHAND_HIDE_ARROW}, {this, [this] { _arrow->SetActive(false); }});
  RefreshWhileShown({GameEvents::EVENT_NEWHAND_ONLY_SHOW_MASK}, {this, &NewHandPanelLogic::OnlyShowMask});
  // Registered differently from the others because RefreshDesc needs the text id that the event
  // carries.
  ListenWhileShown(GameEvents::EVENT_NEWHAND_REFRESH_DESC, {this, &NewHandPanelLogic::RefreshDesc});
  GameManager::GetUIDataModule().AddMainUIState(NewHandMainUIState::GetState(step, smallStep));

  // Until the target is ready there is nothing to point at.
  if (NewHandManager::CurState() == NewHandState::Playing) {
    RefreshUI();
  } else {
    OnlyShowMask();
  }
}

void NewHandPanelLogic::OnHide() {
  ResetTargetBtn();
  GameManager::GetUIDataModule().RemoveMainUIState(UIPanel::NewHand);
  _hand->HideHandAnim();
}

// Only two opposite corners are converted. The minimum and maximum are taken since an axis may run
// the other way on the screen: corners (0, 600) and (500, 400) become the rectangle from (0, 400)
// to (500, 600).
bool NewHandPanelLogic::WordsCover(Vec2 screenPoint) const {
  if (!_ctrlNode || !_ctrlNode->GetNode().IsActiveInHierarchy()) return false;

  const Rect local = _ctrlNode->LocalRect();
  const Vec2 corner = Canvas::LocalToScreen(_ctrlNode->GetNode(), local.Min());
  const Vec2 across = Canvas::LocalToScreen(_ctrlNode->GetNode(), local.Max());
  return Rect::FromCorners(glm::min(corner, across), glm::max(corner, across)).Contains(screenPoint);
}

void NewHandPanelLogic::OnFrameUpdate(int64_t /*time*/, int delta) {
  if (_refreshDelay > 0) {
    _refreshDelay -= delta;
    const Ref<NewHand> row = NewHandManager::CurNewHand();
    // Happens once per refresh, on the frame that uses up the delay. With frames of 33 ms, the 500
    // ms are gone on the 16th, at -28, and the outer test fails from then on.
    if (_refreshDelay <= 0 && row && row->getClickNext() == 1) RefreshNextAnim();
  }
  // The followed item can move, so the arrow and the hole are placed again on every frame.
  if (NewHandManager::ArrowFollow) {
    RefreshArrowPos();
    RefreshMask();
  }
}

// The flag is cleared first because RefreshMask and RefreshArrowPos both read it. Each refresh
// also starts the delay again, and TakePress turns presses away until it has run out.
void NewHandPanelLogic::RefreshUI() {
  _onlyShowMask = false;
  _nextImg->SetActive(false);
  _shadowImg->SetActive(false);
  _refreshDelay = REFRESH_DELAY;
  RefreshMask();
  RefreshTargetBtn();

  const Ref<NewHand> row = NewHandManager::CurNewHand();
  if (!row) return;

  if (row->getNpc() > 0) GameManager::SetUISprite(IconEx::GetIconPathByIconId(row->getNpc()), _girlImg.Get());
  _ctrlNode->GetNode().SetActive(row->getShowDesc() == 1);
  if (row->getShowDesc() == 1) RefreshTextBox(*row);

  _arrow->SetActive(row->getShowArrow() == 1);
  RefreshArrowPos();
  _hand->RefreshHandAnim();
}

void NewHandPanelLogic::RefreshMask() {
  _cover.Refresh(NewHandManager::CurNewHand().Get(), _onlyShowMask, TargetPos());
}

void NewHandPanelLogic::RefreshTextBox(const NewHand& row) {
  // The portrait's width is added to that of the words: a getBackWidth of 400 makes _backImg 400
  // wide and the whole box 700. TextBoxPos needs the full size to place the box on the screen.
  const Vec2 size(row.getBackWidth() + kPortraitWidth, _ctrlNode->Size().y);
  const Vec2 screen(ModuleConst::RealScreenWidth, ModuleConst::RealScreenHeight);
  _backImg->SetWidth(row.getBackWidth());
  _ctrlNode->SetWidth(size.x);
  _ctrlNode->GetNode().SetLocalPosition(Vec3(NewHandLayout::TextBoxPos(row.getDescPos(), size, screen), 0));

  const bool asksQuestion = row.getStep() == NewHandID::PHY_ASS;
  _queBtn->GetNode().SetActive(asksQuestion);
  _desc2->GetNode().SetActive(asksQuestion);
  _desc->GetNode().SetActive(!asksQuestion);
  (asksQuestion ? _desc2 : _desc)->SetText(Localization::Get(row.getDesc()));
  // Measured after the text and the widths are set, since both decide where lines break. A height
  // of 40 or less is centred; anything taller has wrapped and reads better from the left.
  _desc->SetAlignment(_desc->PreferredHeight() > kOneLineHeight ? Alignment::Left : Alignment::Center);
}

// With text 0 and no running row, the words stay as they are.
void NewHandPanelLogic::RefreshDesc(int /*dataId*/, int64_t textId, IShareableData* /*data*/) {
  if (textId != 0) {
    _desc->SetText(Localization::Get(static_cast<int>(textId)));
  } else if (const Ref<NewHand> row = NewHandManager::CurNewHand()) {
    _desc->SetText(Localization::Get(row->getDesc()));
  }
}

// Hides the arrow but never shows it; that is left to RefreshUI. The call on every frame therefore
// can't bring back an arrow that EVENT_NEWHAND_HIDE_ARROW has hidden.
void NewHandPanelLogic::RefreshArrowPos() {
  const Ref<NewHand> row = NewHandManager::CurNewHand();
  if (_onlyShowMask || !row) return _arrow->SetActive(false);

  const NewHandLayout::Pose pose = NewHandLayout::ArrowPose(row->getArrowDir(), row->getArrowOffset());
  _arrow->SetLocalEulerAngles({0, 0, pose.angle});
  _arrow->SetLocalPosition(Vec3(TargetPos() + pose.offset, 0));
}

void NewHandPanelLogic::RefreshNextAnim() {
  for (const Handle<Node>& node : {_nextImg, _shadowImg}) {
    // The tweens below run forever and RefreshUI merely hides their nodes, so a second refresh
    // would otherwise leave two sets pulling at the same marker.
    Tweens::Kill(*node);
    node->SetActive(true);
  }
  const Handle<RectTransform> marker = _nextImg->GetRectTransform();
  marker->SetAnchoredPosition({marker->AnchoredPosition().x, kMarkerTop});
  _nextImg->SetLocalScale(kStretched);
  _shadowImg->SetLocalScale(Vec3(kSmallShadow));

  // All three share one duration and turn back together, which keeps them in phase: at the top the
  // marker is stretched over a small shadow, and 0.3 seconds later it is squashed over a large
  // one.
  Tweens::AnchoredMoveY(*_nextImg, kMarkerBottom, kBounceSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
  Tweens::Scale(*_nextImg, kSquashed, kBounceSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
  Tweens::Scale(*_shadowImg, kLargeShadow, kBounceSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void NewHandPanelLogic::ShowHandAnim() {
  if (_onlyShowMask) return;

  RefreshMask();
  _hand->RefreshHandAnim();
}

void NewHandPanelLogic::OnlyShowMask() {
  _hand->HideHandAnim();
  _arrow->SetActive(false);
  _ctrlNode->GetNode().SetActive(false);
  // Set before RefreshMask, which passes it to the cover. It holds until the next RefreshUI, and
  // ShowHandAnim does nothing in the meantime.
  _onlyShowMask = true;
  RefreshMask();
}

// A followed item is converted anew on each call, as it may have moved. Without one, or once its
// handle is empty, the position registered for the small step serves.
Vec2 NewHandPanelLogic::TargetPos() const {
  const Handle<MapItemBase> followed = NewHandManager::ArrowFollower;
  if (!NewHandManager::ArrowFollow || !followed) return NewHandManager::CurPos();

  return Vec2(MapUtils::MapWorldPos2UIPos(followed->NiceMidPos(), _rootObj.Get()));
}

void NewHandPanelLogic::OnMaskClick(const PointerEvent& /*event*/, NewHandEventType type) {
  if (!TakePress(kMaskPressPause)) return;

  const bool takesAnyPress = NewHandManager::CurNewHand()->getClickNext() == 1;
  // The count goes up only for a Down on a row that does not take any press, since the conditions
  // before it cut the expression short. The third such miss advances, and OnShow starts the count
  // at 0 again.
  if (takesAnyPress || (IsTaughtPress(type) && ++_clickCnt >= kMissesToAdvance)) TryNextStep();
}

void NewHandPanelLogic::OnGuideAreaClick(const PointerEvent& /*event*/, NewHandEventType type) {
  if (!TakePress(kHolePressPause)) return;

  if (NewHandManager::CurNewHand()->getClickNext() == 0 && IsTaughtPress(type)) TryNextStep();
}

// Both callers use CurNewHand without a null test once this returns true, so the check for Playing
// has to stay.
bool NewHandPanelLogic::TakePress(int pause) {
  if (VirtualTime::CurTime < _canClickStamp || _refreshDelay > 0) return false;
  if (NewHandManager::CurState() != NewHandState::Playing) return false;

  _canClickStamp += pause;
  return true;
}

// The button is bound for good but shown only for this step. The small step is completed here
// directly and not through TryNextStep, because finding the way to the machine takes the place of
// pressing a control.
void NewHandPanelLogic::OnQueClick() {
  if (NewHandManager::CurStep() != NewHandID::PHY_ASS) return;

  GetWayMoudule::Get().FindWays({.type = WayType::NPC,
                                 .dataId = Options::GetIntOption(OptionId::OP_NEWHAND_EXCHANGE_MACHINE_ID, 0),
                                 .sceneId = Options::GetIntOption(OptionId::OP_NEWHAND_PHY_SCENE_ID, 0),
                                 .findInFog = false});
  UIManager().CloseUI(UIPanel::ResourceShop, /*anim=*/true);
  NewHandManager::CurGuideComplete(/*forceClose=*/false);
}

}  // namespace Tessel
