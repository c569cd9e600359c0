/*
 * Flies a bird off its perch and back as timed animations. FlyAway and FlyBack both go through
 * StartFlight, which ends a flight under way, measures the perch and sets the start position and
 * clip; then they queue their legs and play. The listeners carry the flight on: the end of the way
 * out starts the way back, whose end leaves the bird idle. _flight is empty when no flight is
 * under way.
 */
#include "game/mapitems/nodes/AnimalNode.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimActionBase.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

const ComponentType<AnimalNode> kType("AnimalNode");

constexpr char kTakeOffClip[] = "eat_u";
constexpr char kFlyBackClip[] = "walk_d";
constexpr char kLandClip[] = "eat_d";
constexpr char kIdleClip[] = "idle_d";

UIAnimActionBase& AddLeg(UIAnimLogic& flight, Vec3 target, int time) {
  return flight.AddAction(UIAnimAction::Move, time).SetPara(UIAnimParaKey::TarPos, target).SetEase(Ease::Linear);
}

}  // namespace

void AnimalNode::Describe(Fields& fields) {
  fields.Add("delayFlyTime", delayFlyTime);
  fields.Add("FlyToPos1Time", FlyToPos1Time);
  fields.Add("FlyToPos2Time", FlyToPos2Time);
  fields.Add("FlyToPos3Time", FlyToPos3Time);
  fields.Add("FlyToPos4Time", FlyToPos4Time);
  fields.Add("Pos1", Pos1);
  fields.Add("Pos2", Pos2);
  fields.Add("Pos3", Pos3);
}

void AnimalNode::OnEnable() {
  // The child is looked up once; a node enabled without one tries again the next time.
  if (_animalGo || GetNode().ChildCount() == 0) return;

  _animalGo = GetNode().Child(0);
  _animator = GetNode().GetComponentInChildren<Animator>(Search::IncludeInactive);
}

void AnimalNode::FlyAway() {
  if (!_animalGo) return;

  StartFlight(Vec3(), kTakeOffClip, &AnimalNode::OnAwayStep);
  // The take-off clip is already playing during this wait.
  _flight->AddAction(UIAnimAction::Wait, delayFlyTime);
  AddLeg(*_flight, _oridPos + Pos1, FlyToPos1Time);
  AddLeg(*_flight, _oridPos + Pos2, FlyToPos2Time);
  _flight->Play();
}

void AnimalNode::FlyBack() {
  if (!_animalGo) return;

  // The way back starts at Pos2, where the way out ended.
  StartFlight(Pos2, kFlyBackClip, &AnimalNode::OnBackStep);
  // The name of this leg reaches OnBackStep, which then plays the landing clip.
  AddLeg(*_flight, _oridPos + Pos3, FlyToPos3Time).SetName(kLandClip);
  AddLeg(*_flight, _oridPos, FlyToPos4Time);
  _flight->Play();
}

void AnimalNode::StartFlight(Vec3 offset, std::string_view clip,
                             void (AnimalNode::*listener)(const std::string&, UIAnimLogic&)) {
  StopFlight();
  // GenPos moves the bird onto the perch to measure it, so the offset can be applied only
  // afterwards.
  GenPos();
  _animalGo->SetActive(true);
  _animalGo->SetPosition(_oridPos + offset);
  Play(clip);
  _flight = UICollection::AnimManager().AddAnim(*_animalGo, {this, listener});
}

// The legs of a flight are laid out from the perch as it stands when the flight starts.
void AnimalNode::GenPos() {
  _animalGo->SetLocalPosition({});
  _oridPos = _animalGo->Position();
}

// A bird whose flight is cut short is back on its perch when its building shows again.
void AnimalNode::StopFlight() {
  const Ref<UIAnimLogic> flight = std::exchange(_flight, nullptr);
  if (!flight) return;

  flight->Stop();
  if (_animalGo) _animalGo->SetLocalPosition({});
}

void AnimalNode::OnAwayStep(const std::string& name, UIAnimLogic&) {
  if (name != UIAnimLogic::Over) return;

  // Cleared before FlyBack, which stores the new flight here; clearing it afterwards would lose
  // that one.
  _flight = nullptr;
  _animalGo->SetActive(false);
  FlyBack();
}

void AnimalNode::OnBackStep(const std::string& name, UIAnimLogic&) {
  if (name == kLandClip) Play(kLandClip);
  if (name != UIAnimLogic::Over) return;

  _flight = nullptr;
  Play(kIdleClip);
}

void AnimalNode::Play(std::string_view clip) {
  if (_animator) _animator->Play(clip);
}

}  // namespace Tessel
