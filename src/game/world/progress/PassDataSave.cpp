/*
 * Turns a scene's progress into JSON and back, and looks up the records of its map items.
 * ExportToJson and ImportFromJson handle the scene's own values and must agree on the short keys,
 * while ImportMapItemDataFromJson reads unlock points and items from the node it is given. Items
 * are kept in _allMapItemData by save key, but sprites saved as removed go to _delFuncItemDic
 * instead.
 */
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/map/model/MapCommon.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/factories/MapItemDataFactory.h"
#include "game/world/progress/PassData.h"
#include "game/world/progress/SceneItemBriefInfo.h"

namespace Tessel {
namespace {

template <class Matches>
Ref<MapItemDataBase> FindLiveRecord(const PassData::MapItemRecords& records, const Matches& matches) {
  for (const auto& [saveKey, record] : records) {
    // Entries can be null, so that is tested first; matches may then use the record freely.
    if (record && record->State() != MapItemState::Invild && matches(*record)) return record;
  }
  return nullptr;
}

}  // namespace

void PassData::AddMapItemData(const std::string& saveKey, Ref<MapItemDataBase> record) {
  _allMapItemData[saveKey] = std::move(record);
}

Ref<MapItemDataBase> PassData::GetMapItemData(int staticId) const {
  return FindLiveRecord(_allMapItemData, [staticId](const MapItemDataBase& record) { return record.ID() == staticId; });
}

Ref<MapItemDataBase> PassData::FindDataByTagStart(std::string_view start) const {
  return FindLiveRecord(_allMapItemData,
                        [start](const MapItemDataBase& record) { return record.SaveTag().starts_with(start); });
}

std::string PassData::ExportUnlockPointStr() const {
  std::string text;
  for (const auto& [pointId, count] : _unlockPointDic) {
    // Points 5 and 9 with 3 and 1 cells become 5,3;9,1; and counts below 1 are left out.
    if (count >= 1) text += Format("{0},{1};", pointId, count);
  }
  return text;
}

void PassData::ExportToJson(JsonExporter& json) const {
  json.BeginObject();
  json.ExportPrty("i", _id);
  json.ExportPrty("s", static_cast<int>(_state));
  json.ExportPrty("cs", _stateEndStamp);
  json.ExportPrty("et", _enterStamp);
  json.ExportPrty("ms", _mainPlayerStr);
  json.ExportPrty("ci", _changePlayerStoryID);
  json.ExportPrty("llcm", _lastLeaveChildMap);
  json.ExportPrty("sbi", _curSpBoxIndex.ToString());
  if (_briefInfo) json.ExportPrty("b", _briefInfo->Export());
  json.EndObject();
}

// "i" is not read: the member's name has told the id, and a record without it would lose its scene.
void PassData::ImportFromJson(const JsonNode& node) {
  // Assigns the fields directly: SetState would save again, reset the end stamp and repeat the
  // events of a real change.
  _state = static_cast<SceneState>(node.GetAttributeInt("s"));
  _stateEndStamp = node.GetAttributeLong("cs");
  _enterStamp = node.GetAttributeLong("et");
  _mainPlayerStr = node.GetAttributeString("ms");
  _changePlayerStoryID = node.GetAttributeInt("ci");
  _lastLeaveChildMap = node.GetAttributeInt("llcm");
  _curSpBoxIndex.LoadString(node.GetAttributeString("sbi"));

  if (const std::string brief = node.GetAttributeString("b"); !brief.empty()) {
    if (!_briefInfo) InitBriefInfo();
    _briefInfo->Import(brief);
  }
  // Depends on both the state and the end stamp, so it comes after they are read.
  RefreshCloseTask();
}

void PassData::ImportMapItemDataFromJson(const JsonNode& node) {
  for (const Ref<JsonNode>& member : node.Children()) {
    const std::string& name = member->Name();
    if (name == "u") ImportUnlockPoints(member->GetStringValue());
    if (name.starts_with('b') || name.starts_with('r')) ImportMapItem(*member);
  }
}

// Counts are added to those already held, so importing the same text twice doubles them. In 5,3;9
// point 9 has no count and gets 1; a part whose id is not a number is skipped.
void PassData::ImportUnlockPoints(std::string_view text) {
  for (const std::string& part : Split(text, ';')) {
    const std::vector<std::string> fields = Split(part, ',');
    if (const std::optional<int> pointId = TryParseInt(fields[0]))
      AddUnlockPoint(*pointId, ParseInt(ElementOr(fields, 1, "1")));
  }
}

void PassData::ImportMapItem(const JsonNode& member) {
  const std::string& saveKey = member.Name();
  // The key is one letter and the sprite id: r1024 is sprite 1024.
  const int spriteId = ParseInt(saveKey.substr(1));
  if (spriteId <= 0) return;

  // Comes before the early return, so that the ids of removed sprites are passed on too.
  MapCommon::InitCustomStartSerialId(spriteId);
  if (static_cast<MapItemState>(member.GetAttributeInt("s")) == MapItemState::Invild) return AddDelFunItem(spriteId);

  const MSpriteType type = saveKey.starts_with('r') ? MSpriteType::MapRes : MSpriteType::Building;
  const Ref<MapItemDataBase> record = MapItemDataFactory::CreateMapItemData(type, member.GetAttributeInt("i"));
  if (record) {
    record->SceneID = _id;
    record->ImportFromJson(member);
  }
  // Stored even when null, so the save key keeps its entry.
  AddMapItemData(saveKey, record);
}

}  // namespace Tessel
