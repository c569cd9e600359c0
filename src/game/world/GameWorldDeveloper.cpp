/*
 * Switches the developer's views of the map: clouds, grid overlays, pins and the cell under the
 * pointer. The cloud and pin switches live in MapCommon, the debug state in GameWorld.
 */
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/overlays/MapGridRuler.h"
#include "game/world/GameWorld.h"

namespace Tessel {

bool GameWorld::CloudActive() const {
  return MapCommon::CloudActive;
}

void GameWorld::SwitchCloud(bool active) {
  // Without a view the switch itself stays as it was, too.
  if (!_mapView) return;

  MapCommon::CloudActive = active;
  _mapView->SetCloudONOff();
}

void GameWorld::OpenDebug() {
  if (_debugActive) return;

  // Set even when there is no map yet, so debugging can be on with no overlay bound.
  _debugActive = true;
  if (!MapData()) return;

  ShowGridOverlays(MapData()->LogicGrid().Get());
  ShowPins(true);
}

void GameWorld::CloseDebug() {
  if (!_debugActive) return;

  _debugActive = false;
  // The pins stay as they are; ClosePinDebug hides them.
  if (_gridRuler) ShowGridOverlays(nullptr);
}

// Without a grid it hides them.
void GameWorld::ShowGridOverlays(MGridInfo* grid) {
  _gridRuler->NavAsst()->bindNavData(grid);
  _gridRuler->PathAsst()->bindNavData(grid);
  _gridRuler->NavAsst()->SetNavVisible(grid != nullptr);
  _gridRuler->CursorAsst()->SetCursorVisible(grid != nullptr);
}

void GameWorld::ShowPins(bool shown) {
  const Ref<MMapInfo> map = MapData();
  if (!map) return;

  // Set before the loop, so that the points update under the new state.
  MapCommon::PinViewShowState = shown;
  for (int i = 0; i < map->FuncPointCount(); ++i) map->getFuncPointAt(i)->UpdateView();
}

void GameWorld::ShowCursorCell() {
  if (!_debugActive || !_gridRuler || !_gridRuler->CursorAsst()->CursorVisible()) return;

  const GridIndex cell = CellUnderPointer();
  MapCommon::setCursorPosition(cell.Row, cell.Col);
  _gridRuler->CursorAsst()->showCursor(cell.Row, cell.Col);
}

}  // namespace Tessel
