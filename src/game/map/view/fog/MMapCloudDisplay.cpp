/*
 * Draws the fog over one block of the map as a single textured quad. Binding creates the renderer
 * unless the block is already open, and each view update picks picture, stretch and opacity by fog
 * type or fades the cloud out. `CallBack` tells the waiting side that the change is far enough
 * along. Jitter and pivot offset are only stored during a view update and move the node when
 * `updatePos` runs.
 */
#include "game/map/view/fog/MMapCloudDisplay.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/fog/MCloudInfo.h"
#include "game/map/model/fog/MLayerCloud.h"
#include "game/map/view/meshes/BatchUtils.h"

namespace Tessel {
namespace {

constexpr int kLowestOrder = -32768;
constexpr int kOrdersPerColumn = 16;
constexpr int kLiftInCells = 2;  // From the block's bottom corner to its centre.

constexpr float kHalfFogOpacity = 0.4f;
constexpr int kEdgePictures = 4;
constexpr float kEdgeJitterInCells = 0.25f;

// Full fog mixes three small clouds with three large ones, which also fill fixed rows and columns of a pattern.
constexpr int kPicturesPerSize = 3;
constexpr int kFirstSmallPicture = 3;
constexpr int kFirstLargePicture = 6;
constexpr int kSmallPercent = 51;
constexpr int kPatternSize = 9;
const Vec2 kSmallStretch{1, 1.24f};
const Vec2 kLargeStretch{1.2f, 1.2f};

constexpr float kFadeStartOpacity = 0.9f;
constexpr float kFadeSeconds = 0.6f;
constexpr float kNotifyAfterSeconds = 0.1f;

bool IsOpen(FogGridType type) {
  return type == FogGridType::None || type == FogGridType::Opened;
}

// The pattern repeats every 9 by 9 blocks: 27 blocks in three rows plus 18 in two columns, less 6
// counted twice, make 39 of 81 always large.
bool IsAlwaysLarge(const MCloudInfo& cell) {
  const int row = cell.RowIndex() % kPatternSize;
  const int col = cell.ColIndex() % kPatternSize;
  return row == 2 || row == 6 || row == 8 || col == 3 || col == 7;
}

}  // namespace

void MMapCloudDisplay::bindData(MCloudInfo& cell) {
  _data = &cell;
  // Offsets left from an earlier block would shift the new one, as `BuildDisplay` places the node
  // at once.
  _baseOffset = {};
  _jitter = {};
  BuildDisplay();
}

void MMapCloudDisplay::BuildDisplay() {
  // No renderer is made for an open block, which is how `updateView` knows that it can report
  // immediately.
  if (IsOpen(_data->Fog_type())) return;

  _cloudRender = GetNode().GetOrAddComponent<MeshRenderer>();
  GetNode().SetLocalScale(Vec3(1));
  updatePos();
}

void MMapCloudDisplay::updateView() {
  // There is nothing to draw, but the objects beneath wait for the change to be reported.
  if (!_cloudRender) return OnFadeOver();

  // Only edge clouds are jittered, so a block that changes from edge to another type must lose its
  // old shift.
  _jitter = {};
  switch (_data->Fog_type()) {
    case FogGridType::None:
    case FogGridType::Opened: Fade2Alpha(); break;
    case FogGridType::Half: Show("fog_0", Vec2(1), kHalfFogOpacity); break;
    case FogGridType::Full_Edge: ShowEdge(); break;
    case FogGridType::Full: ShowFull(); break;
  }
}

void MMapCloudDisplay::updatePos() {
  const Ref<MMapInfo> map = MapHelper::CurMapData();
  if (!_data || !map) return;

  const Vec2 center(_data->LocalX(), _data->LocalY() + kLiftInCells * map->BaseCellHeight());
  const Vec2 place = center + _jitter + _baseOffset;
  PlaceAt(place.x, place.y);
}

void MMapCloudDisplay::disposeView() {
  _fade.Kill();
  GetNode().Destroy();
  _data = nullptr;
  _cloudRender = nullptr;
}

void MMapCloudDisplay::SetTransparent(float opacity) {
  _transparent = opacity;
  if (!_cloudRender) return;

  // The value goes into the property block, leaving the shared material unchanged.
  _block.SetFloat("_Transparent", opacity);
  _cloudRender->SetPropertyBlock(_block);
}

int MMapCloudDisplay::getCellRenderOrder(bool onlylayerorder) const {
  return onlylayerorder ? kLowestOrder : GetNum();
}

// Cells with a smaller column are drawn over those with a larger one; within a column, a smaller row over a larger one.
int MMapCloudDisplay::GetNum() const {
  const MLayerCloud& fog = *MLayerCloud::GetIns();
  // With 10 rows and 20 columns, row 3 of column 5 gets -32768 + 10 + 16 * 15 - 3 + 2 = -32519,
  // and the same row of column 6 gets 16 less.
  return kLowestOrder + fog.RowCount() + kOrdersPerColumn * (fog.ColCount() - _data->ColIndex()) - _data->RowIndex() +
         2;
}

void MMapCloudDisplay::ShowEdge() {
  Random& random = Random::Shared();
  const std::string picture = Format("cloud_e{0}", random.Next(kEdgePictures));
  if (const Ref<MMapInfo> map = MapHelper::CurMapData()) {
    // For a cell 100 wide the shift lies between -25 and 25.
    _jitter.x = random.Range(-1.0f, 1.0f) * map->BaseCellWidth() * kEdgeJitterInCells;
    _jitter.y = random.Range(-1.0f, 1.0f) * map->BaseCellHeight() * kEdgeJitterInCells;
  }
  Show(picture, Vec2(1), 1);
}

void MMapCloudDisplay::ShowFull() {
  // The draw alone makes 49 of 100 clouds large; the pattern then adds its fixed blocks.
  const bool isLarge = Random::Shared().Next(100) >= kSmallPercent || IsAlwaysLarge(*_data);
  const int number = (isLarge ? kFirstLargePicture : kFirstSmallPicture) + Random::Shared().Next(kPicturesPerSize);
  Show(Format("cloud_{0}", number), isLarge ? kLargeStretch : kSmallStretch, 1);
}

void MMapCloudDisplay::Show(const std::string& picture, Vec2 stretch, float opacity) {
  const Ref<Sprite> sprite = MapHelper::GetSprite(picture);
  _cloudRender->SetSortingOrder(GetNum());
  // Without a picture the renderer is switched off, so no earlier cloud stays visible.
  _cloudRender->SetEnabled(static_cast<bool>(sprite));
  if (!sprite) return;

  ExtuceWithSprite(*sprite, stretch);
  // A fade still running would overwrite the new opacity at its next step.
  _fade.Kill();
  SetTransparent(opacity);
  OnFadeOver();
}

void MMapCloudDisplay::ExtuceWithSprite(Sprite& sprite, Vec2 stretch) {
  const Ref<Material> material = MapHelper::GetMatsByKey("material/cloudmat_mesh");
  _cloudRender->SetSharedMaterial(BatchUtils::GenerateNeedMat(sprite.GetTexture(), material));
  _cloudRender->SetMesh(BatchUtils::GenerateQuad(&sprite, /*forceCenter=*/false));
  _block.SetVector("_Offset", BatchUtils::GetSpreiteRect(sprite));
  // A picture 200 pixels wide at 100 pixels per unit becomes 2 units wide before stretching.
  GetNode().SetLocalScale(Vec3(stretch * sprite.PixelSize() / sprite.PixelsPerUnit(), 1));

  const Vec2 quadPivot(0.5f, 0);
  // The bounds depend on the mesh and the scale, so they are read only after both are set.
  const Vec2 mapPixels = Vec2(_cloudRender->WorldBounds().Size()) * float{MMapConst::UNIT_PIXELS};
  // The quad hangs from its bottom centre. For a picture with its pivot in the middle and a quad
  // 300 map pixels high, the offset is (0, -150).
  _baseOffset = (quadPivot - sprite.PixelPivot() / sprite.PixelSize()) * mapPixels;

  if (const Ref<MMapInfo> map = MapHelper::CurMapData()) {
    _cloudRender->SetSortingLayer(MapCommon::EngineLayerId2SortLayer(map->MainLayerIndex()));
  }
}

void MMapCloudDisplay::Fade2Alpha() {
  // Full fog drops from 1 to 0.9 at once, while half fog starts from its own 0.4.
  SetTransparent(std::min(_transparent, kFadeStartOpacity));

  const float start = Clock::RealTime();
  const Action notifyWhenDue(this, [this, start] {
    // Reports well before the fade ends, so what waits beneath can appear while the cloud is still
    // thinning out.
    if (Clock::RealTime() - start >= kNotifyAfterSeconds) OnFadeOver();
  });
  _fade.Kill();
  _fade = Tweens::Float(this, _transparent, 0, kFadeSeconds, [this](float opacity) { SetTransparent(opacity); })
              .SetEase(Ease::Linear)
              .OnUpdate(notifyWhenDue)
              .OnComplete({this, &MMapCloudDisplay::OnFadeOver});
}

void MMapCloudDisplay::OnFadeOver() {
  // The callback is taken out before it is called, so the later calls during the same fade do not
  // report again.
  std::exchange(CallBack, nullptr)();
  // Early reports find the cloud still partly opaque; only at zero is the renderer switched off.
  if (_cloudRender && _transparent <= 0) _cloudRender->SetEnabled(false);
}

}  // namespace Tessel
