/*
 * Gives the how-to-get strategies their common tools: an entry that stores the request and runs
 * the search, distances from the camera, map markers, camera moves, and reports to the module and
 * the caller. InitData fills `_data`, and the helpers take the marker time, the log texts and the
 * callback from it. A strategy has to pick its target before it moves the camera, because
 * distances are measured from the cell where the camera stands.
 */
#include "game/hud/getway/GetWayBase.h"

#include <algorithm>

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/markers/MMapPoints.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/staticdata/Localization.h"
#include "game/world/GameWorld.h"
#include "game/world/tips/SceneTipType.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

bool ShowsTip(const MSpriteInfo& sprite) {
  using enum SceneTipType;
  return SceneTipsManager::FindSceneTipVisible(
      sprite.SpriteId(),
      {BuildingTip, AnimalProduct, ProduceItem, PourtyYardFull, PourtyYardGain, BuildingOrder, ConvertProduct});
}

}  // namespace

void GetWayBase::InitData(GetWayDataBase data) {
  // `_data` must be in place before DoFind, which takes no arguments and reads the request from
  // there.
  _data = std::move(data);
  DoFind();
}

int GetWayBase::DistanceOf(GridIndex cell) {
  return GridIndex::Distance(cell, MapCommon::GetSceneCameraGrideIndex());
}

int GetWayBase::DistanceOf(const MSpriteInfo& sprite) {
  return DistanceOf({sprite.RowIndex(), sprite.ColIndex()});
}

Ref<MSpriteInfo> GetWayBase::Nearest(const Sprites& sprites) {
  if (sprites.empty()) return nullptr;
  // The leftmost of equal minima wins, so the caller's order decides ties: at distances 5, 3, 3
  // the second sprite is taken. Entries must not be null.
  return std::ranges::min(sprites, {}, [](const auto& sprite) { return DistanceOf(*sprite); });
}

void GetWayBase::SetFind(bool found) const {
  // The flag is set before the callback runs, so a callback that asks HasFind sees this result.
  GetWayMoudule::Get().SetHasFind(found);
  _data.findResult(found);
}

void GetWayBase::DoErrorTips(const std::string& error) const {
  Debug::LogError("error:" + error + "->" + Localization::Get(_data.errorTextId));
}

// Leaves HasFind and findResult alone: a search that ends here without SetFind keeps the false
// that FindWays set.
void GetWayBase::DoMessage(const std::string& msg) const {
  Debug::LogError("msg:" + msg + "->" + Localization::Get(_data.descId));
}

void GetWayBase::DoHintMessage(int textId) {
  GameManager::ShowHint(Localization::Get(textId));
}

void GetWayBase::HidePoint(PointType type) {
  MapHelper::CurMap()->MapPoints()->HidePointByType(type);
}

void GetWayBase::addPointOut(PointType type, MSpriteInfo& sprite, int delay) const {
  MapHelper::CurMap()->addPointOut(type, &sprite, _data.lightTime, delay, /*ignoreTime=*/false);
}

void GetWayBase::addPointOut(PointType type, MFuncPoint& point, int delay) const {
  MapHelper::CurMap()->addPointOut(type, &point, _data.lightTime, delay, /*ignoreTime=*/false);
}

void GetWayBase::addPointOut(PointType type, Vec2 position, int delay) const {
  MapHelper::CurMap()->addPointOut(type, position, _data.lightTime, delay, /*ignoreTime=*/false);
}

void GetWayBase::ReplacePoint(PointType type, MSpriteInfo& sprite, int delay) const {
  HidePoint(type);
  addPointOut(type, sprite, delay);
}

void GetWayBase::PointAtBuilding(MSpriteInfo& sprite) const {
  ReplacePoint(_data.onlyLight || ShowsTip(sprite) ? PointType::OnlyLight : PointType::Arrow, sprite, kLightDelay);
}

bool GetWayBase::IsPlainResource(const MSpriteInfo& sprite) {
  // Resources that count as chests fail this test and are pointed at like buildings.
  return sprite.SpriteType() == MSpriteType::MapRes &&
         !MapHelper::CheckChestByType(MapHelper::GetMapResType(sprite.ResId()));
}

void GetWayBase::PointAtTheWayTo(std::vector<GridIndex> cells) {
  GetWayMoudule::Get().Trail().Follow(std::move(cells), kLightDelay);
}

void GetWayBase::SetFindSpriteId(const MSpriteInfo& sprite) {
  GetWayMoudule::Get().SetFindSprite(sprite.SpriteId(), sprite.SpriteType());
}

void GetWayBase::ViewPosition(const MSpriteInfo& sprite) {
  const Handle<MMapSprite> view = sprite.Display().As<MMapSprite>();
  // Half of each corner adds up to the middle of the sprite: corners at x 2 and 6 aim the camera
  // at 4. A sprite without a view leaves the camera where it is.
  if (view) GameWorld::GetIns().ViewPosition(view->GetMaxPos() * 0.5f + view->GetMinPos() * 0.5f, kCameraSeconds);
}

void GetWayBase::ViewPosition(const MFuncPoint& point) {
  if (const Handle<Node> pin = point.Display().GetNode()) GameWorld::GetIns().ViewTarget(*pin, kCameraSeconds);
}

}  // namespace Tessel
