#pragma once

#include "game/Prelude.h"

namespace Tessel {

class JsonExporter;
class JsonNode;

enum class PassportStatus { WaitOpen = 1, WaitPurchase, Purchased, Finished };
// Also the order in which the panel lists the awards.
enum class PassportAwardStatus { CanDraw = 1, WaitPurchase, WaitDraw, Drawed };
// The unlockType column of PassportOpen. Only passes that unlock by level ever become active.
enum class PassportOpenType { Level = 1, Story, Mission, NewHand, Item };
// The first entry of a Passport row's condition.
enum class PassportAwardType { None = 1, Pass };

// One award of a pass.
struct AwardItemInfo : Object {
  void ExportToJson(JsonExporter& json) const;
  void ImportFromJson(const JsonNode& node);

  // Its Passport row.
  int dataId = 0;
  PassportAwardStatus status = PassportAwardStatus::WaitPurchase;
};

// The progress in one season pass.
class PassportInfo : public Object {
 public:
  PassportInfo() = default;
  PassportInfo(int dataId, int64_t endStamp) : _dataId(dataId), _endStamp(endStamp) {}

  // Its PassportOpen row.
  int DataId() const { return _dataId; }
  PassportStatus Status() const { return _status; }
  void SetStatus(PassportStatus status) { _status = status; }
  // Bought before this Unix second, every award also pays its extra reward.
  int64_t EndStamp() const { return _endStamp; }
  bool HaveExtraAward() const { return _haveExtraAward; }
  void SetHaveExtraAward(bool haveExtra) { _haveExtraAward = haveExtra; }

  void InitAward();
  // For a bought pass: unlocks the awards whose condition holds, or finishes the pass when all have been drawn.
  void RefreshAwardStatus();
  const std::vector<Ref<AwardItemInfo>>& Awards() const { return _awardInfos; }
  int AwardItemCnt() const { return Count(_awardInfos); }
  Ref<AwardItemInfo> GetAwardItemInfoByIndex(int index) const { return ElementOr(_awardInfos, index); }
  Ref<AwardItemInfo> GetAwardItemInfoByID(int id) const;

  void Save(bool fly = true) const;
  std::string ExportToJson() const;
  void ImportFromJson(const JsonNode& node);

  // Its unlock has yet to be announced; until then the HUD keeps its place empty.
  bool IsShowUnlockAnim = false;

 private:
  int _dataId = 0;
  PassportStatus _status = PassportStatus::WaitPurchase;
  int64_t _endStamp = 0;
  bool _haveExtraAward = true;
  std::vector<Ref<AwardItemInfo>> _awardInfos;
};

}  // namespace Tessel
