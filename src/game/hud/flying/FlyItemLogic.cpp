/*
 * Plays the flights and drops of one reusable icon cell. RefreshUI comes first and undoes what an
 * earlier use left on the cell; then one of the Show methods starts a motion and hands its
 * callback to whatever ends it. ShowFlyAnim either builds an animation along a curve or gives the
 * node to a frame task that bounces it, while the two drops run on tweens. The animation and the
 * task are kept in the cell between flights.
 */
#include "game/hud/flying/FlyItemLogic.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/core/SimpleTaskManager.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/flying/ItemFlyTaskNew.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

const ItemRegistration<FlyItemLogic> kRegistration(UIItem::FlyItem);

constexpr int kRiseTime = 200;
constexpr float kRiseHeight = 100;
constexpr float kRisenScale = 1.1f;
constexpr int kCurveTime = 700;
constexpr float kCurveLift = 50;
constexpr int kCurveSegments = 50;
constexpr float kCurveShrinkDelay = 0.3f;

// The sine of 60 degrees, whose cosine is the 0.5 in BounceAndFly.
constexpr float kSinOfElevation = 0.8660254f;
constexpr float kSinkDepth = 80;
constexpr float kCropDropHeight = 100;

}  // namespace

void FlyItemLogic::OnInit() {
  Bind(_itemImg, "ItemImg");
  Bind(_tuowei, "tuowei");
  _numbers = FindOptional<Text>("Numbers");
}

void FlyItemLogic::RefreshUI(const std::string& icon, bool setNative, int size, const std::string& /*showText*/) {
  _tuowei->SetActive(false);
  // The text was looked up as optional, so the handle may be empty.
  if (_numbers) {
    _numbers->SetEnabled(false);
    _numbers->SetAlpha(1);
  }
  GetNode().SetLocalScale(Vec3(1));
  _itemImg->SetAlpha(1);
  UIEx::SetAlpha(GetNode(), 1);

  // A crop's drop leaves the icon shrunk, and the cell goes back to the pool that way.
  _itemImg->GetNode().SetLocalScale(Vec3(1));
  GameManager::SetUISprite(icon, _itemImg.Get(), setNative);
  // A native-size sprite keeps its own dimensions; otherwise the icon becomes a square of `size`.
  if (!setNative) _itemImg->GetRectTransform().SetSize(Vec2(size));
}

void FlyItemLogic::ShowFlyAnim(Vec3 tagPos, Action callback) {
  GetNode().SetAsLastSibling();
  // Reads the flag and clears it in one step, so a request for the curve holds for a single flight
  // and the next one bounces again.
  if (std::exchange(GameManager::GetUIDataModule().ItemFlyRandom, false)) {
    FlyAlongCurve(tagPos, callback);
  } else {
    BounceAndFly(tagPos, std::move(callback));
  }
}

void FlyItemLogic::FlyAlongCurve(Vec3 tagPos, const Action& callback) {
  using enum UIAnimParaKey;
  if (_flyAnim) _flyAnim->Stop();
  // The listener holds a copy of the callback, since the flight ends long after this method has
  // returned. Events other than `Over` are ignored.
  const UIAnimLogic::Listener land([callback](const std::string& name, UIAnimLogic&) {
    if (name == UIAnimLogic::Over) callback();
  });
  _flyAnim = UICollection::AnimManager().AddAnim(GetNode(), land);
  const auto scaleBeside = [&](int time, float from, float to) -> UIAnimActionBase& {
    return _flyAnim->AddAction(UIAnimAction::Scale, time)
        .SetPara(StartScale, from)
        .SetPara(TarScale, to)
        .SetEase(Ease::Linear)
        .SetExtraAction();
  };

  const Vec2 anchored = GetRectTransform().AnchoredPosition();
  _flyAnim->AddAction(UIAnimAction::AnchorMoveY, kRiseTime)
      .SetPara(StartPos, anchored.y)
      .SetPara(TarPos, anchored.y + kRiseHeight)
      .SetEase(Ease::Linear)
      .SetExcuteNext();
  scaleBeside(kRiseTime, 1, kRisenScale);

  const Vec3 start = GetNode().LocalPosition();
  // The curve starts from wherever the rise has left the node, but its control point is worked out
  // from the position before the rise. From (0, 0) to (400, -300) the control point is (200, 50).
  _flyAnim->AddAction(UIAnimAction::BezierLocalMove, kCurveTime)
      .SetPara(StartPos, UIAnimRuntimePara::CurPos)
      .SetPara(TarPos, tagPos)
      .SetPara(ContrlPos, Vec3(start.x + (tagPos.x - start.x) * 0.5f, start.y + kCurveLift, 0))
      .SetPara(SegmentNum, kCurveSegments)
      .SetEase(Ease::InCubic)
      .SetExcuteNext();
  scaleBeside(kCurveTime, kRisenScale, 0).SetDelay(kCurveShrinkDelay);
  _flyAnim->Play();
}

void FlyItemLogic::BounceAndFly(Vec3 tagPos, Action callback) {
  // One task serves the cell for its whole life: it is registered once, and later flights only
  // reset it.
  if (!_flyTask) {
    _flyTask = MakeRef<ItemFlyTaskNew>();
    TesselGame::TaskManager().AddDataTask(_flyTask);
  }
  const FlyStr numbers = FlyStr::Parse(ModuleConst::FlyStr);
  const float angle = Random::Shared().Range(numbers.angleB1, numbers.angleB1 + numbers.angleB2) * kDegToRad;
  // The sine term lies between -0.5 and 0.5, so the factor before `numbers.factor` stays between
  // 0.366 and 1.366 and a positive speed throws the icon upwards at each angle. With speed 0.7 and
  // factor 0.866, 90 degrees gives a vertical speed of about 0.22 and 270 degrees about 0.83.
  const Vec2 speed(-0.5f * numbers.speed * std::cos(angle),
                   numbers.speed * (kSinOfElevation - 0.5f * std::sin(angle)) * numbers.factor);
  _flyTask->Reset(GetNode(), speed, numbers, tagPos, std::move(callback));
}

void FlyItemLogic::ShowDownDisapper(Action callback) {
  Node& root = GetNode();
  Tweens::Kill(root);
  Tweens::LocalMoveY(root, root.LocalPosition().y - kSinkDepth, 0.42f);

  _itemImg->SetAlpha(1);
  // The delay of 0.1 and the fade of 0.32 add up to the 0.42 of the sinking, so the callback comes
  // as both end.
  UiTweens::Fade(*_itemImg, 0.2f, 0.32f).SetDelay(0.1f).OnComplete(std::move(callback));
}

void FlyItemLogic::ShowCropDownAnim(Action callback) {
  Node& icon = _itemImg->GetNode();
  Tweens::Kill(icon);
  Tweens::Kill(*_itemImg);
  const Vec3 rest = icon.LocalPosition();
  _itemImg->SetColor(Color::White());
  icon.SetLocalPosition(rest + Vec3(0, kCropDropHeight, 0));
  icon.SetLocalScale(Vec3(1.2f));

  UiTweens::Tint(*_itemImg, Color::White().WithAlpha(0.1f), 0.7f).SetDelay(0.1f);
  Tweens::Scale(icon, 0.0f, 0.6f).SetDelay(0.2f);
  Tweens::LocalMoveY(icon, rest.y, 0.8f).SetEase(Ease::InQuad).OnComplete(std::move(callback));
}

void FlyItemLogic::ShowTuoWei() {
  _tuowei->SetActive(true);
}

// The sinking tween hangs on the root, the crop's move and scale on the icon's node, and fade and
// tint on the image, so each of the three targets has to be killed separately.
void FlyItemLogic::CleanAnim() {
  Tweens::Kill(GetNode());
  Tweens::Kill(_itemImg->GetNode());
  Tweens::Kill(*_itemImg);
}

}  // namespace Tessel
