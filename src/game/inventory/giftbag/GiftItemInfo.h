#pragma once

#include <string>
#include <vector>

#include "game/inventory/items/SuperItem.h"

namespace Tessel {

enum class GiftType { Item = 1, Money = 2, MapRes = 3 };

// One entry of the gift box. Its type, id and count mean what they do in a reward of the same kind.
class GiftItemInfo : public Object {
 public:
  GiftItemInfo() = default;
  // Type, id and count.
  explicit GiftItemInfo(const std::vector<int>& data);

  void Clear() { *this = {}; }
  void AddCnt(int n) { _content.AddCnt(n); }

  GiftType Type() const { return static_cast<GiftType>(_content.RewardType()); }
  int ID() const { return _content.ID(); }
  int Cnt() const { return _content.Cnt(); }
  bool Valid() const { return _content.Valid(); }

  std::string Icon() const;
  std::string Name() const;
  void SetFlyStartPos(Vec3 position) const;

  void ExportToJson(JsonExporter& w) const { _content.ExportToJson(w); }
  void ImportFromJson(const JsonNode* n) { _content.ImportFromJson(n); }

  static bool IsKnown(GiftType type) { return type >= GiftType::Item && type <= GiftType::MapRes; }

 private:
  SuperItem _content{MissionRewardType::Item, 0, 0};
};

}  // namespace Tessel
