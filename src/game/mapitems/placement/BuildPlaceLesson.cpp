#include "game/mapitems/placement/BuildPlacePanelLogic.h"

#include "engine/device/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/placement/FreeSpotSearch.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/NewHandPanelLogic.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/staticdata/rows/NewHand.h"
#include "game/ui/UICollection.h"
#include "game/world/GameWorld.h"
#include "game/world/camera/CameraControl.h"
#include "game/world/input/MapPicking.h"
#include "game/world/map/MapMoudle.h"

namespace Tessel {
namespace {

constexpr int kMoveItText = 1199;
constexpr float kViewSeconds = 0.3f;

// The building is dragged out of the market, and then the player confirms a spot.
struct Lesson {
  const SmallStep& drag;
  const SmallStep& place;
  GridIndex defaultSpot;
};
const Lesson kLessons[] = {{MarketLesson::kDragHome, MarketLesson::kPlaceHome, {159, 77}},
                           {MarketLesson::kDragAnimal, MarketLesson::kPlaceAnimal, {153, 80}},
                           {MarketLesson::kDragFeeder, MarketLesson::kPlaceFeeder, {157, 81}}};
constexpr GridIndex kSpareSpots[] = {{161, 71}, {164, 75}};

const Lesson* FindLesson(bool orDragging = false) {
  for (const Lesson& lesson : kLessons) {
    if (NewHandManager::CheckCurStep(lesson.place)) return &lesson;
    if (orDragging && NewHandManager::CheckCurStep(lesson.drag)) return &lesson;
  }
  return nullptr;
}

GridIndex SpotFor(const Lesson& lesson) {
  const GameWorld& world = GameWorld::GetIns();
  const Ref<NewHand> row = NewHandManager::CurNewHand();
  const auto point =
      row ? world.MapData()->FindFuncPointByTypeAndConfigId(MFuncType::FuncTrigger, row->getFocus()) : nullptr;
  const GridIndex wanted = point ? GridIndex{point->RowIndex(), point->ColIndex()} : lesson.defaultSpot;

  for (const GridIndex spot : {wanted, kSpareSpots[0], kSpareSpots[1]}) {
    if (world.CanPlace(spot.Row, spot.Col)) return spot;
  }
  return FreeSpotSearch([&](int r, int c) { return world.CanPlace(r, c); }).FindPos(1, 1, wanted);
}

}  // namespace

// A hen let out on the free ground just behind the hen house stood under its roof, and the lesson went on without her.
// A building that the player has put on a spot the lesson calls fine is placed there, as the tick says.
bool BuildPlacePanelLogic::IsOutOfSight() const {
  if (_isFetchedIntoSight || !NewHandManager::CheckCurStep(MarketLesson::kPlaceAnimal)) return false;

  return MapPicking::IsHiddenByABuilding(MapMoudle::Get().EdittingSprite());
}

bool BuildPlacePanelLogic::IsUnderTheWords() {
  const auto words = UICollection::GetIns().FindPanel(UIPanel::NewHand).As<NewHandPanelLogic>();
  const std::optional<Vec2> middle = MapPicking::MiddleOnScreen(MapMoudle::Get().EdittingSprite());
  return words && middle && words->WordsCover(*middle);
}

// A hen dropped under the words that ask for the tick could not be seen, and the player was to let out what they
// could not see; so whatever is being placed is fetched out as soon as the words show over it. Not while a finger is
// down: one that still holds it would drag it back under the words, and the fetch is spent.
void BuildPlacePanelLogic::BringOutFromUnderTheWords() {
  const bool isAsking = NewHandManager::CurState() == NewHandState::Playing && IsPlacingLesson();
  if (isAsking && Input::TouchCount() == 0 && !_isFetchedIntoSight && IsUnderTheWords()) MoveToLessonSpot();
}

bool BuildPlacePanelLogic::IsPlacingLesson() {
  return FindLesson() != nullptr;
}

bool BuildPlacePanelLogic::IsLessonPurchase() {
  return FindLesson(/*orDragging=*/true) != nullptr;
}

void BuildPlacePanelLogic::RegisterLessons() {
  for (const Lesson& lesson : kLessons) {
    NewHandManager::RegisterOnShowFunc(lesson.place,
                                       {this, [this, &place = lesson.place] {
                                          const Vec3 pos = UIManager().MapRoot()->ToLocal(_okImg->GetNode().Position());
                                          NewHandManager::RegisterPos(place, pos.x, pos.y);
                                        }});
  }
}

bool BuildPlacePanelLogic::FeederNewHandPrepare4() {
  NewHandManager::HideHandAnim();
  CameraControl::GetIns().SetOperable(true);
  return true;
}

void BuildPlacePanelLogic::RefreshNewHand() {
  if (!FindLesson(/*orDragging=*/true)) return;

  if (MapMoudle::Get().BuildingPlantState()) {
    NewHandManager::RefreshDesc(0);
    NewHandManager::ShowHandAnim();
  } else {
    NewHandManager::RefreshDesc(kMoveItText);
    NewHandManager::HideHandAnim();
  }
}

void BuildPlacePanelLogic::MoveToLessonSpot() {
  _isFetchedIntoSight = true;
  GameWorld& world = GameWorld::GetIns();
  world.EditMoveObjectTo(SpotFor(*FindLesson()));
  world.ViewTarget(*MapMoudle::Get().EdittingSprite()->Display().GetNode(), kViewSeconds);
  RefreshBuildState(/*notRefreshNewHand=*/false);
}

}  // namespace Tessel
