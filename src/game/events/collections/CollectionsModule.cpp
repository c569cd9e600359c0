/*
 * Keeps the sets unlocked at the player's level and queues a notice when one becomes complete.
 * Item changes compare each set with its last known state and feed the queue; `NextHint` takes one
 * set from it, hands its recipe to the notice panel through `UIDataModule` and opens the panel.
 * `_isShowHint` holds back further notices until the panel reports that it is done, so they come
 * one after another.
 */
#include "game/events/collections/CollectionsModule.h"

#include <algorithm>

#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/functions/FunctionType.h"
#include "game/mapitems/buildings/MapItemCollectHouse.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/ui/UICollection.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const ModuleRegistration<CollectionsModule> kRegistration(GameModule::Collections);

// Looks at the first collection house of the current scene only. It must exist, be of the expected
// class and lie outside the fog; having no current scene also counts as out of reach.
bool IsHouseInReach() {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  if (!scene) return false;

  const auto houses = scene->FindBuildingByType(MapBuildingType::CollectHouse);
  if (houses.empty() || !houses.front().As<MapItemCollectHouse>()) {
    Debug::Log("没有找到收藏屋！");
    return false;
  }
  if (GameWorld::GetIns().IsFog(houses.front()->OrginalRowIndex(), houses.front()->OrginalColIndex())) {
    Debug::Log("收藏屋在迷雾里！");
    return false;
  }
  return true;
}

}  // namespace

CollectionsModule::CollectionsModule() {
  _moduleId = GameModule::Collections;
  _active = true;
}

void CollectionsModule::InitCollectionsData() {
  _collectionsData.clear();
  const int group = Options::GetIntOption(OptionId::OP_COLLECTION_RECIPE_GROUP);
  for (int i = 0; i < RecipeEx::GetRecipeCntByGroup(group); ++i) {
    const Ref<RecipePlus> set = RecipeEx::GetRecipeByGroupAndIndex(group, i);
    // Sets above the player's level are left out. `OnLevelChange` builds the list again, which is
    // how they get in later.
    if (GameManager::Level() < set->UnlockLv()) continue;

    _collectionsData.push_back(set);
    // Records the present state without a notice. A set that is already complete when the list is
    // built is therefore not announced as news.
    _collectionExchangeStateDic[set->ID()] = set->OK();
  }

  RegisterDataListener(GameEvents::EVENT_UPDATE_LEVEL, {this, &CollectionsModule::OnLevelChange});
  RegisterDataListener(GameEvents::EVENT_UPDATE_ITEM, {this, &CollectionsModule::OnItemChange});
}

void CollectionsModule::Dispose() {
  _collectionsData.clear();
  _waitPopCollectionHint.clear();
  _isShowHint = false;
}

std::vector<Ref<RecipePlus>> CollectionsModule::GetCollectionsData() {
  // `false` sorts before `true`, hence the negation. If set 1 is incomplete and sets 2 and 3 are
  // complete, the order is 2, 3, 1.
  const auto rank = [](const Ref<RecipePlus>& set) { return std::pair(!set->OK(), set->ID()); };
  // Sorts the module's own list; the caller then gets a copy of it, which later rebuilds do not
  // touch.
  std::ranges::sort(_collectionsData, {}, rank);
  return _collectionsData;
}

bool CollectionsModule::HasExchangeItem() const {
  return std::ranges::any_of(_collectionsData, [](const Ref<RecipePlus>& set) { return set->OK(); });
}

void CollectionsModule::OnLevelChange(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  InitCollectionsData();
}

void CollectionsModule::OnItemChange(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  bool hasNews = false;
  for (const Ref<RecipePlus>& set : _collectionsData) {
    // Stores the new state and returns the old one in a single step. Only a change from incomplete
    // to complete passes the next check. Falling back to incomplete is recorded too, so the set
    // can be announced again when it is next completed.
    const bool wasComplete = std::exchange(_collectionExchangeStateDic[set->ID()], set->OK());
    if (wasComplete || !set->OK()) continue;

    _waitPopCollectionHint.push_back(set);
    hasNews = true;
  }
  // Called once after the loop, when all sets completed by this change are in the queue and their
  // states are up to date.
  if (hasNews) NextHint();
}

void CollectionsModule::NextHint() {
  // Every early return here and below leaves the queue untouched, so the notices wait for a later
  // call.
  if (_waitPopCollectionHint.empty() || _isShowHint) return;
  if (!GameManager::GetFunctionOpen(FunctionType::Collect) || !IsHouseInReach()) return;

  _isShowHint = true;
  // The panel reads this when it is shown, so it has to be set before `OpenUI`.
  GameManager::GetUIDataModule().CurShowCollectionsNotice = _waitPopCollectionHint.front()->RecipeData();
  _waitPopCollectionHint.pop_front();
  UICollection::GetIns().OpenUI(UIPanel::CollectionsNotice, /*anim=*/true);
}

// The flag must be cleared first, or `NextHint` would return at once.
void CollectionsModule::TryNextHint() {
  _isShowHint = false;
  NextHint();
}

void CollectionsModule::RemoveHint(const RecipePlus& set) {
  // Compared by id, so the caller's object need not be the queued one. A set that is not waiting
  // changes nothing.
  const auto found = std::ranges::find(_waitPopCollectionHint, set.ID(), [](const auto& each) { return each->ID(); });
  if (found != _waitPopCollectionHint.end()) _waitPopCollectionHint.erase(found);
}

}  // namespace Tessel
