/*
 * Converts the player's progress in the advanced offers to and from JSON. FromJson reads one
 * record and then expands the two id lists from their text, while ToJson writes the same keys with
 * the lists joined again. A key must be spelled alike in both functions, or its value does not
 * survive a save and a load.
 */
#include "game/shop/discountpro/DiscountProSaveData.h"

#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/shop/offers/TimedOffer.h"

namespace Tessel {
namespace {

// Parts that are not numbers are dropped, so "12_x_7" gives 12 and 7, and a text without numbers
// gives an empty list. Order and duplicates are kept.
std::vector<int> GetListFromStr(const std::string& text) {
  std::vector<int> ids;
  for (const std::string& part : Split(text, '_')) {
    if (const std::optional<int> id = TryParseInt(part)) ids.push_back(*id);
  }
  return ids;
}

}  // namespace

// Uses the separator at which GetListFromStr splits, so missions 3 and 8 are saved as "3_8" and
// come back as the same two ids.
std::string DiscountProSaveData::AllCheckedTask() const {
  return JoinIds(checkedTaskList, "_");
}

std::string DiscountProSaveData::AllPackageId() const {
  return JoinIds(packageIdList, "_");
}

// Replaces the list rather than adding to it, so a repeated call with the same text changes
// nothing.
void DiscountProSaveData::InitCheckTaskList(const std::string& text) {
  checkedTaskList = GetListFromStr(text);
}

void DiscountProSaveData::InitPackageList(const std::string& text) {
  packageIdList = GetListFromStr(text);
}

DiscountProSaveData DiscountProSaveData::FromJson(const JsonNode& record) {
  // Designated initialisers must follow the order in which the struct declares its fields, so a
  // new field needs the same place here. The two lists are left out and filled from their text
  // afterwards.
  DiscountProSaveData data{.id = record.GetAttributeInt("id"),
                           .currentId = record.GetAttributeInt("currentId"),
                           .finishTime = record.GetAttributeLong("finishTime"),
                           .lastPayPrice_B = static_cast<float>(record.GetAttributeNumber("lastPayPrice_B")),
                           .lastPayTimes = record.GetAttributeInt("lastPayTimes"),
                           .notPayCount = record.GetAttributeInt("notPayCount"),
                           .payCount = record.GetAttributeInt("payCount"),
                           .packageShowCount = record.GetAttributeInt("packageShowCount"),
                           .openedFlag = record.GetAttributeInt("openedFlag"),
                           .checkCD = record.GetAttributeInt("checkCD"),
                           .checkCDFinishTime = record.GetAttributeLong("checkCDFinishTime"),
                           .checkPointIndex = record.GetAttributeInt("checkPointIndex"),
                           .startTriggerPointIndex = record.GetAttributeInt("startTriggerPointIndex"),
                           .lastTriggerPointIndex = record.GetAttributeInt("lastTriggerPointIndex")};
  data.InitCheckTaskList(record.GetAttributeString("checkedTaskList"));
  data.InitPackageList(record.GetAttributeString("packageIdList"));
  return data;
}

std::string DiscountProSaveData::ToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("id", id);
  json->ExportPrty("currentId", currentId);
  json->ExportPrty("finishTime", finishTime);
  json->ExportPrty("lastPayPrice_B", lastPayPrice_B);
  json->ExportPrty("lastPayTimes", lastPayTimes);
  json->ExportPrty("notPayCount", notPayCount);
  json->ExportPrty("payCount", payCount);
  json->ExportPrty("packageShowCount", packageShowCount);
  json->ExportPrty("openedFlag", openedFlag);
  json->ExportPrty("checkCD", checkCD);
  json->ExportPrty("checkCDFinishTime", checkCDFinishTime);
  // Both lists go out as text, not as JSON arrays, because FromJson reads them with
  // GetAttributeString.
  json->ExportPrty("checkedTaskList", AllCheckedTask());
  json->ExportPrty("packageIdList", AllPackageId());
  json->ExportPrty("checkPointIndex", checkPointIndex);
  json->ExportPrty("startTriggerPointIndex", startTriggerPointIndex);
  json->ExportPrty("lastTriggerPointIndex", lastTriggerPointIndex);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

}  // namespace Tessel
