/*
 * Keeps the current map view and the registries through which the game finds sprites, materials
 * and shaders without holding a map. Sprites are entered twice, by id and by id within their type,
 * so adding and removing have to touch both tables. Tagged sprites sit in a separate list with its
 * own add and remove calls. The map document is reached through the view, so setCurrentMap decides
 * what CurMapData returns, and both are null without a view.
 */
#include "game/map/model/MapHelper.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"

namespace Tessel {
namespace {

Handle<MMapView> currentMapView;

MapHelper::SpritesById SpriteDicById;
std::unordered_map<MSpriteType, MapHelper::SpritesById> SpriteDicByTypeId;
std::vector<Ref<MSpriteInfo>> SpriteListHasTag;

std::unordered_map<std::string, Ref<Material>> AllneedMats;
std::unordered_map<std::string, Ref<Shader>> AllGameShader;
std::vector<std::string> cloudPieceNames;

// Tags are read during the search, so a changed tag counts at once. If several sprites match, the
// one added first wins.
template <class Test>
Ref<MSpriteInfo> FirstTagged(Test test) {
  const auto found = std::ranges::find_if(SpriteListHasTag, [&](const auto& sprite) { return test(sprite->Tag()); });
  return found == SpriteListHasTag.end() ? nullptr : *found;
}

}  // namespace

Handle<MMapView> MapHelper::CurMap() {
  return currentMapView;
}

void MapHelper::setCurrentMap(MMapView* mview) {
  currentMapView = mview;
}

Ref<MMapInfo> MapHelper::CurMapData() {
  return currentMapView ? currentMapView->Data() : nullptr;
}

void MapHelper::AddSprite(MSpriteInfo* info) {
  if (!info) return;

  SpriteDicById.try_emplace(info->SpriteId(), info);
  SpriteDicByTypeId[info->SpriteType()].try_emplace(info->SpriteId(), info);
}

void MapHelper::RemoteSprite(MSpriteInfo* info) {
  // Holds the sprite through both removals: the tables may own the last references, and its id and
  // type are still read after the first erase.
  const Ref<MSpriteInfo> sprite = info;
  if (!sprite) return;

  SpriteDicById.erase(sprite->SpriteId());
  SpriteDicByTypeId[sprite->SpriteType()].erase(sprite->SpriteId());
}

Ref<MSpriteInfo> MapHelper::GetSpriteInfoById(int id) {
  return ValueOr(SpriteDicById, id);
}

const MapHelper::SpritesById& MapHelper::GetAllSprites() {
  return SpriteDicById;
}

// Asking for a type not seen before adds an empty table for it, so the returned reference is valid
// in any case.
const MapHelper::SpritesById& MapHelper::GetSpriteInfoDicByType(MSpriteType type) {
  return SpriteDicByTypeId[type];
}

const std::vector<Ref<MSpriteInfo>>& MapHelper::GetAllHasTagSprites() {
  return SpriteListHasTag;
}

void MapHelper::ClearAllHasTagSprites() {
  SpriteListHasTag.clear();
}

void MapHelper::AddSpriteWithTag(MSpriteInfo* info) {
  if (info && !Contains(SpriteListHasTag, info)) SpriteListHasTag.push_back(info);
}

// Removing one entry is enough, because AddSpriteWithTag refuses duplicates.
void MapHelper::RemoveSpriteWithTag(MSpriteInfo* info) {
  RemoveFirst(SpriteListHasTag, info);
}

Ref<MSpriteInfo> MapHelper::GetSpriteInfoByTag(std::string_view tag) {
  return FirstTagged([&](const std::string& own) { return own == tag; });
}

Ref<MSpriteInfo> MapHelper::GetSpriteInfoByTagStart(std::string_view tag) {
  return FirstTagged([&](const std::string& own) { return own.starts_with(tag); });
}

void MapHelper::SwapSprite(MBaseSpriteInfo* info, int rowIndex, int colIndex) {
  if (!info) {
    Debug::LogError("对象是空的！");
    return;
  }
  // Staying on the same cell ends here, which saves the placing and the sorting of the whole
  // layer.
  if (info->RowIndex() == rowIndex && info->ColIndex() == colIndex) return;

  // The cell and the dirty flag are set before updatePos, so that the view is placed by the new
  // values.
  info->setGridPos(rowIndex, colIndex);
  info->SetIsPosDirty(true);
  info->updatePos();

  // Sorting needs a layer, which is asked for on an MSpriteInfo alone; other records are just
  // moved.
  const auto* sprite = dynamic_cast<MSpriteInfo*>(info);
  if (sprite && sprite->GetSpriteLayer()) sprite->GetSpriteLayer()->UpdateAllUnitSortingOrder(/*staticSort=*/false);
}

// A second material under the same key replaces the first, unlike sprites, where the first stays.
void MapHelper::RegMats(const std::string& key, Ref<Material> mat) {
  AllneedMats[key] = std::move(mat);
}

Ref<Material> MapHelper::GetMatsByKey(const std::string& key) {
  return ValueOr(AllneedMats, key);
}

void MapHelper::RegShaders(const std::string& key, Ref<Shader> sd) {
  AllGameShader[key] = std::move(sd);
}

// A shader found by the engine is not stored here, so a later RegShaders under that key still
// takes effect.
Ref<Shader> MapHelper::GetShadersByKey(const std::string& key) {
  const auto registered = ValueOr(AllGameShader, key);
  return registered ? registered : Shader::Find(key);
}

void MapHelper::registerCloudPSpriteNames(std::vector<std::string> names) {
  cloudPieceNames = std::move(names);
}

Ref<Sprite> MapHelper::getRandCloudSprite(int index) {
  // Without names, count - 1 below would be the index -1.
  if (cloudPieceNames.empty()) return nullptr;

  const int count = Count(cloudPieceNames);
  // With 5 names, index 7 takes the one at 4, and a negative index draws from 0 to 4.
  return GetSprite(cloudPieceNames[index < 0 ? Random::Shared().Next(count) : std::min(index, count - 1)]);
}

}  // namespace Tessel
