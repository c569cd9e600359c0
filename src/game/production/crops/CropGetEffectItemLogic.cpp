/*
 * Places a short effect at a field's bottom point, converted from map to UI coordinates and scaled
 * with the current zoom, and hides it once its time is up. Another RefreshUI moves the same item
 * and starts its second anew.
 */
#include "game/production/crops/CropGetEffectItemLogic.h"

#include "engine/base/Clock.h"
#include "game/map/model/MapUtils.h"
#include "game/production/ProductionUtils.h"
#include "game/production/crops/MapItemPlant.h"

namespace Tessel {
namespace {

const ItemRegistration<CropGetEffectItemLogic> kRegistration(UIItem::CropGetEffectItem);

constexpr float kScale = 1.5f;
constexpr float kShowSeconds = 1;

}  // namespace

void CropGetEffectItemLogic::RefreshUI(const MapItemPlant& plant) {
  GetNode().SetPosition(MapUtils::MapWorldPos2UIWorldPos(plant.BottomPos()));
  GetNode().SetLocalScale(Vec3(kScale * ProductionUtils::ZoomScale()));
  _closeTime = Clock::RealTime() + kShowSeconds;
  SetActive(true);
}

void CropGetEffectItemLogic::OnUpdate() {
  if (Clock::RealTime() >= _closeTime) SetActive(false);
}

}  // namespace Tessel
