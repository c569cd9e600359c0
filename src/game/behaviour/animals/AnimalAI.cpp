/*
 * Sets up a farm animal's movement and links it to its map item. The options are chosen by the
 * building's function type, and an AnimalDecision picks the missions. Moves and position changes
 * are passed on to the item, while the decision asks back here for the origin cell, for leave to
 * eat and for a forced placement.
 */
#include "game/behaviour/animals/AnimalAI.h"

#include "game/behaviour/animals/AnimalDecision.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/production/animals/MapItemAnimal.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/rows/MapBuilding.h"

namespace Tessel {

namespace {

constexpr int kBirdFuncType = 3;
constexpr MAIOption kBirdOption{
    .Speed = 0.08f, .MoveMaxDistance = 5, .MovingScope = 12, .EatingDuration = 1700, .SimplifyAni = true};
constexpr MAIOption kLivestockOption{
    .Speed = 0.11f, .MoveMaxDistance = 5, .MovingScope = 12, .EatingDuration = 1600, .SimplifyAni = true};

}  // namespace

// The options are worked out before the base class exists, which works because getAnimalOption is
// static and reads the item alone.
AnimalAI::AnimalAI(MapItemAnimal& item, MMapInfo& map) : PetAI(item, map, getAnimalOption(item)) {
  bindDecision(MakeRef<AnimalDecision>());
}

Ref<AnimalAI> AnimalAI::Create(MapItemAnimal& item, const Ref<MMapInfo>& map) {
  return MakeRef<AnimalAI>(item, *map);
}

MAIOption AnimalAI::getAnimalOption(const MapItemAnimal& item) {
  const bool isBird = item.MapBuildingData()->getFuncType() == kBirdFuncType;
  MAIOption option = isBird ? kBirdOption : kLivestockOption;
  // Only the speed is looked up. The constant's own speed goes in as the second argument, and the
  // other fields stay as the constant has them.
  option.Speed =
      Options::GetFloatOption(isBird ? OptionId::OP_AI_SPEED_BIRDS : OptionId::OP_AI_SPEED_ANIMALS, option.Speed);
  return option;
}

int AnimalAI::OriginRowIndex() const {
  return _item->OrginalRowIndex();
}

int AnimalAI::OriginColIndex() const {
  return _item->OrginalColIndex();
}

// A sprite that already has a layer is teleported. Otherwise the grid position is set first, so
// that the layer and the view receive a sprite that already knows its cell. Without a main layer
// only the position is kept.
void AnimalAI::fixPosition(int row, int col) {
  const Ref<MSpriteInfo> record = Record();
  if (record->GetSpriteLayer()) {
    Actions()->Show(MapAIState::Idle);
    return teleport(row, col);
  }

  record->setGridPos(row, col);
  const Ref<MLayerInfo> layer = _map->getMainLayer();
  if (!layer) return;

  layer->addSprite(record.Get());
  // A sprite that still has its view keeps it, so no second one is made.
  if (!record->Display()) MapHelper::createSpriteView(record.Get(), layer.Get());
}

void AnimalAI::updatePos() {
  PetAI::updatePos();
  _item->OnAITelport();
}

void AnimalAI::onMovingNotify(bool moved) {
  _item.As<MapItemAnimal>()->movingNotify(moved);
}

int AnimalAI::getAttribute(std::string_view name) const {
  // An unknown name gives 0, the same answer as an animal that cannot eat.
  return name == "CanEat" && _item.As<MapItemAnimal>()->canEat() ? 1 : 0;
}

}  // namespace Tessel
