/*
 * Fills one reward cell of a mission's row and plays the flight of its icon. RefreshUI must run
 * before ShowIconAnim, since it stores the reward and its place in the line-up. The flight uses a
 * copy under MissionAnimRoot, so that root has to be set by then, and the icon in the row stays
 * where it is.
 */
#include "game/missions/panels/MissionRewardItemLogic.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

const ItemRegistration<MissionRewardItemLogic> kRegistration(UIItem::MissionRewardItem);

constexpr float kLineUpSpacing = 170;
constexpr float kSmall = 1.2f;
constexpr float kLarge = 1.4f;
const Vec2 kFlightBend{500, -140};
constexpr int kFlightSegments = 20;

void AddScale(UIAnimLogic& anim, int time, float from, float to) {
  anim.AddAction(UIAnimAction::Scale, time)
      .SetPara(UIAnimParaKey::StartScale, from)
      .SetPara(UIAnimParaKey::TarScale, to);
}

}  // namespace

void MissionRewardItemLogic::OnInit() {
  Bind(_iconImg, "RewardIcon");
  Bind(_cntTxt, "RewardCnt");
}

void MissionRewardItemLogic::RefreshUI(const BaseMissionInfo& missionInfo, int index) {
  _reward = missionInfo.GetRewardByIndex(index);
  SetActive(static_cast<bool>(_reward));
  if (!_reward) return;

  // Centres the line-up on 0: three rewards stand at -170, 0 and 170, two at -85 and 85.
  _lineUpX = (index - (missionInfo.RewardCnt() - 1) * 0.5f) * kLineUpSpacing;
  GameManager::SetUISprite(_reward->Icon(), _iconImg.Get());
  _cntTxt->SetText(ToText(_reward->Cnt()));
}

void MissionRewardItemLogic::ShowIconAnim() {
  if (!_reward) return;

  const Handle<Node> copy = _iconImg->GetNode().Clone(MissionAnimRoot.Get());
  copy->SetActive(true);
  GameManager::SetUISprite(_reward->Icon(), copy->GetComponent<Image>().Get());
  // Captures the copy and the reward by value and not the item, so the row may take on another
  // reward during the flight. The reward is told and the copy destroyed only when the whole chain
  // is over.
  const auto arrive = [copy, reward = _reward](const std::string& name, UIAnimLogic&) {
    if (name != UIAnimLogic::Over) return;
    reward->AfterFlyAnim();
    copy->Destroy();
  };

  const Ref<UIAnimLogic> anim = UICollection::AnimManager().AddAnim(*copy, UIAnimLogic::Listener(arrive));
  anim->AddAction(UIAnimAction::LocalMove, 300)
      .SetPara(UIAnimParaKey::StartPos, MissionAnimRoot->ToLocal(_iconImg->GetNode().Position()))
      .SetPara(UIAnimParaKey::TarPos, Vec3(_lineUpX, 0, 0));
  AddScale(*anim, 300, kSmall, kLarge);
  AddScale(*anim, 200, kLarge, kSmall);
  // The path bends out to the side on which the icon lined up. For a middle icon the sign is 0, so
  // the control point has no sideways part.
  anim->AddAction(UIAnimAction::BezierLocalMove, 700)
      .SetPara(UIAnimParaKey::TarPos, MissionAnimRoot->ToLocal(_reward->FlyTargetPos()))
      .SetPara(UIAnimParaKey::ContrlPos, Vec3(glm::sign(_lineUpX) * kFlightBend.x, kFlightBend.y, 0))
      .SetPara(UIAnimParaKey::SegmentNum, kFlightSegments)
      .SetEase(Ease::InExpo);
  anim->Play();
}

}  // namespace Tessel
