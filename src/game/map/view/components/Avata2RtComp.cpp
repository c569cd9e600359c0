/*
 * Keeps a figure's clip and viewing angle in step with its sprite. `InitComp` finds the avatar
 * control and its animator and shows the first angle at once. Later calls of `UpdateDisplay`
 * switch the clip if needed, then either jump to the sprite's angle or leave it to a routine that
 * turns step by step over the frames.
 */
#include "game/map/view/components/Avata2RtComp.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/effects/avatar/GAniAvatarCtrl.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/util/MathUtils.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"

namespace Tessel {
namespace {

constexpr float kDegreesPerFrame = 20;
constexpr float kCameraLag = 90;  // Degrees by which the camera's angle is behind the sprite's.

}  // namespace

void Avata2RtComp::InitComp(MapResRender&, Node* go, MBaseSpriteInfo* info) {
  GAniNode = go->GetComponentInChildren<GAniAvatarCtrl>();
  if (GAniNode->m_TargetRoot) _anis = GAniNode->m_TargetRoot->GetComponentInChildren<Animator>();
  _baseInfo = info;

  // A model whose angle was not changed takes it from the figure: a view of 45 gives the sprite
  // 135, and `UpdateRenderers` subtracts the 90 again, so the view stays as it was.
  if (info->Is3DModel() && !info->RatateChanged()) info->setRotateAngle(GAniNode->m_ViewRotate + kCameraLag);
  genTargetValue();
  UpdateRenderers(_targetValue);
  UpdateDisplay();
}

void Avata2RtComp::UpdateDisplay() {
  if (!_baseInfo) return;

  const std::string state = _baseInfo->BuildingStateString();
  const std::string playing = PlayingState();
  if (state.empty()) {
    if (AdoptPlayingState()) return;
  } else if (state != _currState || (!playing.empty() && playing != _currState)) {
    _currState = state;
    FindAndPlay(state);
  }

  genTargetValue();
  if (_baseInfo->RotateIM()) {
    _baseInfo->SetRotateIM(false);
    _currValue = _targetValue;
    UpdateRenderers(_currValue);
  } else if (!std::exchange(_isRunning, true)) {
    TesselGame::Instance().StartRoutine(TurnToTarget(this));
  }
}

void Avata2RtComp::genTargetValue() {
  _targetValue = Clamp(_baseInfo->RotateAngle(), 0.0f, 360.0f);
}

void Avata2RtComp::UpdateRenderers(float angle) const {
  if (!GAniNode) return;

  GAniNode->m_ViewRotate = angle - kCameraLag;
  GAniNode->OnViewDirectionChanged();
}

Task<> Avata2RtComp::TurnToTarget(Ref<Avata2RtComp> self) {
  float left = DeltaAngle(self->_currValue, self->_targetValue);
  while (!Approximately(left, 0)) {
    // From 100 to 150 the steps are 120 and 140; the 10 degrees left are within one step, so the
    // next lands exactly on 150.
    const bool isFar = std::abs(left) > kDegreesPerFrame;
    const float next = isFar ? self->_currValue + std::copysign(kDegreesPerFrame, left) : self->_targetValue;
    self->_currValue = MathUtils::RegularAngle(next);
    self->UpdateRenderers(self->_currValue);
    left = DeltaAngle(self->_currValue, self->_targetValue);
    co_await NextFrame();
  }
  self->_currValue = self->_targetValue;
  self->UpdateRenderers(self->_currValue);
  self->_isRunning = false;
}

}  // namespace Tessel
