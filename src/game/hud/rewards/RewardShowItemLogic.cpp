/*
 * Takes one reward cell through its entrance and its flight to the HUD. RefreshUI fills the cell
 * and has to come first, as the flights read _superItem. ShowAnim and ShowSecondAnim only schedule
 * an entrance, which OnUpdate starts when the delay has run out. The fly-in continues to the HUD
 * in the same sequence, whereas a reward from the chest stays until ShowThirdAnim; both flights
 * end in AfterAnim.
 */
#include "game/hud/rewards/RewardShowItemLogic.h"

#include "engine/base/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

using enum UIAnimParaKey;

const ItemRegistration<RewardShowItemLogic> kRegistration(UIItem::RewardShowItem);

// Long enough for the group to have laid out its cells.
constexpr float kFlyInDelay = 0.1f;

// Milliseconds.
constexpr int kFlyInTime = 800;
constexpr int kCurveTime = 600;
constexpr int kClaimTime = 650;

constexpr int kHudCurveSegments = 20;
constexpr int kChestCurveSegments = 10;
constexpr float kChestArcHeight = 270;

struct Departure {
  int wait;
  Vec3 controlPoint;
};

// Gold and experience get control points on opposite sides, so their curves bend apart. Gold also
// rests 100 ms less and leaves first.
Departure DepartureOf(int id) {
  if (id == kGoldId) return {200, {500, -140, 0}};
  if (id == kExpId) return {300, {-500, -140, 0}};
  return {300, {}};
}

}  // namespace

void RewardShowItemLogic::OnInit() {
  Bind(_offset, "Offset");
  Bind(_icon, "ItemImg");
  Bind(_cnt, "ItemNum");
}

void RewardShowItemLogic::RefreshUI(const Ref<SuperItem>& superItem) {
  SetActive(static_cast<bool>(superItem));
  if (!superItem) return;

  _superItem = superItem;
  _offset->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
  // An earlier flight left the node at its HUD target.
  _offset->SetLocalPosition({});
  // Only the inner node is hidden. The cell itself stays active and keeps its place in the grid.
  SetOffsetShow(false);
  GameManager::SetUISprite(superItem->Icon(), _icon.Get());
  _cnt->SetText(ToText(superItem->RealCnt()));
}

void RewardShowItemLogic::ShowAnim() {
  Schedule(Entrance::FlyIn, kFlyInDelay);
}

void RewardShowItemLogic::ShowSecondAnim() {
  Schedule(Entrance::OutOfChest, /*delay=*/0);
}

void RewardShowItemLogic::Schedule(Entrance entrance, float delay) {
  _needShowAnim = true;
  _aniStage = entrance;
  _delay = delay;
  SetOffsetShow(false);
}

void RewardShowItemLogic::OnUpdate() {
  if (!_needShowAnim) return;
  // Even a delay of 0 waits for the next update; the entrance never starts inside Schedule.
  _delay -= Clock::DeltaTime();
  if (_delay <= 0) RealShowAnim();
}

void RewardShowItemLogic::RealShowAnim() {
  // Cleared before the entrance starts, so that one Schedule plays it once.
  _needShowAnim = false;
  SetOffsetShow(true);
  if (_aniStage == Entrance::FlyIn) {
    FlyIn();
  } else {
    SpringOutOfChest();
  }
}

// Gold lands after 100 + 800 + 200 + 600 = 1700 ms and the other rewards after 1800, counting the
// delay before the entrance. Both fit into the 2600 ms that RewardShowLogic waits before it goes
// on.
void RewardShowItemLogic::FlyIn() {
  const Departure departure = DepartureOf(_superItem->ID());
  const Ref<UIAnimLogic> anim = UICollection::AnimManager().AddAnim(*_offset, {this, &RewardShowItemLogic::AfterAnim});
  anim->AddAction(UIAnimAction::LocalMove, kFlyInTime)
      .SetPara(StartPos, FlyInStart())
      .SetPara(TarPos, Vec3())
      .SetEase(Ease::OutBack);
  anim->AddAction(UIAnimAction::Wait, departure.wait);
  anim->AddAction(UIAnimAction::BezierLocalMove, kCurveTime)
      .SetPara(StartPos, UIAnimRuntimePara::CurPos)
      .SetPara(TarPos, HudTarget())
      .SetPara(ContrlPos, departure.controlPoint)
      .SetPara(SegmentNum, kHudCurveSegments)
      .SetEase(Ease::InExpo);
  anim->Play();
}

void RewardShowItemLogic::SpringOutOfChest() {
  // The parent's origin as seen from this cell. A cell at x = 200 starts at -200 and passes its
  // control point at half that, -100. RefreshUI has set _offset to zero, so its position is that
  // of the cell.
  const float chestX = -GetNode().Parent()->ToLocal(_offset->Position()).x;
  // No callback here: AfterAnim would hide the reward, which still has to wait for its claim.
  const Ref<UIAnimLogic> anim = UICollection::AnimManager().AddAnim(*_offset);
  anim->AddAction(UIAnimAction::BezierLocalMove, kCurveTime)
      .SetPara(StartPos, Vec3(chestX, 0, 0))
      .SetPara(TarPos, Vec3())
      .SetPara(ContrlPos, Vec3(chestX * 0.5f, kChestArcHeight, 0))
      .SetPara(SegmentNum, kChestCurveSegments);
  anim->Play();
}

void RewardShowItemLogic::ShowThirdAnim() {
  const Ref<UIAnimLogic> anim = UICollection::AnimManager().AddAnim(*_offset, {this, &RewardShowItemLogic::AfterAnim});
  anim->AddAction(UIAnimAction::LocalMove, kClaimTime)
      .SetPara(StartPos, UIAnimRuntimePara::CurPos)
      .SetPara(TarPos, HudTarget())
      .SetEase(Ease::InQuart);
  anim->Play();
}

// Unless the request names a place, rewards come from the order board.
Vec3 RewardShowItemLogic::FlyInStart() const {
  const UIDataModule& data = GameManager::GetUIDataModule();
  if (data.RewardFlyUseStartPos) return GetNode().ToLocal(data.RewardFlyStartPos);

  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  const Ref<MapItemFunc> board = scene ? ElementOr(scene->FindBuildingByType(MapBuildingType::OrderBoard), 0) : nullptr;
  // Without a scene or a board the reward starts from its own cell.
  return board ? MapUtils::MapWorldPos2UIPos(board->MidPos(), &GetNode()) : Vec3();
}

Vec3 RewardShowItemLogic::HudTarget() const {
  return GetNode().ToLocal(_superItem->FlyTargetPos());
}

void RewardShowItemLogic::AfterAnim(const std::string& name, UIAnimLogic& /*logic*/) {
  // The ends of single steps are ignored, or the reward would be told of its landing too early.
  if (name != UIAnimLogic::Over) return;
  SetOffsetShow(false);
  _superItem->AfterFlyAnim();
}

}  // namespace Tessel
