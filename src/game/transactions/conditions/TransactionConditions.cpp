/*
 * Writes conditions as JSON members: the type first, then the numbers in the order that InitData
 * listed them.
 */
#include "game/transactions/conditions/TransactionConditions.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"

namespace Tessel {

void TransactionConditionBase::Export(JsonExporter& buffer) const {
  buffer.ExportPrty(TransactionConditionKey::ConditionType, static_cast<int>(_conditionType));
  _doExport(buffer);
}

void NumbersCondition::_doExport(JsonExporter& buffer) const {
  for (const auto& [key, number] : _numbers) buffer.ExportPrty(key, number);
}

void MapItemCondition::_doExport(JsonExporter& buffer) const {
  // The override replaces the writing of the numbers, so it has to call it before adding the
  // scene.
  NumbersCondition::_doExport(buffer);
  buffer.ExportPrty(Key::SceneID, GameManager::CurSceneID());
}

}  // namespace Tessel
