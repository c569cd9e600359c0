/*
 * Keeps the saved state of a map item and carries it to and from JSON under short keys. Import
 * takes the current value as the fallback for most fields, so a missing key leaves them as they
 * are. Export writes just the state for a removed item and otherwise goes through the virtual
 * DoValidExporting, where a subclass can add members. ExportCommon and ImportFromJson must agree
 * on the keys, or a field is lost on the next load.
 */
#include "game/mapitems/data/MapItemDataBase.h"

#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/MapTypes.h"
#include "game/mapitems/MapItemState.h"

namespace Tessel {

std::string MapItemDataBase::SaveKeyOf(MSpriteType type, int uid) {
  // The prefix keeps a resource and a building with the same uid from sharing a key.
  return (type == MSpriteType::MapRes ? "r" : "b") + ToText(uid);
}

void MapItemDataBase::Init(int uid, int row, int col) {
  _uid = uid;
  SetOriginPos(row, col);
  // Comes last, so that an override finds the uid and the origin in place.
  OnInit();
}

bool MapItemDataBase::SetState(MapItemState state) {
  // The new state is stored either way; the result just compares it with the old one.
  return std::exchange(_state, state) != state;
}

void MapItemDataBase::SubDurability(int amount) {
  // With 30 left, taking 30 is allowed and leaves 0, while 31 or 0 is refused and changes nothing.
  // Reaching 0 does not alter the state here.
  if (amount <= 0 || amount > _durability) {
    return Debug::LogError(Format("SubDurability invalid dur={0}，curDur={1}", amount, _durability));
  }
  _durability -= amount;
}

void MapItemDataBase::SetOriginPos(int row, int col) {
  _orginalRow = row;
  _orginalCol = col;
}

void MapItemDataBase::SetSaveTag(std::string tag) {
  _saveTag = std::move(tag);
  OnTagRefresh();
}

void MapItemDataBase::ImportFromJson(const JsonNode& node) {
  _id = node.GetAttributeInt("i", _id);
  _uid = node.GetAttributeInt("u", _uid);
  _state = static_cast<MapItemState>(node.GetAttributeInt("s", static_cast<int>(_state)));
  _orginalCol = node.GetAttributeInt("oc", _orginalCol);
  _orginalRow = node.GetAttributeInt("or", _orginalRow);
  _durability = node.GetAttributeInt("d", _durability);
  // Uses the setter so that OnTagRefresh runs on loading too. An override must not rely on the
  // fields read below, which still hold their former values.
  SetSaveTag(node.GetAttributeString("st", _saveTag));
  _newAdd = node.GetAttributeInt("na", _newAdd);
  _col = node.GetAttributeInt("c", _col);
  _row = node.GetAttributeInt("r", _row);
  _visableInStory = node.GetAttributeInt("sv", _visableInStory);
  _propertyIndex = node.GetAttributeInt("im", _propertyIndex);
  _visable = node.GetAttributeInt("nv", _visable);
  _buildState = ReadLook(node, "nbs", "bs");
  // Export leaves out an angle of 0, so a missing key must not fall back to the current angle as
  // the other fields do.
  _rotateAngle = static_cast<float>(node.GetAttributeNumber("ag"));
}

std::string MapItemDataBase::ReadLook(const JsonNode& node, std::string_view key, std::string_view olderKey) {
  const std::string look = node.GetAttributeString(key);
  // An empty look counts as missing, and the number under the older key is turned into a string
  // instead. Export writes the newer key, so a save moves over when it is next written.
  return look.empty() ? MapHelper::BStateInt2String(node.GetAttributeInt(olderKey)) : look;
}

void MapItemDataBase::DoExporting(JsonExporter& writer, bool forceInvaild) const {
  if (forceInvaild || _state == MapItemState::Invild)
    return writer.ExportPrty("s", static_cast<int>(MapItemState::Invild));
  DoValidExporting(writer);
}

void MapItemDataBase::DoExportingByDur(JsonExporter& writer, int dur) const {
  // Only the written values differ; the record keeps its own state and durability.
  ExportCommon(writer, MapItemState::Idle, dur);
}

void MapItemDataBase::DoValidExporting(JsonExporter& writer) const {
  ExportCommon(writer, _state, _durability);
}

void MapItemDataBase::ExportCommon(JsonExporter& writer, MapItemState state, int durability) const {
  writer.ExportPrty("i", _id);
  writer.ExportPrty("u", _uid);
  writer.ExportPrty("s", static_cast<int>(state));
  writer.ExportPrty("oc", _orginalCol);
  writer.ExportPrty("or", _orginalRow);
  writer.ExportPrty("d", durability);
  writer.ExportPrty("st", _saveTag);
  writer.ExportPrty("na", _newAdd);
  writer.ExportPrty("c", _col);
  writer.ExportPrty("r", _row);
  writer.ExportPrty("sv", _visableInStory);
  writer.ExportPrty("im", _propertyIndex);
  writer.ExportPrty("nv", _visable);
  writer.ExportPrty("nbs", _buildState);
  if (_rotateAngle != 0) writer.ExportPrty("ag", _rotateAngle);
}

}  // namespace Tessel
