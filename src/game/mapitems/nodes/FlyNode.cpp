/*
 * Switches a child between flight clips and two settled states, shown and hidden. FlyAway and
 * FlyBack just start a clip; the flight ends when InitShow is called or the node is disabled, so
 * the caller can time it with the lengths from GetAnis. Without a child the state is still
 * tracked, but nothing is shown.
 */
#include "game/mapitems/nodes/FlyNode.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Tessel {
namespace {

const ComponentType<FlyNode> kType("FlyNode");

constexpr char kTakeOffClip[] = "take_off";
constexpr char kFlyBackClip[] = "fly_back";
constexpr char kLandClip[] = "land";

}  // namespace

void FlyNode::OnCreate() {
  if (GetNode().ChildCount() == 0) return;

  _animalGo = GetNode().Child(0);
  _animator = GetNode().GetComponentInChildren<Animator>(Search::IncludeInactive);
  // Take-off comes first, fly-back second; both stay 0 without an animator.
  if (_animator) _anis = {_animator->ClipLength(kTakeOffClip), _animator->ClipLength(kFlyBackClip)};
}

void FlyNode::OnDisable() {
  if (_state == FlyState::FlyAway) InitShow(FlyState::Hide);
  if (_state == FlyState::FlyBack) InitShow(FlyState::Show);
}

void FlyNode::FlyAway() {
  _state = FlyState::FlyAway;
  Play(kTakeOffClip);
}

void FlyNode::FlyBack() {
  _state = FlyState::FlyBack;
  Play(kFlyBackClip);
}

void FlyNode::InitShow(FlyState state) {
  _state = state;
  OnChangeState();
}

void FlyNode::OnChangeState() {
  if (!_animalGo || (_state != FlyState::Show && _state != FlyState::Hide)) return;

  _animalGo->SetActive(_state == FlyState::Show);
  if (_state == FlyState::Show) DefaultShow();
}

void FlyNode::DefaultShow() {
  Play(kLandClip);
}

void FlyNode::Play(std::string_view clip) {
  if (_animator) _animator->Play(clip);
}

}  // namespace Tessel
