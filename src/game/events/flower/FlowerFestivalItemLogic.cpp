/*
 * Draws one mission on two faces, one for before and one for after its completion, and shows the
 * one that fits its state. Both get the same text, icon and count. RefreshUI reads the state
 * first, starts the animations if the mission is newly complete, and claims it last; the claim
 * changes the state, so the next refresh shows the finished face without animation.
 */
#include "game/events/flower/FlowerFestivalItemLogic.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/events/flower/FlowerFestivalItemMissionInfo.h"
#include "game/events/flower/FlowerFestivalManager.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/missions/MissionActionBase.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

// A height to reach in local space, not a step from the last one, and the time it takes.
struct Hop {
  float y;
  float seconds;
};

constexpr Vec3 kMarkStart{353, -50, 0};
// The mark rises from -50 to 38, falls to -25, rises to 18 and settles at 0. The times add up to 1
// second, the same as the fade that runs beside them.
constexpr Hop kMarkHops[] = {{38, 0.5f}, {-25, 0.2f}, {18, 0.18f}, {0, 0.12f}};
constexpr float kMarkFadeSeconds = 1;
constexpr float kPointDelay = 0.1f;
constexpr float kPointFlightSeconds = 0.6f;

const ItemRegistration<FlowerFestivalItemLogic> kRegistration(UIItem::FlowerFestivalItem);

}  // namespace

void FlowerFestivalItemLogic::OnInit() {
  BindFace(_normal, "Normal");
  BindFace(_complete, "Complete");
  Bind(_pointDes, "Normal/PointsTxt");
  Bind(_pointCount, "Normal/PointCount");
  Bind(_searchBtn, "Normal/SearchBtn");
  Bind(_completeIcon, "Complete/CompleteIcon");
  BindButton("Normal/SearchBtn", {this, &FlowerFestivalItemLogic::OnSearchBtnClick});
}

// The parts are looked up below the face's own root, so both faces can use the same names.
void FlowerFestivalItemLogic::BindFace(Face& face, std::string_view name) {
  Bind(face.root, name);
  Bind(face.des, face.root, "Des");
  Bind(face.icon, face.root, "Icon");
  Bind(face.count, face.root, "ItemCount");
}

void FlowerFestivalItemLogic::RefreshUI(const Ref<FlowerFestivalItemMissionInfo>& mission,
                                        const Handle<Node>& pointTarget) {
  _missionInfo = mission;
  if (const Ref<MissionActionBase> action = mission->MissonAction()) {
    for (const Face& face : {_normal, _complete}) {
      face.des->SetText(action->Desc());
      GameManager::SetUISprite(action->Icon(), face.icon.Get());
    }
  }
  UpdateCount(mission->CountStr());
  _pointDes->SetText(mission->PointStr());
  _pointCount->SetText(ToText(mission->Point()));

  const bool isNewlyDone = mission->State() == MissionState::Complete;
  const bool isDone = isNewlyDone || mission->State() == MissionState::Claimed;
  _complete.root->SetActive(isDone);
  _normal.root->SetActive(!isDone);
  if (isNewlyDone) {
    PlayCompleteAnim();
    // The panel rebuilds its layout after it has filled the rows. The delay lets the row reach its
    // place before the flight takes its start from there.
    Tweens::After(this, kPointDelay, {this, [this, pointTarget] { PlayPointAnim(pointTarget); }});
  }
  mission->UpdateToClaimed();
}

// Writes to both faces, so the count is right whichever of them is visible.
void FlowerFestivalItemLogic::UpdateCount(const std::string& countStr) {
  _normal.count->SetText(countStr);
  _complete.count->SetText(countStr);
}

void FlowerFestivalItemLogic::PlayCompleteAnim() {
  Node& mark = _completeIcon->GetNode();
  mark.SetLocalPosition(kMarkStart);
  UIEx::SetAlpha(*_completeIcon, 0);
  UiTweens::Fade(*_completeIcon, 1, kMarkFadeSeconds);

  // The fade is started outside this sequence, so it runs along with the hops instead of before
  // them.
  Sequence& hops = Tweens::MakeSequence(&mark);
  for (const Hop& hop : kMarkHops) hops.Append(Tweens::LocalMoveY(mark, hop.y, hop.seconds).SetEase(Ease::OutSine));
}

// The copy starts under the label's own parent to get the same place, then moves under the target
// with its world position kept, so a local move to zero ends exactly on the target. It also has to
// leave the Normal face to be seen, as that face is hidden by then.
void FlowerFestivalItemLogic::PlayPointAnim(const Handle<Node>& pointTarget) {
  const Node& points = _pointCount->GetNode();
  const Handle<Node> copy = points.Clone(points.Parent().Get());
  copy->SetParent(pointTarget.Get(), Keep::World);
  Tweens::LocalMove(*copy, {}, kPointFlightSeconds).SetEase(Ease::InCirc).OnComplete({copy.Get(), &Node::Destroy});
}

void FlowerFestivalItemLogic::OnSearchBtnClick() {
  FlowerFestivalManager::Search(*_missionInfo, _searchBtn->Position());
}

}  // namespace Tessel
