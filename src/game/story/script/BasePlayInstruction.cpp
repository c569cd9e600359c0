/*
 * Holds what story instructions share: reading, writing and copying their keys, their life from
 * binding to disposal, and helpers that reach characters, map points, panels and events. The
 * pointers listed by Keys() drive the first part, the type of each choosing the matching overload.
 * FindNpc and PositionOf need an instruction that is bound and not yet disposed of.
 */
#include "game/story/script/BasePlayInstruction.h"

#include <string_view>

#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/IAttributes.h"
#include "game/framework/json/JsonStrBuffer.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/story/StoryMoudle.h"
#include "game/story/player/OperaPlayer.h"
#include "game/story/player/StoryNpc.h"
#include "game/story/script/OperaInsFactory.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

// In each overload the field's own value serves as the default, which is what preserves it when
// the key is missing.
void Read(const IAttributes& attributes, const char* name, int& field) {
  field = attributes.GetAttributeInt(name, field);
}

void Read(const IAttributes& attributes, const char* name, float& field) {
  field = attributes.GetAttributeFloat(name, field);
}

void Read(const IAttributes& attributes, const char* name, bool& field) {
  field = attributes.GetAttributeBool(name, field);
}

void Read(const IAttributes& attributes, const char* name, std::string& field) {
  field = attributes.GetAttributeString(name, field);
}

}  // namespace

void BasePlayInstruction::initData(const IAttributes& attributes) {
  for (const Key& key : Keys()) std::visit([&](auto* field) { Read(attributes, key.name, *field); }, key.field);
}

// The type, Exclusive and SoundId are not written here; exportScript puts them ahead of these
// keys.
void BasePlayInstruction::exportJson(JsonStrBuffer& buffer) {
  for (const Key& key : Keys()) std::visit([&](auto* field) { buffer.append(key.name, *field); }, key.field);
}

Ref<BasePlayInstruction> BasePlayInstruction::clone() {
  Ref<BasePlayInstruction> copy = OperaInsFactory::createInstruction(static_cast<int>(_instType));
  copy->Exclusive = Exclusive;
  copy->SoundId = SoundId;

  const KeyList from = Keys();
  const KeyList to = copy->Keys();
  for (size_t i = 0; i < from.size(); ++i) {
    // Entry i must have the same field type in both lists, since std::get throws otherwise. Keys()
    // may therefore depend on the instruction's type, but not on its state.
    std::visit([&]<class T>(T* field) { *std::get<T*>(to[i].field) = *field; }, from[i].field);
  }
  return copy;
}

void BasePlayInstruction::bindPlayer(OperaPlayer& player) {
  _player = &player;
  _map = player.Map();
}

void BasePlayInstruction::preparePlaying() {
  _prepared = true;
  doPreparePlaying();
}

void BasePlayInstruction::dispose() {
  // Both are cleared before the hook runs, so doDispose cannot use the player or the map.
  _player = nullptr;
  _map = nullptr;
  doDispose();
}

void BasePlayInstruction::CountDown(int& timeLeft, int delta) {
  // With a delta of 16, 40 left becomes 24, while 16 left completes. On completion timeLeft keeps
  // its old value.
  if (timeLeft <= delta) return Complete();

  timeLeft -= delta;
}

void BasePlayInstruction::Trace(StepState state, const std::string& reason) const {
  MapHelper::TraceStoryIns(static_cast<int>(_instType), static_cast<int>(state), reason);
}

void BasePlayInstruction::Fail(const std::string& reason) {
  // A completed instruction is dropped by the player, so the story goes on after the error.
  Complete();
  Debug::LogError(reason);
  Trace(StepState::Failed, reason);
}

std::vector<int> BasePlayInstruction::MapPoints() {
  std::vector<int> points;
  for (const Key& key : Keys()) {
    int* const* const id = std::get_if<int*>(&key.field);
    // Only integer keys of this name count. An id of 0 stands for no point, and repeated ids are
    // kept.
    if (id && std::string_view(key.name) == "pin_id" && **id != 0) points.push_back(**id);
  }
  return points;
}

Ref<StoryNpc> BasePlayInstruction::FindNpc(const std::string& name) const {
  const Ref<StoryNpc> npc = _player->findNpc(name);
  // The player may know a character whose sprite has since gone, so Info is checked as well.
  return npc && npc->Info() ? npc : nullptr;
}

Ref<MSpriteInfo> BasePlayInstruction::FindSprite(const std::string& name) const {
  const Ref<StoryNpc> npc = FindNpc(name);
  return npc ? npc->Info() : nullptr;
}

Ref<MFuncPoint> BasePlayInstruction::FindPoint(int id) const {
  return _map ? _map->FindFuncPointById(id) : nullptr;
}

Vec3 BasePlayInstruction::PositionOf(const MFuncPoint& point) const {
  // The anchor is that of the point's grid cell. Unlike FindPoint, this does not allow for a
  // missing map.
  const Vec2 anchor = _map->AnchorOf(point.RowIndex(), point.ColIndex()) * MMapConst::VIEW_PIXEL_FACTOR;
  return {anchor.x, anchor.y, 0};
}

void BasePlayInstruction::NotifyChanged(int spriteId) {
  if (const Handle<StoryMoudle> stories = FindModule<StoryMoudle>(GameModule::Story))
    stories->AddChangeSprite(spriteId);
}

UIDataModule& BasePlayInstruction::UIData() {
  return GameManager::GetUIDataModule();
}

void BasePlayInstruction::Broadcast(int dataId, int64_t tag) {
  TesselGame::GetDataDispatcher().BroadcastData(dataId, tag);
}

void BasePlayInstruction::OpenPanel(UIPanel panel) {
  UICollection::GetIns().OpenUI(panel, /*anim=*/false);
}

void BasePlayInstruction::ClosePanel(UIPanel panel) {
  UICollection::GetIns().CloseUI(panel, /*anim=*/false);
}

}  // namespace Tessel
