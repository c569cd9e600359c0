/*
 * Keeps up to eight models in numbered slots and turns an action id into something they play
 * together. Slot 0 is the main model, shared with the behaviour that moves and shows the display
 * object; the other slots start empty and are filled through AddSubModel. Begin and end notices
 * from a model come back through two private handlers, which pass the current action id to the
 * owner's callbacks.
 */
#pragma once

#include <array>

#include "game/effects/display/ModelUnit.h"
#include "game/effects/display/OndrelBehaviors.h"
#include "game/effects/display/SpriteActionData.h"

namespace Tessel {

// The models of a display object, and the actions that they play together.
class AssembleBehavior : public Object, public IAssembleBehavior, public IAnimationBehavior {
 public:
  static constexpr int MAX_GEOMETRY_COUNT = 8;

  // Fills slot 0 alone, so the remaining seven Refs start out null and have to be tested before
  // use.
  explicit AssembleBehavior(ModelUnit& mainModel) : _modelList{Ref<ModelUnit>(&mainModel)} {}

  void AddSubModel(int position, Node* subDisplay, Ref<INamedActionPlayer> actionPlayer) override;
  bool GetSubModelVisible(int position) const override;
  void SetSubModelVisible(int position, bool visible) override;
  int GetAbsAnimLength(int actionId) const override;
  void Dispose() override {}

  int CurrentActionId() const override { return _currentActionId; }
  void BindActionData(Ref<SpriteActionData> animationInfo) override { _animationInfo = std::move(animationInfo); }
  void StopAction() override;
  int PlayAction(int actionId, int factorMode, float factor) override;
  void SetAbsAnimLength(int length) override;
  void SetSpeedFactor(float sf) override;
  void SetCompleteCallback(ActionIdNotify callback) override { _loopCompleteCallback = std::move(callback); }
  void SetBeginCallback(ActionIdNotify callback) override { _loopBeginCallback = std::move(callback); }
  void OnFrame(int64_t time, int delta) override;

 private:
  int DoPlayAction(int actionId);
  std::vector<Ref<ModelUnit>> ModelsOf(int actionId) const;
  // The notice carries a state name, but the owner thinks in action ids. The name is therefore
  // dropped, and the id that is current at that moment is passed on.
  void OnActionLoopBegin(const std::string&) { _loopBeginCallback(_currentActionId); }
  void OnActionLoopComplete(const std::string&) { _loopCompleteCallback(_currentActionId); }

  std::array<Ref<ModelUnit>, MAX_GEOMETRY_COUNT> _modelList;
  // Starts at 0, the same value that PlayAction returns for an unknown action, so no real action
  // should use it as its id.
  int _currentActionId = 0;
  Ref<SpriteActionData> _animationInfo;
  ActionIdNotify _loopCompleteCallback;
  ActionIdNotify _loopBeginCallback;
};

}  // namespace Tessel
