/*
 * Picks how one sign-in day looks and makes a claimable one rock. RefreshUI chooses the face and
 * starts a countdown, OnUpdate runs it down and restarts it with each shake, and a tap stops the
 * rocking and hands the claim to the sign-in module.
 */
#include "game/events/signin/SignInDayItemLogic.h"

#include "engine/base/Clock.h"
#include "game/events/signin/SignInModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

constexpr float kFirstShakeSeconds = 1.5f;
constexpr float kShakePeriod = 3;
constexpr float kShakeAngle = 10;
constexpr float kShakeStepSeconds = 0.15f;
constexpr int kShakeSwings = 2;

const ItemRegistration<SignInDayItemLogic> kRegistration(UIItem::SignInDayItem);

}  // namespace

void SignInDayItemLogic::OnInit() {
  WelfareCardLogic::OnInit();
  BindButton("Signable/SignInBtn", {this, &SignInDayItemLogic::OnSignInClick});
}

void SignInDayItemLogic::RefreshUI(const SignInInfoItem& item) {
  ShowFace(FaceFor(item), item.title, item);
  // Read after ShowFace, so that it reflects the face just chosen.
  _isShaking = _signable->IsActiveSelf();
  _secondsToShake = kFirstShakeSeconds;
}

// On a new day with three days claimed, days 1 to 3 are signed, day 4 can be claimed and day 5 is
// unsigned.
Handle<Node> SignInDayItemLogic::FaceFor(const SignInInfoItem& item) const {
  const SignInModule& signIn = GameManager::GetSignInModule();
  if (!signIn.ValidateSignState(item)) return _unsigned;
  if (signIn.IsDue(item)) return _signable;
  return item.day < signIn.SignableDay() ? _signed : _unsigned;
}

void SignInDayItemLogic::OnUpdate() {
  if (!_isShaking) return;

  _secondsToShake -= Clock::DeltaTime();
  if (_secondsToShake > 0) return;

  // Set afresh rather than added to, so one long frame gives a single shake.
  _secondsToShake = kShakePeriod;
  UIEx::SampleShake(*_signable, kShakeAngle, kShakeStepSeconds, kShakeSwings);
}

void SignInDayItemLogic::OnSignInClick() {
  _isShaking = false;
  GameManager::GetSignInModule().SignInHandler();
}

}  // namespace Tessel
