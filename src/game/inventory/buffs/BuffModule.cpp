/*
 * Keeps the list of running buffs: gaining one adds or extends it, loading replaces the list, and
 * the frame update drops those that have run out. Other code reads the list through lookups and
 * learns of changes by event. The BuffInfo objects are shared, so extending one is seen by whoever
 * holds it.
 */
#include "game/inventory/buffs/BuffModule.h"

#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/json/JsonNode.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

const ModuleRegistration<BuffModule> kRegistration(GameModule::Buff);

}  // namespace

BuffModule::BuffModule() {
  _moduleId = GameModule::Buff;
  _needFrameUpdate = true;
  _active = true;
}

void BuffModule::DoFrameUpdate(int64_t /*currentTime*/, int /*delta*/) {
  const size_t expired = std::erase_if(_buffList, [](const Ref<BuffInfo>& buff) { return !buff->Valid(); });
  // Sent once after the removal, however many ended, so listeners see the list without them.
  if (expired > 0) BroadcastData(GameEvents::EVENT_REFRESH_BUFF);
}

void BuffModule::AddBuff(int id, bool noPop) {
  if (const Ref<BuffInfo> running = FindBuff(id)) {
    // Adds one full duration to the present end: with 600 seconds left of 3600, 4200 remain.
    running->AddDuration();
  } else {
    _buffList.push_back(MakeRef<BuffInfo>(id));
  }

  // With noPop no refresh event goes out here; it comes when the caller uses ShowBuff.
  if (!noPop) ShowBuff(id);
  BI::Instance().TraceEvent(BIEvent::kSavebuff, BI::MapInfo({{"buff_id", id}}));
}

void BuffModule::ShowBuff(int id) {
  const Ref<Object> buff = FindBuff(id);
  if (!buff) return;

  PopTaskManager::NewTask(PopTaskType::TaskBuff, {.obj1 = buff});
  BroadcastData(GameEvents::EVENT_REFRESH_BUFF);
}

Ref<BuffInfo> BuffModule::FindBuff(int id) const {
  for (const Ref<BuffInfo>& buff : _buffList) {
    if (buff->ID() == id) return buff;
  }
  return nullptr;
}

std::vector<Ref<BuffInfo>> BuffModule::FindBuffByType(BuffType type) const {
  std::vector<Ref<BuffInfo>> found;
  for (const Ref<BuffInfo>& buff : _buffList) {
    if (buff->GetBuffType() == type) found.push_back(buff);
  }
  return found;
}

float BuffModule::GetPhyPer() const {
  float factor = 1;
  for (const Ref<BuffInfo>& buff : FindBuffByType(BuffType::PhySave)) {
    // Savings multiply rather than add: 20 and 50 percent give 0.8 * 0.5 = 0.4, and no buff gives
    // 1.
    factor *= 1 + static_cast<float>(buff->GetPara(0)) * -0.01f;
  }
  return factor;
}

// The blocks of buffs that have run out stay in the save.
void BuffModule::ImportFromJson(const JsonNode* src) {
  // Without a source the present list stays; with one it is replaced, even by an empty list.
  if (!src) return;

  _buffList.clear();
  for (const Ref<JsonNode>& block : src->Children()) {
    const auto buff = MakeRef<BuffInfo>(block->GetAttributeInt("i"), block->GetAttributeLong("e"));
    if (buff->Valid()) _buffList.push_back(buff);
  }
}

}  // namespace Tessel
