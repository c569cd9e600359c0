/*
 * Plays the show of a single reward with two chains of animation, one for the icon and one for the
 * count. RefreshUI resets what an earlier show left behind and starts both. The icon's listener
 * launches the extra money icons at the named waits and tells the reward when its flight is over.
 */
#include "game/missions/panels/MissionRewardShowItemLogic.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

const ItemRegistration<MissionRewardShowItemLogic> kRegistration(UIItem::MissionRewardShowItem);

// Only the waits that a listener reacts to carry a name; the listener tells by it which one has
// ended.
constexpr char kFirstWait[] = "wait1";
constexpr char kSecondWait[] = "wait2";
constexpr float kJumpHeight = 130;
constexpr float kCountY = -90;
constexpr float kFadedCountY = -30;
constexpr float kFlightBend = 10;
constexpr int kFlightSegments = 20;

UIAnimActionBase& AddPop(UIAnimLogic& anim) {
  return anim.AddAction(UIAnimAction::Scale, 250)
      .SetPara(UIAnimParaKey::StartScale, 0.1f)
      .SetPara(UIAnimParaKey::TarScale, 1.0f);
}

UIAnimActionBase& AddLift(UIAnimLogic& anim, int time, float from, float to) {
  return anim.AddAction(UIAnimAction::AnchorMoveY, time)
      .SetPara(UIAnimParaKey::StartPos, from)
      .SetPara(UIAnimParaKey::TarPos, to);
}

}  // namespace

void MissionRewardShowItemLogic::OnInit() {
  Bind(_offset, "Offset");
  Bind(_icon, "ItemImg");
  Bind(_cnt, "ItemNum");
}

void MissionRewardShowItemLogic::RefreshUI(const Ref<SuperItem>& superItem) {
  Root()->SetActive(static_cast<bool>(superItem));
  if (!superItem) return;

  _superItem = superItem;
  _offset->SetLocalPosition(Vec3(0));
  GameManager::SetUISprite(superItem->Icon(), _icon.Get());
  _cnt->SetText(ToText(superItem->Cnt()));
  // Copies from an earlier show may still be visible. The slots stay null until money is shown for
  // the first time.
  for (const Handle<Image>& copy : _copyIcons) {
    if (copy) copy->GetNode().SetActive(false);
  }

  ShowIconAnim();
  ShowTextAnim();
}

// The pop and the rise share the first 250 ms, then come the fall with 250, three waits of 100 and
// the flight with 500: 1300 ms in all. For money, the copies leave after 600 and 700 ms and the
// icon itself after 800.
void MissionRewardShowItemLogic::ShowIconAnim() {
  Node& icon = _icon->GetNode();
  icon.SetActive(true);
  icon.SetLocalPosition(Vec3(0));

  const auto anim = UICollection::AnimManager().AddAnim(icon, {this, &MissionRewardShowItemLogic::AfterIconAnim});
  AddPop(*anim).SetExcuteNext();
  AddLift(*anim, 250, 0, kJumpHeight).SetExtraAction();
  AddLift(*anim, 250, kJumpHeight, 0).SetEase(Ease::OutBounce);
  anim->AddAction(UIAnimAction::Wait, 100).SetName(kFirstWait);
  anim->AddAction(UIAnimAction::Wait, 100).SetName(kSecondWait);
  anim->AddAction(UIAnimAction::Wait, 100);
  AddFlight(*anim);
  anim->Play();
}

// Runs 450 + 250 + 300 + 200 = 1200 ms, so the count has faded before the icon lands at 1300.
void MissionRewardShowItemLogic::ShowTextAnim() {
  Node& count = _cnt->GetNode();
  count.SetActive(false);
  count.SetLocalPosition({0, kCountY, 0});
  // The last show faded the text to alpha 0, so the colour has to be restored.
  _cnt->SetColor(Color::White());

  const auto anim = UICollection::AnimManager().AddAnim(count, {this, &MissionRewardShowItemLogic::AfterTextAnim});
  anim->AddAction(UIAnimAction::Wait, 450).SetName(kFirstWait);
  AddPop(*anim).SetEase(Ease::OutBack);
  anim->AddAction(UIAnimAction::Wait, 300);
  AddLift(*anim, 200, kCountY, kFadedCountY).SetExcuteNext();
  anim->AddAction(UIAnimAction::Fade, 200)
      .SetPara(UIAnimParaKey::StartAlpha, 1.0f)
      .SetPara(UIAnimParaKey::TarAlpha, 0.0f)
      .SetExtraAction();
  anim->Play();
}

void MissionRewardShowItemLogic::AfterTextAnim(const std::string& name, UIAnimLogic& /*logic*/) {
  // Hidden until its wait is over, so that the count does not stand there at full size before it
  // pops.
  if (name == kFirstWait) _cnt->GetNode().SetActive(true);
}

void MissionRewardShowItemLogic::AfterIconAnim(const std::string& name, UIAnimLogic& /*logic*/) {
  if (name == UIAnimLogic::Over) {
    _superItem->AfterFlyAnim();
    _icon->GetNode().SetActive(false);
  } else if (_superItem->RewardType() == MissionRewardType::Money) {
    // Any name but the first wait's counts as the second, so naming another action in ShowIconAnim
    // would launch the second copy again.
    FlyCopy(name == kFirstWait ? CopyIcon1() : CopyIcon2());
  }
}

// Fills the slot it is given on first use. The sprite is set each time, because the item may show
// a different reward by then.
Handle<Image> MissionRewardShowItemLogic::CopyIcon(Handle<Image>& copy) {
  if (!copy) copy = _icon->GetNode().Clone(_icon->GetNode().Parent().Get())->GetComponent<Image>();
  copy->SetSprite(_icon->GetSprite());
  return copy;
}

void MissionRewardShowItemLogic::FlyCopy(const Handle<Image>& copy) {
  const Handle<Node> node = &copy->GetNode();
  node->SetActive(true);
  node->SetLocalPosition(Vec3(0));
  // Captures the node's handle and checks it, as the node may be gone when the animation reports.
  const UIAnimLogic::Listener hide([node](const std::string&, UIAnimLogic&) {
    if (node) node->SetActive(false);
  });
  const auto anim = UICollection::AnimManager().AddAnim(*node, hide);
  AddFlight(*anim);
  anim->Play();
}

void MissionRewardShowItemLogic::AddFlight(UIAnimLogic& anim) const {
  // The copies are children of the same parent as the icon, so one local target fits all three
  // flights.
  const Vec3 target = _icon->GetNode().Parent()->ToLocal(_superItem->FlyTargetPos());
  anim.AddAction(UIAnimAction::BezierLocalMove, 500)
      .SetPara(UIAnimParaKey::TarPos, target)
      .SetPara(UIAnimParaKey::ContrlPos, Vec3(target.x + (target.x > 0 ? -kFlightBend : kFlightBend), kFlightBend, 0))
      .SetPara(UIAnimParaKey::SegmentNum, kFlightSegments)
      .SetEase(Ease::InExpo);
}

}  // namespace Tessel
