/*
 * Keeps the list of waiting gifts, checks new ones against the sheets, and writes the list to JSON
 * and reads it back. Adding and removing broadcast the refresh event on which an open gift panel
 * redraws; loading does not. Gifts are found by their place in the list, so a removal shifts the
 * index of those behind it.
 */
#include "game/inventory/giftbag/GiftBagModule.h"

#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MapTypes.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/transactions/units/TransactionGroup.h"

namespace Tessel {
namespace {

const ModuleRegistration<GiftBagModule> kRegistration(GameModule::GiftBag);

// Empty for a gift that can be given.
std::string MissingRowError(const GiftItemInfo& gift) {
  if (gift.Type() == GiftType::Item && !StaticDataFactory::findItem(gift.ID())) {
    return "礼物盒添加道具，但是表里不存在！ID=" + ToText(gift.ID());
  }
  if (gift.Type() != GiftType::MapRes) return {};

  // For a map object the id holds the sprite type and the count holds the id of the row, so the
  // look-ups below use the count.
  const auto type = static_cast<MSpriteType>(gift.ID());
  if (type == MSpriteType::MapRes && !StaticDataFactory::findMapResource(gift.Cnt())) {
    return "礼物盒添加资源，但是表里不存在！ID=" + ToText(gift.Cnt());
  }
  if (type == MSpriteType::Building && !StaticDataFactory::findMapBuilding(gift.Cnt())) {
    return "礼物盒添加建筑，但是表里不存在！ID=" + ToText(gift.Cnt());
  }
  return {};
}

}  // namespace

GiftBagModule::GiftBagModule() {
  _moduleId = GameModule::GiftBag;
  _active = true;
}

GiftBagModule& GiftBagModule::Get() {
  return *FindModule<GiftBagModule>(GameModule::GiftBag);
}

void GiftBagModule::AddGift(int type, int id, int cnt) {
  const auto gift = MakeRef<GiftItemInfo>(std::vector{type, id, cnt});
  if (!GiftItemInfo::IsKnown(gift->Type())) return;
  if (const std::string error = MissingRowError(*gift); !error.empty()) return Debug::LogError(error);

  // Stored before the broadcast, so that a listener which reads the list at once finds the new
  // gift.
  _itemList.push_back(gift);
  BroadcastData(GameEvents::EVENT_GIFT_BAG_REFRESH);
  BI::Instance().TraceEvent(BIEvent::kReceiveGiftbox,
                            {{"giftbox_source", "activity"}, {"reward_id", Format("{0};{1};{2}", type, id, cnt)}});
}

void GiftBagModule::RemoveGift(int index) {
  // An index out of range changes nothing and sends no event.
  if (!IsIndexOf(_itemList, index)) return;

  _itemList.erase(_itemList.begin() + index);
  BroadcastData(GameEvents::EVENT_GIFT_BAG_REFRESH);
}

std::string GiftBagModule::ExportToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrtyName("gift");
  json->BeginArray();
  for (const Ref<GiftItemInfo>& gift : _itemList) gift->ExportToJson(*json);
  json->EndArray();
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

void GiftBagModule::ImportFromJson(const JsonNode* src) {
  const Ref<JsonNode> block = src ? src->GetAttribute(TransactionBlock::GIFT_BAG_DATA) : nullptr;
  const Ref<JsonNode> gifts = block ? block->GetAttribute("gift") : nullptr;
  // Without the node the current list stays as it is; it is cleared only once there is something
  // to read. An empty array does empty it.
  if (!gifts) return;

  _itemList.clear();
  for (const Ref<JsonNode>& node : gifts->Children()) {
    _itemList.emplace_back(MakeRef<GiftItemInfo>())->ImportFromJson(node.Get());
  }
}

}  // namespace Tessel
