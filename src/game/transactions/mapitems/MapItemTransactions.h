// The transactions that save changes of map items without any gain or cost. The map has been changed already.
#pragma once

#include "game/transactions/TransactionBase.h"
#include "game/transactions/units/BlockUnits.h"

namespace Tessel {

class MapItemBase;

using TransactionSaveMapUnlockPoint =
    BlockTransaction<TransactionCmd::SaveMapUnlockPoint, TransactionUnitSaveMapUnlockPoint>;

// Deletes some items, creates others and writes the records of yet others, in that order.
class MapChangeTransaction : public TransactionBase {
 protected:
  using Items = std::vector<Ref<MapItemBase>>;
  using TransactionBase::TransactionBase;

  void _initCondition() override;
  void _initUnit() override;

  Items _deleted;
  Items _created;
  Items _updated;
};

template <TransactionCmd Command>
struct MapChangeOf : MapChangeTransaction {
  MapChangeOf() : MapChangeTransaction(Command) {}
};

struct TransactionMapItemChangePos : MapChangeOf<TransactionCmd::MapItemChangePos> {
  void Init(const Ref<MapItemBase>& mb) { _updated = {mb}; }
};

struct TransactionMissionCleanItem : MapChangeOf<TransactionCmd::MissionCleanItem> {
  void Init(const Ref<MapItemBase>& mb) { _deleted = {mb}; }
};

// Sprite ids without an item in the loaded scene are skipped.
struct TransactionStorySaveMapItem : MapChangeOf<TransactionCmd::StoryOverSaveMapItem> {
  void Init(const OrderedSet<int>& mapItems);
};

// A story has replaced one building.
struct TransactionOperaChangeObj : MapChangeOf<TransactionCmd::OperaChangeObj> {
  void Init(const Ref<MapItemBase>& oldMapItem, const Ref<MapItemBase>& newMapItem) {
    _deleted = {oldMapItem};
    _created = {newMapItem};
  }
};

// A story's trigger has replaced several.
struct TransactionBaoJiang : MapChangeOf<TransactionCmd::BaoJiang> {
  void Init(Items oldMapItem, Items newMapItem) {
    _deleted = std::move(oldMapItem);
    _created = std::move(newMapItem);
  }
};

}  // namespace Tessel
