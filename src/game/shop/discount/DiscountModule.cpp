/*
 * Keeps the state of the discount offers and turns it into JSON and back. The offers must be in
 * RuntimeItemDict before ImportFromJson() runs, because a record updates an existing offer and is
 * dropped, counters included, when its id is unknown. Export writes one flat record, while import
 * walks the children of a node and applies each as such a record.
 */
#include "game/shop/discount/DiscountModule.h"

#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/shop/discount/DiscountManager.h"

namespace Tessel {
namespace {

const ModuleRegistration<DiscountModule> kRegistration(GameModule::Discount);

}  // namespace

void DiscountModule::InitStaticData() {
  _info = {};
  _info.Init();
}

void DiscountModule::Dispose() {
  DiscountManager::Instance().Dispose();
  for (const auto& [id, offer] : _info.RuntimeItemDict) offer->Reset();
  _info.Reset();
  // An empty offer takes the place of the last one, because the manager and ExportToJson()
  // dereference currentVO directly and need an object there.
  _info.currentVO = MakeRef<DiscountVO>();
  _info.panelShowFlag = false;
}

void DiscountModule::ImportFromJson(const JsonNode* node) {
  if (!node) return;

  for (const Ref<JsonNode>& record : node->Children()) UpdateRuntimeData(*record);
  _info.InitShowInfo();
}

void DiscountModule::UpdateRuntimeData(const JsonNode& record) {
  const Ref<DiscountVO> offer = ValueOr(_info.RuntimeItemDict, record.GetAttributeInt("id"));
  if (!offer) return;

  offer->finishTime = record.GetAttributeLong("finishTime");
  offer->isOver = record.GetAttributeInt("isOver");
  offer->showInMainScene = record.GetAttributeInt("showInMainScene");
  // These three belong to the whole feature and not to one offer, so with several records the last
  // one with a known id decides them.
  _info.ShowTime = record.GetAttributeLong("showTime");
  _info.ShowCount = record.GetAttributeInt("showCount");
  _info.OpenBankCount = record.GetAttributeInt("openBankCount");
}

std::string DiscountModule::ExportToJson() const {
  const DiscountVO& offer = *_info.currentVO;
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("id", offer.id);
  json->ExportPrty("finishTime", offer.finishTime);
  json->ExportPrty("isOver", offer.isOver);
  json->ExportPrty("showInMainScene", offer.showInMainScene);
  json->ExportPrty("showTime", _info.ShowTime);
  json->ExportPrty("showCount", _info.ShowCount);
  json->ExportPrty("openBankCount", _info.OpenBankCount);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

}  // namespace Tessel
