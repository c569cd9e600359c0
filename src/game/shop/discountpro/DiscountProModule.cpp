/*
 * Resets the advanced offers' state, loads saved records into it, and clears the runtime part when
 * the module is disposed of.
 */
#include "game/shop/discountpro/DiscountProModule.h"

#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/json/JsonNode.h"
#include "game/shop/discountpro/DiscountProManager.h"

namespace Tessel {
namespace {

const ModuleRegistration<DiscountProModule> kRegistration(GameModule::DiscountPro);

}  // namespace

void DiscountProModule::InitStaticData() {
  // Starting from an empty info keeps anything of an earlier load out of the new one.
  _info = {};
  _info.Init();
}

void DiscountProModule::Dispose() {
  DiscountProManager::Instance().Dispose();
  _info.ClearRuntimeData();
}

void DiscountProModule::ImportFromJson(const JsonNode* node) {
  if (!node) return;

  for (const Ref<JsonNode>& record : node->Children()) _info.UpdateRuntimeData(DiscountProSaveData::FromJson(*record));
}

}  // namespace Tessel
