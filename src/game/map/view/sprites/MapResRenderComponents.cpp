// The render components of a model: which marker node asks for which, and the order of their turns.

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/effects/avatar/GAniAvatarCtrl.h"
#include "game/effects/lighting/GNightPointLight.h"
#include "game/effects/lighting/NightComp.h"
#include "game/effects/selection/SelectComp.h"
#include "game/hud/flying/FollowNode.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/components/Avata2RtComp.h"
#include "game/map/view/components/BuildingAnimalComp.h"
#include "game/map/view/components/BuildingCropsComp.h"
#include "game/map/view/components/BuildingEggComp.h"
#include "game/map/view/components/BuildingFeiTingComp.h"
#include "game/map/view/components/BuildingOrderComp.h"
#include "game/map/view/components/BuildingStateComp.h"
#include "game/map/view/components/ColliderComp.h"
#include "game/map/view/components/VisibleLevelComp.h"
#include "game/map/view/sprites/MapResRender.h"
#include "game/mapitems/nodes/AnimalNode.h"
#include "game/mapitems/nodes/EggsNode.h"
#include "game/mapitems/nodes/FlyNode.h"
#include "game/mapitems/nodes/ObjAniNode.h"
#include "game/orders/board/OrdersNode.h"
#include "game/production/crops/PlantCropsNode.h"

namespace Tessel {
namespace {

// Reduces the search for a marker component to a plain yes or no; AttachComps asks this way where
// it needs nothing else from the marker.
template <class Marker>
bool Has(const Node& go) {
  return static_cast<bool>(go.GetComponentInChildren<Marker>());
}

// The marker alone is not enough. It must either report IsWork or sit under a parent node that
// carries an Animator; otherwise no state component is attached.
bool HasStates(const Node& go) {
  const Handle<ObjAniNode> node = go.GetComponentInChildren<ObjAniNode>();
  return node && (node->IsWork() || node->GetNode().Parent()->GetComponent<Animator>());
}

}  // namespace

// Fills a slot at most once: a slot that is already taken keeps its component, so attaching again
// neither replaces it nor runs InitComp a second time. DisposeComps has to empty the slots before
// new components can be made.
template <class Comp>
void MapResRender::Attach(Ref<IComp>& slot, MBaseSpriteInfo* info) {
  if (slot) return;

  slot = MakeRef<Comp>();
  slot->InitComp(*this, _full.instance.Get(), info);
}

void MapResRender::AttachComps(Node& go) {
  if (HasStates(go)) Attach<BuildingStateComp>(_comps.state, _spriteInfo.Get());
  if (Has<GAniAvatarCtrl>(go)) Attach<Avata2RtComp>(_comps.avatar, _spriteInfo.Get());
  if (_mspriteInfo) AttachSubItemComps(go);
  // Without a FollowNode the earlier _followTarget is kept, unlike _bindLight below, which is
  // overwritten even when no light is found.
  if (const auto follow = go.GetComponentInChildren<FollowNode>()) _followTarget = &follow->GetNode();

  _bindLight = go.GetComponentInChildren<GNightPointLight>();
  if (_bindLight) _bindLight->SetArgsData(_spriteInfo.Get());

  Attach<NightComp>(_comps.night, _spriteInfo.Get());
  if (_mspriteInfo) Attach<ColliderComp>(_comps.colliders, _mspriteInfo.Get());
  if (_mspriteInfo && Has<FlyNode>(go)) Attach<BuildingFeiTingComp>(_comps.airship, _mspriteInfo.Get());
  // Attached without the _mspriteInfo check used above, so its InitComp is handed a null info when
  // _mspriteInfo is empty.
  Attach<VisibleLevelComp>(_comps.quality, _mspriteInfo.Get());
}

void MapResRender::AttachSubItemComps(Node& go) {
  if (Has<PlantCropsNode>(go)) Attach<BuildingCropsComp>(_comps.crops, _mspriteInfo.Get());
  if (Has<EggsNode>(go)) {
    // The slot count is set before Attach, because Attach runs InitComp at once and passes it this
    // same info. The orders below keep the same order.
    _mspriteInfo->InitSubItemCount(BuildingEggComp::kSlotCount);
    Attach<BuildingEggComp>(_comps.eggs, _mspriteInfo.Get());
  }
  if (Has<OrdersNode>(go)) {
    _mspriteInfo->InitSubItemCount(MSpriteInfo::kOrderSlotCount);
    Attach<BuildingOrderComp>(_comps.orders, _mspriteInfo.Get());
  }
  if (Has<AnimalNode>(go)) Attach<BuildingAnimalComp>(_comps.pigeon, _mspriteInfo.Get());
}

// Creates the selection component late, on the first UpdateEffect or at the end of UpdateComps,
// and only for a sprite with an _mspriteInfo. AttachComps does not make it.
void MapResRender::InitComp() {
  if (_comps.select || !_mspriteInfo) return;

  Attach<SelectComp>(_comps.select, _mspriteInfo.Get());
  _comps.select->UpdateDisplay();
}

void MapResRender::UpdateEffect() {
  InitComp();
  if (_comps.select) _comps.select->UpdateDisplay();
}

// The list fixes the order of the turns. The selection component is not in it: InitComp creates it
// after the others have updated, and once it exists only UpdateEffect refreshes it.
void MapResRender::UpdateComps() {
  for (const Ref<IComp>& comp : {_comps.state, _comps.crops, _comps.eggs, _comps.orders, _comps.pigeon, _comps.night,
                                 _comps.colliders, _comps.airship, _comps.quality, _comps.avatar}) {
    if (comp) comp->UpdateDisplay();
  }
  InitComp();
}

// The state, avatar, night and selection components are left out, so neither the colour code nor
// the layer name reaches them.
void MapResRender::ChangeCompState(int c, const std::string& layerName) {
  for (const Ref<IComp>& comp :
       {_comps.crops, _comps.eggs, _comps.orders, _comps.pigeon, _comps.colliders, _comps.airship, _comps.quality}) {
    if (comp) comp->ChangeState(c, layerName);
  }
}

// Only the first occupied slot answers, so a model with both crops and orders returns the
// renderers of its crops. The shared kNoRenderers lets the function return a reference even when
// there is nothing to list.
const Renderers& MapResRender::GetCompRenders() const {
  for (const Ref<IComp>& comp : {_comps.crops, _comps.eggs, _comps.orders}) {
    if (comp) return comp->GetRenders();
  }
  return kNoRenderers;
}

void MapResRender::DisposeComps() {
  for (const Ref<IComp>& comp : {_comps.select, _comps.night, _comps.state, _comps.avatar, _comps.crops, _comps.eggs,
                                 _comps.orders, _comps.pigeon, _comps.colliders, _comps.airship, _comps.quality}) {
    if (comp) comp->Dispose();
  }
  // Empties every slot, so that Attach can fill them again for another model.
  _comps = {};
  // The light is not one of the components, so it is let go separately: the member is cleared
  // first, then the light is told to drop the sprite's info.
  if (const auto light = std::exchange(_bindLight, nullptr)) light->SetArgsData(nullptr);
}

}  // namespace Tessel
