#include <gtest/gtest.h>

#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Scene.h"
#include "game/world/GameWorld.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using Islands = support::Scenario;

// One gap in a belt of trees would lift the fog from most of an island before anything is cleared.
TEST_F(Islands, EachOpensWithThePlayerInTheClearAndMostOfItsLandInFog) {
  game.Start(support::Save::AfterTutorial);

  for (const Ref<Tessel::Scene>& scene : StaticDataManager::getSheetDatas<Tessel::Scene>()) {
    SCOPED_TRACE(scene->getPath());
    if (!scene->getIsMain()) {
      GameWorld::GetIns().ChangeMap(scene->getId());
      game.RunFor(1);
      game.WaitForTheMap();
    }
    game.Screenshot("island_" + scene->getPath());

    const Ref<MSpriteInfo> player = MapHelper::GetSpriteInfoByTag("main");
    EXPECT_FALSE(MapCommon::IsFogAtPoint(player->RowIndex(), player->ColIndex()));

    const auto resources = MapHelper::GetSpriteInfoDicByType(MSpriteType::MapRes);
    const auto isInFog = [](const auto& entry) {
      return MapCommon::IsFogAtPoint(entry.second->RowIndex(), entry.second->ColIndex());
    };
    EXPECT_GT(std::ranges::count_if(resources, isInFog), std::ssize(resources) / 2);
  }
}

}  // namespace
}  // namespace Tessel
