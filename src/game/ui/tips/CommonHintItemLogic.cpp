/*
 * Plays a hint on two nodes at once: the item's own node is placed over the follower, while the
 * backing inside it rises, scales and fades. A refresh fills in the text, fixes the offset to the
 * follower and starts the animation. The flag set there turns further texts away until the
 * animation reports its end.
 */
#include "game/ui/tips/CommonHintItemLogic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/framework/util/ComUtils.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/MapItemBase.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

using enum UIAnimParaKey;

// Milliseconds.
constexpr int kFadeTime = 217;
constexpr int kHoldTime = 1000;

const ItemRegistration<CommonHintItemLogic> kRegistration(UIItem::CommonHintItem);

// Returns the fade, which further actions can join. The fade takes the backing along with the text.
UIAnimActionBase& AddRise(UIAnimLogic& anim, int time, float y, float alpha) {
  anim.AddAction(UIAnimAction::AnchorMoveY, time).SetPara(TarPos, y).SetEase(Ease::Linear).SetExcuteNext();
  return anim.AddAction(UIAnimAction::Fade, time)
      .SetPara(TarAlpha, alpha)
      .SetPara(CondtainChild, true)
      .SetEase(Ease::Linear)
      .SetExtraAction();
}

}  // namespace

void CommonHintItemLogic::OnInit() {
  Bind(_txt, "Text");
  _templateFontSize = _txt->FontSize();
  Bind(_body, "Body");
}

void CommonHintItemLogic::RefreshUI(const Ref<MapItemBase>& follower, const std::string& txt,
                                    std::optional<int> fontSize) {
  if (_isAniming) return;

  _follower = follower;
  _txt->SetText(txt);
  // Uses the size saved at OnInit, so that a size given for an earlier hint does not stick.
  _txt->SetFontSize(fontSize.value_or(_templateFontSize));
  _txt->SetColor(Color::White());
  // With the finger at (120, 40) and the item's top at (100, 10), the offset is (20, 30). If the
  // top then moves to (60, 10), the hint goes to (80, 40).
  if (_follower) _offset = Canvas::ScreenToLocal(*GetNode().Parent(), ComUtils::CurPressPos()) - Vec2(FollowerTop());

  RefreshPosByFollower();
  ShowAnim();
}

void CommonHintItemLogic::OnUpdate() {
  if (_follower && GameWorld::GetIns().isDirty_UI()) RefreshPosByFollower();
}

Vec3 CommonHintItemLogic::FollowerTop() const {
  return MapUtils::MapWorldPos2UIPos(_follower->TopPos(), GetNode().Parent().Get());
}

void CommonHintItemLogic::RefreshPosByFollower() {
  if (_follower) ResetPos(FollowerTop() + Vec3(_offset, 0));
}

void CommonHintItemLogic::ShowAnim() {
  _isAniming = true;
  SetActive(true);
  // The last play left the backing at a height of 110, so it has to start from 0 again.
  _body->SetAnchoredPosition({_body->AnchoredPosition().x, 0});

  const auto anim = UICollection::AnimManager().AddAnim(_body->GetNode(), {this, &CommonHintItemLogic::AfterAnim});
  // Three stages follow: up to 30 while fading in and growing, on to 80 at full alpha, then to 110
  // while fading out. They last 217, 1000 and 217 ms, 1434 in all.
  AddRise(*anim, kFadeTime, 30, 1).SetPara(StartAlpha, 0.0f).SetExcuteNext();
  anim->AddAction(UIAnimAction::Scale, kFadeTime).SetPara(StartScale, 0.5f).SetPara(TarScale, 1.0f).SetExtraAction();
  AddRise(*anim, kHoldTime, 80, 1);
  AddRise(*anim, kFadeTime, 110, 0);
  anim->Play();
}

void CommonHintItemLogic::AfterAnim(const std::string& name, UIAnimLogic& /*logic*/) {
  if (name != UIAnimLogic::Over) return;

  _isAniming = false;
  SetActive(false);
}

}  // namespace Tessel
