/*
 * Animates the hand and the picture it drags. RefreshHandAnim stops whatever is running, puts the
 * hand at the current position and picks one motion from the row. The tap and the exchange repeat
 * by calling themselves again at the end of a round, while the dragging motions build a path and
 * give it to Follow. The ends of many paths are read from UIDataModule or SceneModule, so they
 * have to be filled in before the motion starts.
 */
#include "game/missions/tutorial/NewHandPointer.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/BezierUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/missions/tutorial/NewHandLayout.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/NewHandTargets.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/rows/NewHand.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kSickleIcon = 200006;
constexpr int kFirstProductIcon = 200045;
constexpr float kSickleSize = 120;
constexpr float kDraggedSize = 140;

// Seconds.
constexpr float kApproachTime = 0.6f;
constexpr float kPressTime = 0.2f;
constexpr float kRestTime = 0.7f;
constexpr float kTimePerField = 0.3f;
constexpr float kHarvestLeadTime = 1;
constexpr float kHarvestDelay = 0.2f;
constexpr float kSowingLeadTime = 0.5f;
constexpr float kDragTime = 2;
constexpr float kExchangeBeat = 0.2f;

constexpr int kExchangeIcons = 5;
constexpr int kReminderRuns = 2;

// The way out of the market's list and onto the map.
constexpr Vec2 kMarketGrip{0, 82.6f};
constexpr Vec3 kMarketBend{-350, 100, 0};
constexpr Vec3 kMarketDrop{-150, 100, 0};
constexpr int kMarketSegments = 50;

UIDataModule& UIData() {
  return GameManager::GetUIDataModule();
}

// The id is captured by value, so the action can wait in a sequence and be sent later.
Action Broadcast(int dataId) {
  return Action([dataId] { TesselGame::GetDataDispatcher().BroadcastData(dataId); });
}

// Each dragging lesson finds its building through an option. For any other small step the result
// is empty, and Hold then leaves the sprite alone.
std::string MarketPicture() {
  const std::pair<const SmallStep&, int> options[] = {{MarketLesson::kDragHome, OptionId::OP_NEWHAND_ANIMAL_HOME_ID},
                                                      {MarketLesson::kDragAnimal, OptionId::OP_NEWHAND_ANIMAL_ID},
                                                      {MarketLesson::kDragFeeder, OptionId::OP_NEWHAND_FEEDER_ID}};
  for (const auto& [smallStep, option] : options) {
    if (NewHandManager::CheckCurStep(smallStep)) {
      return MapBuildingEx::GetBuildingIcon(Options::GetIntOption(option, 0));
    }
  }
  return {};
}

std::string ProductPicture() {
  if (NewHandManager::CurStep() == NewHandID::PRODUCE) return IconEx::GetIconPathByIconId(kFirstProductIcon);
  return NewHandManager::CurStep() == NewHandID::PRODUCE_ASS ? UIData().ProduceNewHandImg : "";
}

}  // namespace

NewHandPointer::NewHandPointer(Image& hand, Image& dragged)
    : _handImg(&hand), _handDragImg(&dragged), _hand(&hand.GetNode()), _dragged(&dragged.GetNode()) {}

void NewHandPointer::RefreshHandAnim() {
  const Ref<NewHand> row = NewHandManager::CurNewHand();
  if (!row) return;

  // Comes before the getShowHand test, so a row without a hand also clears the last one. It also
  // keeps a repeated refresh from stacking tweens.
  HideHandAnim();
  if (row->getShowHand() != 1) return;

  _hand->SetActive(true);
  // The exchange motion never moves the hand and relies on this position. The angle is reset
  // because a tap may have left the hand tilted.
  _hand->SetLocalPosition(Vec3(NewHandManager::CurPos(), 0));
  _hand->SetLocalEulerAngles(Vec3(0));
  switch (static_cast<NewHandAnim>(row->getHandAnim())) {
    case NewHandAnim::Tap: return ShowHandMoveAnim();
    case NewHandAnim::Harvest: return ShowHandShouHuoAnim();
    case NewHandAnim::Plant:
      Hold(UIData().PlantGuideImgPath, kDraggedSize);
      return row->getStep() == NewHandID::PLANT_ASS ? ShowHandZhongZhiAssAnim() : ShowHandZhongZhiAnim();
    case NewHandAnim::Market: return ShowHandMarketAnim();
    case NewHandAnim::Produce: return ShowHandProduceAnim();
    case NewHandAnim::Exchange: return ShowHandExchangeAnim();
  }
}

// The delayed callbacks of the tap and the exchange sequence are tied to _hand, so killing its
// tweens breaks those loops too.
void NewHandPointer::HideHandAnim() {
  for (const Handle<Node>& node : {_hand, _dragged}) {
    Tweens::Kill(*node);
    node->SetActive(false);
  }
}

// Half of a loop with ShowHandClickAnim: 0.6 seconds of approach, then 0.9 of pressing and
// resting, so 1.5 a round. The row and position are read again each time, so a moved target is
// picked up in the next round, and the loop ends when no row is running.
void NewHandPointer::ShowHandMoveAnim() {
  const Ref<NewHand> row = NewHandManager::CurNewHand();
  if (!row) return;

  const NewHandLayout::Pose pose = NewHandLayout::HandPose(row->getHandDir());
  SetPressed(false);
  _hand->SetLocalPosition(Vec3(NewHandManager::CurPos() + pose.offset, 0));
  _hand->SetLocalEulerAngles({0, 0, pose.angle});
  Tweens::LocalMove(*_hand, Vec3(NewHandManager::CurPos(), 0), kApproachTime)
      .OnComplete({this, &NewHandPointer::ShowHandClickAnim});
}

void NewHandPointer::ShowHandClickAnim() {
  SetPressed(true);
  Tweens::After(_hand.Get(), kPressTime, {this, [this] { SetPressed(false); }});
  // Counted from the start of the press: the hand lets go at 0.2 seconds and sets off again at
  // 0.9.
  Tweens::After(_hand.Get(), kPressTime + kRestTime, {this, &NewHandPointer::ShowHandMoveAnim});
}

void NewHandPointer::ShowHandShouHuoAnim() {
  Hold(IconEx::GetIconPathByIconId(kSickleIcon), kSickleSize);
  StrokeFields(UIData().SickleImgPos, kHarvestLeadTime, kHarvestDelay);
}

// The picture is already in the hand, as RefreshHandAnim calls Hold first.
void NewHandPointer::ShowHandZhongZhiAnim() {
  StrokeFields(UIData().FirstCropPos, kSowingLeadTime, /*delay=*/0);
}

// CurClickBuildingInfo is dereferenced, so a building has to have been clicked before this step
// shows its hand.
void NewHandPointer::ShowHandZhongZhiAssAnim() {
  Follow({FromWorld(UIData().FirstCropPos), MiddleOf(*UIData().CurClickBuildingInfo)}, kDragTime, Tween::kForever);
}

void NewHandPointer::ShowHandMarketAnim() {
  Hold(MarketPicture(), kDraggedSize);

  const Vec3 start(NewHandManager::CurPos() + kMarketGrip, 0);
  const bool isFeeder = NewHandManager::CheckCurStep(MarketLesson::kDragFeeder);
  // The feeder goes straight to the origin of the hand's parent; the others swing out along a
  // curve. The start is put in front because Follow places both nodes on the first point. A
  // current position of (10, 20) starts the drag at (10, 102.6).
  std::vector<Vec3> path =
      isFeeder ? std::vector{Vec3(0)} : BezierUtils::GetBeizerList(start, kMarketBend, kMarketDrop, kMarketSegments);
  path.insert(path.begin(), start);
  Follow(path, kDragTime, Tween::kForever);
}

void NewHandPointer::ShowHandProduceAnim() {
  Hold(ProductPicture(), kDraggedSize);

  const std::vector<Vec3> path = {FromWorld(UIData().ProduceNewHandPos1), FromWorld(UIData().ProduceNewHandPos2)};
  if (NewHandManager::CurStep() == NewHandID::PRODUCE_ASS) {
    // The reminder closes itself after two runs of 2 seconds. The other branch loops forever and
    // has no completion to wait for.
    Follow(path, kDragTime, kReminderRuns).OnComplete(&NewHandManager::CloseNewHand);
  } else {
    Follow(path, kDragTime, Tween::kForever);
  }
}

// The machine's panel plays along: it releases its button, presses it, and flies an icon for each beat.
void NewHandPointer::ShowHandExchangeAnim() {
  Broadcast(GameEvents::EVENT_NEWHAND_SHOW_EXCHANGE_ANIM3)();
  // Asked again on every round, since the sequence below ends by calling this method. The lesson
  // thus stops by itself once the exchange can no longer be guided.
  if (!AssistGuideManager::GetCanGuide(AssistGuideConst::EXCHANGE)) {
    NewHandManager::HideHandAnim();
    NewHandManager::CloseNewHand();
    return;
  }

  SetPressed(false);
  // Beats of 0.2 seconds: the press falls at 0.2, the five icons at 0.4 to 1.2, and the round ends
  // at 1.4.
  Sequence& loop = Tweens::MakeSequence(_hand.Get()).AppendInterval(kExchangeBeat);
  loop.AppendCallback({this, [this] { SetPressed(true); }});
  loop.AppendCallback(Broadcast(GameEvents::EVENT_NEWHAND_SHOW_EXCHANGE_ANIM2));
  for (int i = 0; i < kExchangeIcons; ++i) {
    loop.AppendInterval(kExchangeBeat).AppendCallback(Broadcast(GameEvents::EVENT_NEWHAND_SHOW_EXCHANGE_ANIM));
  }
  loop.AppendInterval(kExchangeBeat).OnComplete({this, &NewHandPointer::ShowHandExchangeAnim});
}

void NewHandPointer::SetPressed(bool isPressed) {
  GameManager::SetUISprite(isPressed ? "UI/common/common_hand2" : "UI/common/common_hand", _handImg.Get());
}

void NewHandPointer::Hold(const std::string& spritePath, float size) {
  SetPressed(true);
  _dragged->SetActive(true);
  _dragged->GetRectTransform()->SetSize(Vec2(size));
  // An empty path keeps the sprite that was there before.
  if (!spritePath.empty()) GameManager::SetUISprite(spritePath, _handDragImg.Get());
}

void NewHandPointer::StrokeFields(Vec3 toolWorldPos, float leadSeconds, float delay) {
  const std::vector<Ref<MapItemPlant>>& fields = GameManager::GetSceneModule().CurHandAnimList;
  // Without fields the hand stays where RefreshHandAnim put it.
  if (fields.empty()) return;

  std::vector<Vec3> path = {FromWorld(toolWorldPos)};
  for (const Ref<MapItemPlant>& field : fields) path.push_back(MiddleOf(*field));
  // The time grows with the number of fields, so the pace stays similar: three fields take 1.9
  // seconds to harvest and 1.4 to sow.
  Follow(path, kTimePerField * Count(fields) + leadSeconds, Tween::kForever, delay);
}

// The path must not be empty. Both nodes get the same path, time and delay, which keeps the
// picture in the hand. The tween returned is the picture's, so a caller's OnComplete fires once
// and not for each node.
Tween& NewHandPointer::Follow(const std::vector<Vec3>& path, float seconds, int loops, float delay) {
  const auto move = [&](Node& node) -> Tween& {
    node.SetLocalPosition(path.front());
    return Tweens::LocalPath(node, path, seconds).SetEase(Ease::Linear).SetDelay(delay).SetLoops(loops);
  };
  move(*_hand);
  return move(*_dragged);
}

// The depth is dropped to keep the hand in the plane of its parent.
Vec3 NewHandPointer::FromWorld(Vec3 worldPos) const {
  return Vec3(Vec2(_hand->Parent()->ToLocal(worldPos)), 0);
}

// Items stand in the map's world, so their middle goes through the map's conversion and not
// through FromWorld.
Vec3 NewHandPointer::MiddleOf(const MapItemBase& item) const {
  return Vec3(Vec2(MapUtils::MapWorldPos2UIPos(item.MidPos(), _hand->Parent().Get())), 0);
}

}  // namespace Tessel
