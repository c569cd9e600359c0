/*
 * Shows a machine's finished products as icons above it on the map, and gathers them at a tap on
 * one of the icons. RefreshUI stores the machine in _mp, which the position and the tap handler
 * then use.
 */
#include "game/production/machines/ProduceProductItemLogic.h"

#include "engine/ui/Image.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/map/model/MapUtils.h"
#include "game/production/machines/MapItemProduceMachine.h"
#include "game/world/tips/SceneTipBase.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

const ItemRegistration<ProduceProductItemLogic> kRegistration(UIItem::ProduceProductItem);

}  // namespace

// Null as long as the machine has no tip of this type, so callers have to check.
Handle<ProduceProductItemLogic> ProduceProductItemLogic::Of(const MapItemProduceMachine& machine) {
  const Ref<SceneTipBase> tip = SceneTipsManager::FindSceneTip(SceneTipType::ProduceItem, machine.UniqueID());
  return tip ? tip->TipUI().As<ProduceProductItemLogic>() : nullptr;
}

void ProduceProductItemLogic::RefreshUI(ISceneTipBinder& binder) {
  // Has to be set first, as ResetPos reads the machine's top position from it.
  _mp = As<MapItemProduceMachine>(binder);
  ResetPos();

  const int count = _mp->ProductCnt();
  SetActive(count > 0);
  for (int i = 0; i < Count(_icons); ++i) {
    _icons[i]->GetNode().SetActive(i < count);
    // The icons run from the last product backwards. With 5 products and 3 icons they show indices
    // 4, 3 and 2; with 2 products they show 1 and 0, and the third icon is hidden.
    if (i < count) GameManager::SetUISprite(_mp->GetProductIconByIndex(count - 1 - i), _icons[i].Get());
  }
}

Vec3 ProduceProductItemLogic::FlyStartPos() const {
  return _icons.front()->GetNode().Position();
}

void ProduceProductItemLogic::OnInit() {
  ProductionTipItem::OnInit();
  for (int i = 0; i < Count(_icons); ++i) {
    // The template counts from 1, so _icons[0] is Icon1. Each icon is its own button, and all lead
    // to the same handler.
    const std::string name = Format("Icon{0}", i + 1);
    Bind(_icons[i], name);
    BindButton(name, {this, &ProduceProductItemLogic::OnGatherClick});
  }
}

void ProduceProductItemLogic::ResetPos() {
  _backImg->SetLocalPosition(MapUtils::MapWorldPos2UIPos(_mp->TopPos(), &GetNode()));
}

// The tip can still be hit while it fades after the last product.
void ProduceProductItemLogic::OnGatherClick() {
  // The null check covers a tap before the first RefreshUI.
  if (_mp && _mp->ProductCnt() > 0) _mp->Gather();
}

}  // namespace Tessel
