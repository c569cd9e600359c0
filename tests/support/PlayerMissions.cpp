// How the player works through the mission panel.
#include <algorithm>
#include <optional>

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/hud/getway/ShowWayGetWay.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/mapitems/repair/MapItemRepaireBuilding.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionEx.h"
#include "game/missions/MissionModule.h"
#include "tests/support/Player.h"

namespace support {
namespace {

using namespace Tessel;

constexpr GridIndex kPasture{27, 58};
constexpr int kHomeIsland = 1;

// A complete one, or else the oldest.
Ref<BaseMissionInfo> NextMission() {
  std::vector<Ref<BaseMissionInfo>> open;
  for (const auto& [id, row] : MissionEx::MainMissionDic()) {
    const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FindMissionByID(id);
    if (mission && mission->IsOpen()) open.push_back(mission);
  }
  if (open.empty()) return nullptr;

  return std::ranges::min(open, {}, [](const auto& mission) {
    return std::pair(mission->State() != MissionState::Complete, mission->UniqueID());
  });
}

// The first cell under the fog of the way that the condition's hint shows through it, as the hint draws it; none
// when it shows none.
std::optional<GridIndex> FirstMarkOfTheWay(const MissionActionBase& condition) {
  if (condition.WayInFog() == -1) return std::nullopt;

  auto points = MapHelper::CurMapData()->FindFuncPointByTypeAndPathId(MFuncType::FindPath, condition.WayInFog());
  std::ranges::stable_sort(points, {}, [](const Ref<MFuncPoint>& point) { return point->PathIndex; });
  std::vector<GridIndex> corners;
  for (const Ref<MFuncPoint>& point : points) corners.push_back({point->RowIndex(), point->ColIndex()});
  for (const GridIndex cell : ShowWayGetWay::GetAllPoints(corners)) {
    if (MapCommon::IsFogAtPoint(cell.Row, cell.Col)) return cell;
  }
  return std::nullopt;
}

}  // namespace

void Player::AdvanceMissions() {
  Settle();
  const Ref<BaseMissionInfo> mission = NextMission();
  if (!mission) _game.Fail("no mission leads on");
  if (mission->State() == MissionState::Complete) return Claim(*mission);

  for (int i = 0; i < mission->ConditionCnt(); ++i) {
    const Ref<MissionActionBase> condition = mission->GetCondationByIndex(i);
    if (condition->IsComplete()) continue;

    if (condition->ActionType() != MissionActionType::UnlockMap) TravelTo(condition->SceneId());
    AskTheWay(*mission, i);
    return Meet(*condition);
  }
  _game.Fail(Format("mission {0} has every condition met and stays open", mission->MissionID()));
}

// Opens the panel, and gives the path of the row.
std::string Player::RowOf(const BaseMissionInfo& mission) {
  Touch("MissionBtn");
  _game.WaitFor(UIPanel::Mission);
  Pass(1);
  for (int i = 0; _game.IsShown(Format("MissionItem[{0}]", i)); ++i) {
    if (_game.TextOf(Format("MissionItem[{0}]/MissionNameLbl", i)) == mission.Name())
      return Format("MissionItem[{0}]", i);
  }
  _game.Fail(Format("the panel does not list mission {0}", mission.MissionID()));
}

// The islands of live events have no mission panel, so a reward from there is claimed at home.
void Player::Claim(const BaseMissionInfo& mission) {
  if (!_game.IsShown("MissionBtn")) TravelTo(kHomeIsland);
  Touch(RowOf(mission) + "/ClaimBtn");
  WaitUntil([&] { return mission.State() == MissionState::Claimed; }, "the claim");
}

void Player::AskTheWay(const BaseMissionInfo& mission, int condition) {
  const std::string row = RowOf(mission);
  if (!_game.IsShown(row + "/MissionConditionItem")) {
    Touch(row + "/FoldBtn");
    Pass(1);
    Photograph(Format("mission_{0}", mission.MissionID()));
  }
  Touch(Format("{0}/MissionConditionItem[{1}]/QueBtn", row, condition));
  Pass(1);
  if (_game.IsOpen(UIPanel::Mission))
    _game.Fail(Format("the hint of condition {0} leads nowhere", mission.GetCondationByIndex(condition)->ID()));
}

void Player::BuyPointedCard() {
  _game.WaitFor(UIPanel::Market);
  _game.RunFor(0.5);
  for (int i = 0; _game.IsShown(Format("MarketItem[{0}]", i)); ++i) {
    if (_game.IsShown(Format("MarketItem[{0}]/Arrow", i)))
      return PlaceNear(_game.Widget(Format("MarketItem[{0}]/DragPart", i)), kPasture);
  }
  _game.Fail("the market points at no card");
}

void Player::Meet(const MissionActionBase& condition) {
  // Where the hint shows a way through the fog, it is walked to its first mark, and the hint asked again.
  if (const std::optional<GridIndex> mark = FirstMarkOfTheWay(condition)) return ClearWayTo(*mark);

  const int missing = condition.Cnt() - condition.CurCnt();
  switch (condition.ActionType()) {
    case MissionActionType::Clear:
    case MissionActionType::OpenChest: return Clear(ReachPointedObject());
    case MissionActionType::Plant:
    case MissionActionType::Harvest: return Grow(condition.DataID(), missing * kYieldOfAField);
    case MissionActionType::Collect:
    case MissionActionType::Consume:
    case MissionActionType::Make: return WorkAt(ReachPointedObject(), condition.DataID(), missing);
    case MissionActionType::Repair: return Repair(ReachPointedObject().As<MapItemRepaireBuilding>());
    case MissionActionType::TradeOrder: return DeliverAnOrder();
    case MissionActionType::UnlockMap: return TravelTo(condition.DataID());
    case MissionActionType::OwnBuilding: return BuyPointedCard();
    case MissionActionType::Find: {
      // Where the map tags what blocks the way, the hint lights the nearest of it; elsewhere it marks only the place,
      // and the thing that an earlier hint lit may still be named.
      if (GetWayMoudule::Get().CurFindSpriteSpriteType() == MSpriteType::MapRes) {
        if (const GameDriver::MapItem blocker = ReachPointedObjectIfHere()) return Clear(blocker);
      }
      const Ref<MFuncPoint> point = MapHelper::CurMapData()->FindFuncPointListByConfigId(condition.DataID()).at(0);
      return ClearWayTo({point->RowIndex(), point->ColIndex()});
    }
    default: _game.Fail(Format("the player cannot meet condition {0}", condition.ID()));
  }
}

}  // namespace support
