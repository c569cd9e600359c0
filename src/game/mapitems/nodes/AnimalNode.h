#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Tessel {

class UIAnimLogic;

// The order board's pigeon: the node's first child, which flies off and comes back. Without a child it does nothing.
class AnimalNode : public Component {
 public:
  // A flight under way starts again from the perch.
  void FlyAway();
  void FlyBack();
  void InitPos() {}
  void Describe(Fields& fields) override;

  // Milliseconds: the wait before take-off, the two legs out and the two legs home.
  int delayFlyTime = 0;
  int FlyToPos1Time = 0;
  int FlyToPos2Time = 0;
  int FlyToPos3Time = 0;
  int FlyToPos4Time = 0;
  // World units from the perch: the ends of the two legs out, and where the landing begins.
  Vec3 Pos1;
  Vec3 Pos2;
  Vec3 Pos3;

 private:
  void OnEnable() override;
  void OnDisable() override { StopFlight(); }

  void StartFlight(Vec3 offset, std::string_view clip, void (AnimalNode::*listener)(const std::string&, UIAnimLogic&));
  void StopFlight();
  void GenPos();
  void OnAwayStep(const std::string& name, UIAnimLogic& flight);
  void OnBackStep(const std::string& name, UIAnimLogic& flight);
  void Play(std::string_view clip);

  Handle<Node> _animalGo;
  Handle<Animator> _animator;
  Vec3 _oridPos;
  Ref<UIAnimLogic> _flight;
};

}  // namespace Tessel
