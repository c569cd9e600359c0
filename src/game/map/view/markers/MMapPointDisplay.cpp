#include "game/map/view/markers/MMapPointDisplay.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/effects/controllers/ParticleSystemCtrl.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/points/MPointOutInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MapTemplates.h"
#include "game/map/view/meshes/BatchUtils.h"

namespace Tessel {
namespace {

constexpr int kOrderLift = 5000;
constexpr float kRepairEffectCells = 6;  // The side of the building that the effect is drawn for.
constexpr float kMinRepairScale = 0.33f;
constexpr float kMaxRepairScale = 1.5f;
// The share of the screen's height, from the top, where the bar of counters lies over the map.
constexpr float kUnderTheCounters = 0.2f;

std::string TemplateOf(PointType type) {
  switch (type) {
    using enum PointType;
    case Arrow: return "effects/map/pointout/arrowtips";
    case Point:
    case PointTagEnd: return "effects/map/pointout/pointtips";
    case PointTag: return "effects/map/pointout/task_point";
    case FOG: return "effects/effects_mouse/effects_mouse";
    case Ring: return "effects/map/pointout/ring";
    case Bomb: return "effects/bomb_2";
    case BombDown: return "effects/map/pointout/countdown";
    case BombSelected: return "effects/map/pointout/effect_boom_gd";
    case NeedClear: return "effects/map/pointout/clearground";
    case Building_Repair: return "effects/build_repair/prefab/build_repair";
    case Effect_npc_sweat: return "effects/effect_npc_sweat";
    case Effect_npc_angry: return "effects/effect_npc_angry";
    case Effect_npc_happy: return "effects/effect_npc_happy";
    case Effect_npc_weep: return "effects/effect_npc_weep";
    case Effect_npc_surprise: return "effects/effect_npc_surprise";
    case Effect_npc_query: return "effects/effect_npc_query";
    case Effect_npc_startle: return "effects/effect_npc_startle";
    case DigEffect: return "effects/effect_npc_stone";
    case CutEffect: return "effects/effect_npc_cut";
    case MineEffect: return "effects/effect_npc_plane";
    default: return {};
  }
}

float ScaleOf(const MPointOutInfo& point) {
  const Ref<MSpriteInfo> sprite = point.SpriteInfo();
  if (point.Ptype() != PointType::Building_Repair || !sprite) return 1;

  const int side = std::min(sprite->LogicRowSize(), sprite->LogicColSize());
  return Clamp(static_cast<float>(side) / kRepairEffectCells, kMinRepairScale, kMaxRepairScale);
}

// The hand of the fog marker points down at the tap from above, where near the top of the screen the bar of counters
// would hide it: there it points up at the tap from below.
bool PointsFromBelow(const MPointOutInfo& point, Vec3 place) {
  if (point.Ptype() != PointType::FOG) return false;

  const Handle<Camera> camera = MapCommon::GetSceneCamera();
  return camera && camera->WorldToViewportPoint(place).y > 1 - kUnderTheCounters;
}

}  // namespace

void MMapPointDisplay::KeepEffectReady(PointType type, Node& user) {
  if (const std::string path = TemplateOf(type); !path.empty()) MapTemplates::KeepEffectLoaded(path, user);
}

void MMapPointDisplay::bindData(MPointOutInfo& point) {
  _data = &point;
  if (point.Ptype() == PointType::None) {
    MapHelper::OnSetResClick(point.SpriteInfo().Get());
    return;
  }

  const std::string path = TemplateOf(point.Ptype());
  if (!path.empty()) MapTemplates::LoadEffect(path, {this, &MMapPointDisplay::onLoadOver}, ScaleOf(point), &GetNode());
  updatePos();
}

void MMapPointDisplay::onLoadOver(const CallBackParms& loaded) {
  const Handle<Node> effect = _data ? MapTemplates::Copy(loaded.loadObject, GetNode()) : nullptr;
  if (!effect) return;

  effect->SetLocalScale(Vec3(std::any_cast<float>(loaded.parm)));
  // A loaded effect comes back at once, before the node is put in its place: so ask the place it is given.
  if (PointsFromBelow(*_data, _data->getDisplayPosition())) effect->SetLocalEulerAngles({0, 0, 180});
  for (const Handle<Renderer>& renderer : effect->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
    renderer->SetSortingLayer(MMapConst::SORT_LAYER_CLOUD);
    renderer->SetSortingOrder(renderer->SortingOrder() + kOrderLift);
    if (_data->Ptype() == PointType::Ring) BatchUtils::StartShaderAnimation(*renderer);
  }
  if (_data->Ptype() == PointType::BombSelected) {
    _effs = effect->AddComponent<ParticleSystemCtrl>();
    _effs->FadeIn();
  }
}

void MMapPointDisplay::updateView() {
  if (_data && _data->DelayEnd() && _effs) _effs->FadeOut();
}

void MMapPointDisplay::updatePos() {
  if (_data) GetNode().SetPosition(_data->getDisplayPosition());
}

void MMapPointDisplay::disposeView() {
  GetNode().Destroy();
  _data = nullptr;
}

}  // namespace Tessel
