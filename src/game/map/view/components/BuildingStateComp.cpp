/*
 * Turns the sprite's state string into an animation clip, a mirroring of the model and a state of
 * its `ObjAniNode`. Setup takes the round shadow out of the model and tells the sprite which
 * states the model offers. Updates then act only when the wanted state changes or the animator has
 * left it. Disposal puts the shadow back before the model is given up.
 */
#include "game/map/view/components/BuildingStateComp.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/map/view/sprites/MapResRender.h"
#include "game/mapitems/nodes/ObjAniNode.h"

namespace Tessel {
namespace {

constexpr std::pair<std::string_view, std::string_view> kMirroredStates[] = {
    {"idle_r", "idle_d"},     {"idle_l", "idle_u"},     {"walk_r", "walk_d"}, {"walk_l", "walk_u"},
    {"random_r", "random_d"}, {"random_l", "random_u"}, {"eat_r", "eat_d"},   {"cut_r", "cut_d"},
    {"dig_r", "dig_d"},       {"mine_r", "mine_d"}};

// "walk_r" gives "walk_d", while a state outside the table, such as "walk_u", is its own clip. A
// result that differs from the input is what tells `Show` to mirror.
std::string GetNowPlayState(const std::string& state) {
  for (const auto& [mirrored, drawnAs] : kMirroredStates) {
    if (state == mirrored) return std::string(drawnAs);
  }
  return state;
}

bool CheckNeedRandomStart(const std::string& state) {
  return state == "idle_u" || state == "idle_l" || state == "idle_d" || state == "idle_r";
}

}  // namespace

void BuildingStateComp::InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) {
  _render = &render;
  _baseInfo = info;
  _aniNode = go->GetComponentInChildren<ObjAniNode>();
  _anis = _aniNode->GetNode().Parent()->GetComponent<Animator>();
  MoveShadowOut();

  // The names must be registered before the first update below, which asks the sprite for its
  // state.
  for (const Handle<Node>& stateNode : _aniNode->StateArr()) {
    if (stateNode) info->AddBuildingAniState(stateNode->Name());
  }
  UpdateDisplay();
}

// Outside the model it is neither mirrored nor shifted.
void BuildingStateComp::MoveShadowOut() {
  for (const Handle<Renderer>& renderer : _render->GetCurrShowRender()) {
    if (renderer->GetNode().Name() != "roundshadow") continue;

    _shadow = BorrowedNode(renderer->GetNode());
    _shadow.MoveUnder(_baseInfo->Display().GetNode().Get());
    // Only the first renderer of that name is moved, since `_shadow` can hold just one node.
    return;
  }
}

// Back under the model, where it was.
void BuildingStateComp::MoveShadowIn() {
  _shadow.PutBack();
}

void BuildingStateComp::Dispose() {
  // The model returns to the cache after this, and its next user would otherwise get it without a
  // shadow.
  MoveShadowIn();
  _render = nullptr;
  AnimatedComp::Dispose();
}

void BuildingStateComp::UpdateDisplay() {
  if (!_baseInfo) return;

  const std::string state = _baseInfo->BuildingStateString();
  if (state.empty()) {
    // The sprite asks for nothing here, so the state already playing is adopted and the node is
    // brought in line with it.
    if (AdoptPlayingState() && _aniNode->IsWork()) _aniNode->ChangeState(_currState);
    return;
  }

  const std::string playing = PlayingState();
  // The comparison uses the clip, not the state: a creature in "walk_r" plays "walk_d", and
  // comparing the raw names would restart it at every update.
  const bool hasStrayed = !playing.empty() && playing != GetNowPlayState(_currState);
  if (hasStrayed || state != _currState) Show(state);
}

void BuildingStateComp::Show(const std::string& state) {
  _currState = state;
  const std::string clip = GetNowPlayState(state);
  const bool isAtRest = state == "b_idle" || state == "b_fade";
  // A working node handles these four states itself. Otherwise the two states of rest leave scale
  // and position alone, and the rest set both.
  if (_aniNode->IsWork() && (isAtRest || state == "b_cd" || state == "b_work")) {
    _aniNode->ChangeState(state);
  } else if (!isAtRest) {
    const Ref<MapObjectProperty> object = _render->CurrMapObj();
    const int offset = object ? object->GetAniOffsetX(state) : 0;
    // The offset was looked up under the state's own name, so "idle_r" can have another offset
    // than "idle_d" although both play one clip.
    clip == state ? ReSetMirror(offset) : SetTransMirror(offset);
  }
  FindAndPlay(clip);
}

void BuildingStateComp::SetGoRotation(float scaleX, int offsetX) const {
  const Handle<Node> model = _render->GetCurrShowObject();
  if (!model) return;

  model->SetLocalScale({scaleX, 1, 1});
  model->SetLocalPosition({offsetX * MMapConst::VIEW_PIXEL_FACTOR, 0, 0});
}

void BuildingStateComp::ReSetMirror(int offsetX) const {
  SetGoRotation(1, offsetX);
}

void BuildingStateComp::SetTransMirror(int offsetX) const {
  SetGoRotation(-1, offsetX);
}

float BuildingStateComp::StartOf(const std::string& state) {
  const Ref<MapObjectProperty> object = _render->CurrMapObj();
  const Ref<AniData> animation = object ? object->GetAniState(state) : nullptr;
  // Only the four plain idle states may start part-way through; others start at 0, as does a state
  // without animation data.
  return animation && CheckNeedRandomStart(state) ? animation->GetNextPlayRate() : 0;
}

}  // namespace Tessel
