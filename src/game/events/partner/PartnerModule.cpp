/*
 * Connects the companions' records with the save and with game events. Loading replaces the server
 * data as a whole and then updates the runtime records from it, while saving writes a single
 * companion, the one in currentVO. PartnerManager::Save sets that pointer, so it must be set
 * before a key or a block is asked for.
 */
#include "game/events/partner/PartnerModule.h"

#include "game/events/partner/MapItemPartnerHome.h"
#include "game/events/partner/PartnerManager.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/hud/UIDataModule.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const ModuleRegistration<PartnerModule> kRegistration(GameModule::Partner);

}  // namespace

void PartnerModule::InitStaticData() {
  RegisterDataListener(GameEvents::EVENT_OPERA_OVER, {this, &PartnerModule::StoryOver});
  _info.Init();
}

void PartnerModule::Dispose() {
  // The timers end before the records are initialised again, so no check or countdown carries
  // over.
  PartnerManager::Instance().Stop();
  _info.Init();
}

Ref<MapItemPartnerHome> PartnerModule::PartnerMapItem() const {
  return GameManager::GetUIDataModule().CurClickBuildingInfo.As<MapItemPartnerHome>();
}

void PartnerModule::StoryOver(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  if (GameManager::GetSceneModule().CurSceneInfo()->IsMainScene()) PartnerManager::Instance().ResumePartner();
}

void PartnerModule::ImportFromJson(const JsonNode* node) {
  // Without a node the present records stay as they are.
  if (!node) return;

  _info.ServerData.clear();
  for (const Ref<JsonNode>& block : node->Children()) {
    const int id = block->GetAttributeInt("id");
    _info.ServerData[id] = {id, block->GetAttributeInt("status"), block->GetAttributeLong("finish_time"),
                            block->GetAttributeInt("phy")};
  }
  // Runs once after the loop, when the blocks have been read; of two blocks with the same id the
  // later one counts.
  _info.UpdateRuntimeData();
}

std::string PartnerModule::ExportToJson() const {
  const PartnerItemVO& vo = *_info.currentVO;
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  // The names must match those in ImportFromJson. The energy is not written, since it follows from
  // the strength in phy.
  json->ExportPrty("id", vo.id);
  json->ExportPrty("status", static_cast<int>(vo.status));
  json->ExportPrty("finish_time", vo.inviteFinishTime);
  json->ExportPrty("phy", vo.consumePhy);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

std::string PartnerModule::GetJsonKey() const {
  return ToText(_info.currentVO->id);
}

}  // namespace Tessel
