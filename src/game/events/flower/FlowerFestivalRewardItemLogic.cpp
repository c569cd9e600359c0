/*
 * Draws one stage on the points track, either as a reward still to come or as completed. A stage
 * that was reached since the last payment first shows its reward, plays a short animation and then
 * turns to the completed look. Icons are reused between refreshes, so each refresh first ends what
 * the last one left running.
 */
#include "game/events/flower/FlowerFestivalRewardItemLogic.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/flower/FlowerFestivalInfo.h"
#include "game/framework/gamemanager/GameManager.h"

namespace Tessel {
namespace {

// The delay, punch, shrinking and swelling take 0.6 + 0.4 + 0.2 + 0.3 = 1.5 seconds, as long as
// the panel's bar takes to fill.
constexpr float kReachDelay = 0.6f;
constexpr Vec3 kPunch{0, 8, 0};
constexpr float kPunchSeconds = 0.4f;
constexpr float kShrunkScale = 0.6f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kSwollenScale = 1.1f;
constexpr float kSwellSeconds = 0.3f;

const ItemRegistration<FlowerFestivalRewardItemLogic> kRegistration(UIItem::FlowerFestivalRewardItem);

}  // namespace

void FlowerFestivalRewardItemLogic::OnInit() {
  Bind(_completeObj, "CompleteIcon");
  Bind(_rewardObj, "RewardIconRoot");
  Bind(_rewardImg, "RewardIcon");
  Bind(_pointTxt, "Point");
  Bind(_iconFx, "IconFx");
  BindButton("TipsBtn", {this, &FlowerFestivalRewardItemLogic::OnRewardBtnClick});
}

void FlowerFestivalRewardItemLogic::RefreshUI(const Ref<FlowerFestivalRewardItemVO>& itemVO) {
  // Ending an old animation runs its finish step, which turns the effect on and marks the stage
  // completed. That must happen before the new values are set, or it would overwrite them.
  Tweens::Complete(*_rewardObj);
  _itemVO = itemVO;
  _iconFx->SetActive(false);
  _pointTxt->SetText(itemVO->PointStr());
  if (!itemVO->icon.empty()) GameManager::SetUISprite(itemVO->icon, _rewardImg.Get(), /*nativeSize=*/true);

  if (itemVO->Completed() && itemVO->needAnim) {
    PlayCompleteAnim();
  } else {
    ShowCompleted(itemVO->Completed());
  }
}

void FlowerFestivalRewardItemLogic::PlayCompleteAnim() {
  ShowCompleted(false);
  const auto finish = [this] {
    ShowCompleted(true);
    // The swelling ends at 1.1, so the scale is put back for the icon's next use.
    _rewardObj->SetLocalScale(Vec3(1));
    _iconFx->SetActive(true);
  };
  Tweens::MakeSequence(_rewardObj.Get())
      .AppendInterval(kReachDelay)
      .Append(Tweens::PunchPosition(*_rewardObj, kPunch, kPunchSeconds))
      .Append(Tweens::Scale(*_rewardObj, kShrunkScale, kShrinkSeconds))
      .Append(Tweens::Scale(*_rewardObj, kSwollenScale, kSwellSeconds))
      .OnComplete({this, finish});
}

void FlowerFestivalRewardItemLogic::ShowCompleted(bool isCompleted) {
  _completeObj->SetActive(isCompleted);
  _rewardObj->SetActive(!isCompleted);
}

}  // namespace Tessel
