// The map camera: where it may look, edge scrolling and the curves of its moves.

#include <algorithm>
#include <cmath>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"

namespace Tessel {
namespace {

constexpr float kScrollMargin = 60;  // Screen pixels.

Handle<Camera> sceneCamera;
Vec4 cameraViewData;

}  // namespace

void MapCommon::InitSceneCamera(Camera* cam) {
  sceneCamera = cam;
}

Handle<Camera> MapCommon::GetSceneCamera() {
  return sceneCamera;
}

Handle<Node> MapCommon::GetSceneCameraTran() {
  return sceneCamera ? &sceneCamera->GetNode() : nullptr;
}

// The camera stands in world units while the grid lookup is given pixels, hence the factor.
// Without a map or a camera the result is the zero cell, which looks the same as a camera over
// that cell.
GridIndex MapCommon::GetSceneCameraGrideIndex() {
  const auto map = MapHelper::CurMapData();
  if (!map || !sceneCamera) return GridIndex::Zero;

  const Vec3 position = GetSceneCameraTran()->Position();
  return map->getGridIndex(position.x * MMapConst::UNIT_PIXELS, position.y * MMapConst::UNIT_PIXELS);
}

// Rows extend the view to the left and columns to the right, while both add to its height. For 10
// rows and 20 columns x runs from -10 to 20 half cell widths and y from 0 to 30 half cell heights,
// before the map's limits widen it and the scale is applied. GetViewData returns this result, so
// it has to be run again when the map changes.
void MapCommon::InitCameraOffset(const MMapInfo& info) {
  constexpr float kScale = MMapConst::VIEW_PIXEL_FACTOR;
  const auto rows = static_cast<float>(info.LogicRowCount());
  const auto cols = static_cast<float>(info.LogicColCount());

  cameraViewData = {info.BaseHalfCellWidth() * -rows * kScale - kScale * static_cast<float>(info.LeftLimit()),
                    info.BaseHalfCellWidth() * cols * kScale + kScale * static_cast<float>(info.RightLimit()),
                    -kScale * static_cast<float>(info.BottomLimit()),
                    info.BaseHalfCellHeight() * (rows + cols) * kScale + kScale * static_cast<float>(info.TopLimit())};
}

Vec4 MapCommon::GetViewData() {
  return cameraViewData;
}

// The push is the depth inside the margin, negative towards the left and bottom: x = 20 gives -40,
// and 20 pixels from the right edge gives 40. The output is reset first, so it is zero whenever
// the result is false.
bool MapCommon::MoveCamera(Vec2 currPos, Vec2& dir) {
  const Vec2 toFarEdges = Screen::Size() - currPos;

  dir = {0, 0};
  if (currPos.x < kScrollMargin) dir.x = currPos.x - kScrollMargin;
  if (toFarEdges.x < kScrollMargin) dir.x = kScrollMargin - toFarEdges.x;
  if (toFarEdges.y < kScrollMargin) dir.y = kScrollMargin - toFarEdges.y;
  if (currPos.y < kScrollMargin) dir.y = currPos.y - kScrollMargin;

  // A pointer outside the window would push harder than the margin: x = -30 gives -90, which is
  // cut to -60.
  dir = glm::clamp(dir, -kScrollMargin, kScrollMargin);
  return dir != Vec2(0, 0);
}

// Starts slowly: half the time gives about 0.29. None of the three curves clamps its input, so
// callers keep time between 0 and 1.
float MapCommon::SineIn(float time) {
  return 1 - std::cos(time * kPi / 2);
}

// Starts fast: half the time gives about 0.71.
float MapCommon::SineOut(float time) {
  return std::sin(time * kPi / 2);
}

// Slow at both ends: a quarter of the time gives about 0.15, half gives 0.5.
float MapCommon::SineInOut(float time) {
  return -0.5f * (std::cos(time * kPi) - 1);
}

}  // namespace Tessel
