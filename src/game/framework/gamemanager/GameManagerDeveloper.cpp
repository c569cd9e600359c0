/*
 * Developer shortcuts that fill or empty the player's strength, keep a short log and drop a random
 * box on the map. Strength changes go through a debug item transaction with a signed amount.
 */
#include "game/framework/gamemanager/GameManager.h"

#include "engine/base/Random.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/role/RoleModule.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/transactions/debug/GMTransactionType.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kMaxGmLogLines = 100;

// Ranges without their ends.
constexpr int kFirstBoxId = 10002500;
constexpr int kEndOfBoxIds = 10002506;
constexpr int kFirstBoxCell = 15;
constexpr int kEndOfBoxCells = 30;

void ChangePhy(int change) {
  ItemHelper::GMAddItem(GMTransactionType::AddItem, kPhyId, change);
}

}  // namespace

void GameManager::FullPhy() {
  // At 80 of 100 this adds 20. Strength at or above the maximum is left as it is.
  const int missing = GetRoleModule().MaxPhy() - GetRoleModule().Phy();
  if (missing > 0) ChangePhy(missing);
}

void GameManager::ClearPhy() {
  if (const int phy = GetRoleModule().Phy(); phy > 0) ChangePhy(-phy);
}

void GameManager::AddGMLog(std::string log) {
  std::vector<std::string>& lines = GetUIDataModule().GMLog;
  // The size is tested before the push, so the list can reach 101 lines; the next call empties it
  // and starts again with its own line.
  if (Count(lines) > kMaxGmLogLines) lines.clear();
  lines.push_back(std::move(log));
}

void GameManager::AddBoxToMap() {
  Random& random = Random::Shared();
  // The end is excluded: ids run from 10002500 to 10002505, rows and columns from 15 to 29.
  const int resId = random.Range(kFirstBoxId, kEndOfBoxIds);
  const int row = random.Range(kFirstBoxCell, kEndOfBoxCells);
  const int col = random.Range(kFirstBoxCell, kEndOfBoxCells);

  const Ref<MSpriteInfo> sprite = GameWorld::GetIns().AddSprite(MSpriteType::MapRes, resId, row, col, /*spriteId=*/0,
                                                                /*sort=*/true, /*ptyIndex=*/0);
  if (sprite) GetSceneModule().CurSceneInfo()->AddMapResource(sprite, /*tag=*/"", /*init=*/false, /*saveInit=*/false);
}

}  // namespace Tessel
