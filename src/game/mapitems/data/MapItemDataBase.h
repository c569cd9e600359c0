#pragma once

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"
#include "game/mapitems/MapItemState.h"

namespace Tessel {

class JsonExporter;
class JsonNode;

// The saved state of a map item: one member of its scene's "map_item" block. It outlives the item.
class MapItemDataBase : public Object {
 public:
  explicit MapItemDataBase(int id) : _id(id) {}

  // "r12" for a resource, "b12" for a building.
  static std::string SaveKeyOf(MSpriteType type, int uid);

  void Init(int uid, int row, int col);

  // The id of the static row, and that of the sprite.
  int ID() const { return _id; }
  int UID() const { return _uid; }
  MapItemState State() const { return _state; }
  // False when that is its state already.
  bool SetState(MapItemState state);
  int Durability() const { return _durability; }
  void SetDurability(int durability) { _durability = durability; }
  // Refuses, with a logged error, an amount that is not positive or is more than is left.
  void SubDurability(int amount);
  // Added in play, not by the map file.
  bool IsNewAdd() const { return _newAdd == 1; }
  void SetNewAdd() { _newAdd = 1; }

  // The cell in the map file, or the one that the player last put the building on.
  int OrginalRowIndex() const { return _orginalRow; }
  int OrginalColIndex() const { return _orginalCol; }
  void SetOriginPos(int row, int col);

  // The rest mirror the sprite.
  int Row() const { return _row; }
  void SetRow(int row) { _row = row; }
  int Col() const { return _col; }
  void SetCol(int col) { _col = col; }
  const std::string& SaveTag() const { return _saveTag; }
  void SetSaveTag(std::string tag);
  // Mind these two: 0 is visible and 1 is hidden.
  int Visable() const { return _visable; }
  void SetVisable(int hidden) { _visable = hidden; }
  int VisableInStory() const { return _visableInStory; }
  void SetVisableInStory(int hidden) { _visableInStory = hidden; }
  int PropertyIndex() const { return _propertyIndex; }
  void SetPropertyIndex(int index) { _propertyIndex = index; }
  const std::string& BuildState() const { return _buildState; }
  void SetBuildState(std::string state) { _buildState = std::move(state); }
  float RotateAngle() const { return _rotateAngle; }
  void SetRotateAngle(float angle) { _rotateAngle = angle; }

  virtual void ImportFromJson(const JsonNode& node);
  // These write into an open object. A removed item is nothing but its state.
  void DoExporting(JsonExporter& writer, bool forceInvaild) const;
  // As an idle item with that durability, without the members of its kind.
  void DoExportingByDur(JsonExporter& writer, int dur) const;

  // Not saved: whoever creates the record sets it.
  int SceneID = 0;

 protected:
  virtual void OnInit() {}
  virtual void OnTagRefresh() {}
  virtual void DoValidExporting(JsonExporter& writer) const;

  // Older saves hold a look by number, under another key.
  static std::string ReadLook(const JsonNode& node, std::string_view key, std::string_view olderKey);

 private:
  void ExportCommon(JsonExporter& writer, MapItemState state, int durability) const;

  int _id;
  int _uid = 0;
  int _orginalCol = 0;
  int _orginalRow = 0;
  int _durability = 0;
  MapItemState _state = MapItemState::Idle;
  std::string _saveTag;
  int _newAdd = 0;
  int _col = 0;
  int _row = 0;
  int _visableInStory = 0;
  int _propertyIndex = 0;
  int _visable = 0;
  std::string _buildState;
  float _rotateAngle = 0;
};

}  // namespace Tessel
