/*
 * Describes what clearing a resource, wholly or in part, means for the saved map. Bombs and
 * ordinary collecting both fill in a clearing and call AddConditions and AddUnits on it, so they
 * share the same rules. Both methods branch on IsComplete, which compares with the resource's
 * present durability; that must not change between the steps.
 */
#include "game/transactions/gathering/ResourceClearing.h"

#include "game/framework/json/JsonExporter.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/staticdata/rows/MapResourceAdd.h"
#include "game/transactions/Transactions.h"

namespace Tessel {
namespace {

// Exports the item with the given durability instead of its present one, so the record can be made
// while the resource still holds the old value.
std::string RecordWithDurability(MapItemBase& item, int durability) {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  item.ExportToJsonByDur(*json, durability);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

}  // namespace

bool ResourceClearing::IsComplete() const {
  return cleared >= resource->Durability();
}

bool ResourceClearing::HasSuccessor() const {
  const Ref<MapResourceAdd> row = resource->MapResourceAddData();
  return row && row->getNewID() > 0;
}

void ResourceClearing::AddConditions(TransactionBase& transaction) const {
  if (!IsComplete()) {
    if (resource->IsNewAdd()) MapItemHelper::ConditionAddMapItem(&transaction, resource);
    return;
  }

  if (resource->IsNewAdd()) MapItemHelper::ConditionDelMapItem(&transaction, resource);
  // A positive newUID is set only when HasSuccessor held, so the row can be read here without a
  // check.
  if (newUID > 0) MapItemHelper::ConditionAddMapItem(&transaction, newUID, resource->MapResourceAddData()->getNewID());
}

// The dig record is all that a resource of the map file needs; one added in play also has a record of its own.
void ResourceClearing::AddUnits(TransactionBase& transaction) const {
  // With a durability of 30 and 20 cleared, 10 are left, and a resource added in play is recorded
  // with those 10.
  const int left = resource->Durability() - cleared;
  transaction.AddUnit<TransactionUnitDig>(resource->UniqueID(), cleared, left, resource->IsNewAdd());
  if (!IsComplete()) {
    if (resource->IsNewAdd())
      MapItemHelper::TransactionAddMapItemCreator(&transaction, RecordWithDurability(*resource, left));
    return;
  }

  if (resource->IsNewAdd()) MapItemHelper::TransactionAddMapItem(&transaction, resource, /*isDel=*/true);
  if (newUID < 1) return;

  const Ref<MapResourceAdd> row = resource->MapResourceAddData();
  const auto type = static_cast<MSpriteType>(row->getNewType());
  // Links the old resource to its successor, on the live object and not just in the record.
  resource->NextUID = newUID;
  MapItemHelper::TransactionAddSuccessor(&transaction, type,
                                         MapItemHelper::NewSuccessorRecord(*resource, type, row->getNewID(), newUID));
}

}  // namespace Tessel
