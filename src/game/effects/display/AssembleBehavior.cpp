/*
 * Plays one action across several models that together form a figure. Each model sits in a
 * numbered slot of _modelList, and an action names the slots that take part in it. Fill slot 0
 * before the others, since its node becomes the parent of theirs. Length and speed changes go to
 * the models of the current action, while StopAction and OnFrame reach every filled slot.
 */
#include "game/effects/display/AssembleBehavior.h"

namespace Tessel {

void AssembleBehavior::AddSubModel(int position, Node* subDisplay, Ref<INamedActionPlayer> actionPlayer) {
  if (!IsIndexOf(_modelList, position) || !subDisplay) return;

  Ref<ModelUnit>& model = _modelList[position];
  if (!model) model = MakeRef<ModelUnit>(position);
  // The old display is disposed of only if the node differs; binding the same node again just
  // passes on the new action player.
  if (model->DisplayObject().Get() != subDisplay) model->Dispose();
  model->BindDisplay(subDisplay, std::move(actionPlayer));

  const Handle<Node> root = _modelList.front()->DisplayObject();
  if (root && position != 0) subDisplay->SetParent(root.Get(), Keep::World);
}

bool AssembleBehavior::GetSubModelVisible(int position) const {
  const Ref<ModelUnit> model = ElementOr(_modelList, position);
  return model && model->Visible();
}

void AssembleBehavior::SetSubModelVisible(int position, bool visible) {
  if (const Ref<ModelUnit> model = ElementOr(_modelList, position)) model->SetVisible(visible);
}

int AssembleBehavior::PlayAction(int actionId, int factorMode, float factor) {
  // A negative id starts nothing and returns 0, but the length or speed below still applies to the
  // current action.
  const int result = actionId < 0 ? 0 : DoPlayAction(actionId);
  if (factorMode == kFactorIsLength) {
    SetAbsAnimLength(ToInt(factor + 0.5f));
  } else {
    SetSpeedFactor(factor);
  }
  return result;
}

int AssembleBehavior::DoPlayAction(int actionId) {
  if (!_animationInfo) return 0;
  // Asking for the current action does not restart it, so PlayAction can be called again just to
  // change its speed or length.
  if (actionId == _currentActionId) return actionId;

  const Ref<ActionInfo> action = _animationInfo->GetAction(actionId);
  if (!action) return 0;

  // Only the first model reports back.
  ActionNotify onBegin{this, &AssembleBehavior::OnActionLoopBegin};
  ActionNotify onEnd{this, &AssembleBehavior::OnActionLoopComplete};
  // The action becomes current even if none of its slots holds a model.
  _currentActionId = actionId;
  for (const Ref<ModelUnit>& model : ModelsOf(actionId)) {
    model->PlayAction(action->Name(), std::exchange(onBegin, nullptr), std::exchange(onEnd, nullptr));
  }
  return _currentActionId;
}

// Models come in the order the action lists them, without empty slots: for slots 0, 2 and 5 with 2
// empty, the result is 0 and 5. An unknown action gives an empty list, so the callers' loops do
// nothing.
std::vector<Ref<ModelUnit>> AssembleBehavior::ModelsOf(int actionId) const {
  std::vector<Ref<ModelUnit>> models;
  const Ref<ActionInfo> action = _animationInfo ? _animationInfo->GetAction(actionId) : nullptr;
  for (int i = 0; action && i < action->Count(); ++i) {
    if (const Ref<ModelUnit> model = ElementOr(_modelList, action->AssociateModelId(i))) models.push_back(model);
  }
  return models;
}

void AssembleBehavior::SetAbsAnimLength(int length) {
  // A length of 0 or less is raised to 1.
  for (const Ref<ModelUnit>& model : ModelsOf(_currentActionId)) model->SetAbsAnimLength(std::max(length, 1));
}

void AssembleBehavior::SetSpeedFactor(float sf) {
  for (const Ref<ModelUnit>& model : ModelsOf(_currentActionId)) model->SetSpeedFactor(sf);
}

int AssembleBehavior::GetAbsAnimLength(int actionId) const {
  const std::vector<Ref<ModelUnit>> models = ModelsOf(actionId);
  // A list with models in it proves that _animationInfo and the action exist, so neither is
  // checked again.
  return models.empty() ? 0 : models.front()->GetAbsAnimLength(_animationInfo->GetAction(actionId)->Name());
}

void AssembleBehavior::StopAction() {
  for (const Ref<ModelUnit>& model : _modelList) {
    if (model) model->StopAction();
  }
}

void AssembleBehavior::OnFrame(int64_t, int delta) {
  for (const Ref<ModelUnit>& model : _modelList) {
    // The models get delta scaled by a thousandth: 40 becomes 0.04.
    if (model) model->OnFrame(static_cast<float>(delta) * 0.001f);
  }
}

}  // namespace Tessel
