/*
 * Draws story effects over the map: a circle of light whose radius changes over time, and mist and
 * bubble icons. The light is driven from here, with onFrame moving the radius from its begin to
 * its end value, while the map view holds the state and so keeps it after the instruction. The
 * icons are only handed over: their data goes into UIData first, and then an event is broadcast.
 */
#include "game/story/instructions/OverlayInstructions.h"

#include "engine/device/Screen.h"
#include "engine/scene/Node.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/resources/icons/IconEx.h"
#include "game/story/player/StoryNpc.h"

namespace Tessel {
namespace {

constexpr float kScriptScreenHeight = 1080;
// Below this radius the soft edge narrows and the dark deepens.
constexpr float kSoftEdge = 200;
constexpr float kLeastDarkness = 0.7f;
constexpr float kDeepening = 0.3f;

float GetCatRadius(float radius) {
  // Scales by height, so 100 script pixels become 200 on a screen that is 2160 high.
  return radius / kScriptScreenHeight * static_cast<float>(Screen::Height());
}

float GetCatLightGrad(float radius) {
  // A radius of 800 gives 200, 50 gives 50, and 0 still gives 1, so the edge never has a width of
  // zero.
  return std::clamp(radius, 1.0f, kSoftEdge);
}

void SetLightDark(float radius) {
  // A radius of 200 or more gives 0.7, one of 100 gives 0.85, and one of 0 gives 1.
  MapHelper::CurMap()->SetDarkness(kLeastDarkness + kDeepening * std::max(kSoftEdge - radius, 0.0f) / kSoftEdge);
}

}  // namespace

InsScreenMask::KeyList InsScreenMask::Keys() {
  return {{"v", &MaskVisible},          {"pin_id", &Pin_id}, {"rid", &Radius},     {"time", &MaskTime},
          {"rid_begin", &Radius_begin}, {"nn", &NPCName},    {"ft", &FollowTarget}};
}

void InsScreenMask::doPreparePlaying() {
  if (MaskVisible) {
    _catRadius = GetCatRadius(Radius);
    _catRadiusBegin = GetCatRadius(Radius_begin);
    SetLightDark(_catRadiusBegin);
  }

  if (!MaskVisible) {
    MapHelper::CurMap()->SetScreenLightActive(false);
  } else if (!NPCName.empty()) {
    LightCharacter();
  } else if (const Ref<MFuncPoint> point = FindPoint(Pin_id)) {
    SwitchOn(point->Display().GetNode().Get(), PositionOf(*point));
  } else {
    return Complete();
  }

  // So the first frame counts twice, and scripts are timed to that.
  onFrame(VirtualTime::CurTime, VirtualTime::Delta);
}

void InsScreenMask::LightCharacter() {
  const Ref<StoryNpc> npc = FindNpc(NPCName);
  const Handle<Node> target = npc ? npc->Sprite()->FollowTarget() : nullptr;
  if (target) return SwitchOn(target.Get(), target->Position());

  Debug::Log("not found camera focus npc->" + NPCName);
  // Completing here makes the onFrame call at the end of doPreparePlaying return at once, so the
  // light stays off.
  Complete();
  MapHelper::CurMap()->SetScreenLightActive(false);
}

void InsScreenMask::SwitchOn(Node* target, Vec3 position) {
  MMapView& view = *MapHelper::CurMap();
  view.SetScreenLightActive(true);
  view.SetLightParms(_catRadiusBegin, GetCatLightGrad(_catRadiusBegin));
  // Null releases a target that an earlier mask may have set, so that the fixed position below can
  // hold.
  view.SetFollowTarget(FollowTarget ? target : nullptr);
  if (!FollowTarget) view.setLightPos(position.x, position.y);
  _timeLeft = MaskTime;
}

void InsScreenMask::onFrame(int64_t /*time*/, int delta) {
  if (Completed()) return;

  CountDown(_timeLeft, delta);
  // Sets the exact end radius, because the steps below stop short of it.
  if (Completed()) return MapHelper::CurMap()->SetLightRadius(_catRadius);

  // With a MaskTime of 1000 and 750 left, progress is 0.25, and a light going from 800 to 100 has
  // a radius of 625.
  const float progress = 1 - static_cast<float>(_timeLeft) / static_cast<float>(MaskTime);
  const float radius = _catRadiusBegin + progress * (_catRadius - _catRadiusBegin);
  SetLightDark(radius);
  MapHelper::CurMap()->SetLightParms(radius, GetCatLightGrad(radius));
}

void InsScreenMask::DoSkip() {
  Complete();
  MapHelper::CurMap()->SetFollowTarget(nullptr);
  MapHelper::CurMap()->SetScreenLightActive(false);
}

void InsMistHint::doPreparePlaying() {
  const Ref<MFuncPoint> point = FindPoint(pointId);
  if (!point) return;

  UIData().MistIcon = IconEx::GetIconPathByIconId(IconId);
  UIData().MistPos = PositionOf(*point);
  UIData().MistLastTime = AutoHideTime;
  Broadcast(GameEvents::EVENT_OPERA_MIST_SHOW);
}

void InsBubbles::doPreparePlaying() {
  if (!Visible) return Broadcast(GameEvents::EVENT_OPERA_BUBBLE_HIDE);

  UIData().BubbleIcon = IconEx::GetIconPathByIconId(IconId);
  UIData().BubbleTag = Tag;
  Broadcast(GameEvents::EVENT_OPERA_BUBBLE_SHOW);
}

void InsBubbles::DoSkip() {
  // A skip hides the bubble, even one that this instruction was to show.
  Complete();
  Broadcast(GameEvents::EVENT_OPERA_BUBBLE_HIDE);
}

}  // namespace Tessel
