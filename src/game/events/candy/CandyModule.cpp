/*
 * Keeps the candy jar's title and record, and moves the saved part of that record to and from
 * JSON. Settings come from the game options and are not exported, so a loaded save cannot override
 * them. Static data has to be set up before the import, because setting it up replaces the whole
 * record.
 */
#include "game/events/candy/CandyModule.h"

#include "game/events/candy/CandyManager.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/staticdata/Localization.h"
#include "game/transactions/units/TransactionGroup.h"

namespace Tessel {
namespace {

const ModuleRegistration<CandyModule> kRegistration(GameModule::Candy);

constexpr int kTitleText = 1263;

}  // namespace

void CandyModule::InitStaticData() {
  _info = {Localization::Get(kTitleText), CandyVO::FromOptions()};
}

// The timers end first, so none can run against the record while it is put back to its defaults.
void CandyModule::Dispose() {
  CandyManager::Instance().Stop();
  InitStaticData();
}

void CandyModule::ImportFromJson(const JsonNode* node) {
  // Without a node or a candy block the record stays as it was, which after `InitStaticData` means
  // the defaults.
  const Ref<JsonNode> block = node ? node->GetAttribute(TransactionBlock::CANDY_DATA) : nullptr;
  if (!block) return;

  // Taken as the base type, so only the saved values are within reach here. The time left is not
  // among them.
  CandySaveData& data = _info.RuntimeData;
  data.firstOpenTime = block->GetAttributeLong("firstOpenTime");
  data.firstOpenedFlag = block->GetAttributeInt("firstOpenedFlag");
  data.purchasedCount = block->GetAttributeInt("purchasedCount");
  data.currentState = block->GetAttributeInt("currentState");
  data.currentProgress = block->GetAttributeInt("currentProgress");
  data.fullPopFlag = block->GetAttributeInt("fullPopFlag");
}

std::string CandyModule::ExportToJson() const {
  const CandySaveData& data = _info.RuntimeData;
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("firstOpenTime", data.firstOpenTime);
  json->ExportPrty("firstOpenedFlag", data.firstOpenedFlag);
  json->ExportPrty("purchasedCount", data.purchasedCount);
  json->ExportPrty("currentState", data.currentState);
  json->ExportPrty("currentProgress", data.currentProgress);
  json->ExportPrty("fullPopFlag", data.fullPopFlag);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

}  // namespace Tessel
