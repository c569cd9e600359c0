#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MapTypes.h"
#include "game/world/map/BombTargets.h"

namespace Tessel {

class MBaseSpriteInfo;
class MGridBlock;
class MSpriteInfo;
class GNightPointLight;
class Scene;

// The blackboard of map interaction: the subjects of the map's input events and the sprite being edited. It also finds
// the targets of bombs, keeps the objects that lie hidden behind others, and lights the night map.
class MapMoudle : public BaseGameModule {
 public:
  MapMoudle() { _moduleId = GameModule::Map; }
  static MapMoudle& Get();

  void InitData() override { InitMapLights(); }
  void Dispose() override;

  Ref<MSpriteInfo> CurrTouchSprite() const { return _currTouchSprite; }
  void SetTouchInfo(Ref<MSpriteInfo> sprite) { _currTouchSprite = std::move(sprite); }
  // Of the last click; null for empty ground.
  Ref<MSpriteInfo> CurrPressSprite() const { return _currPressSprite; }
  void SetPressInfo(Ref<MSpriteInfo> sprite) { _currPressSprite = std::move(sprite); }
  // Of the last short or long press.
  Ref<MSpriteInfo> CurrLongPressSprite() const { return _currLongPressSprite; }
  void SetLongPressInfo(Ref<MSpriteInfo> sprite) { _currLongPressSprite = std::move(sprite); }
  // Under the finger that sweeps over the fields.
  Ref<MSpriteInfo> ScanInfo() const { return _scanSprite; }
  void SetScanInfo(Ref<MSpriteInfo> sprite) { _scanSprite = std::move(sprite); }
  GridIndex ClickGridIndex() const { return _clickGridIndex; }
  void SetClickGridIndex(GridIndex cell) { _clickGridIndex = cell; }

  Ref<MSpriteInfo> EdittingSprite() const { return _edittingSprite; }
  void SetEdittingSprite(Ref<MSpriteInfo> sprite) { _edittingSprite = std::move(sprite); }
  // Whether the edited sprite's spot is free.
  bool BuildingPlantState() const { return _buildingPlantState; }
  void SetBuildingPlantState(bool isFree) { _buildingPlantState = isFree; }

  // The scene whose map is being loaded or shown.
  Ref<Scene> CurrSceneData() const { return _currScene; }
  void SetCurrSceneData(Ref<Scene> scene) { _currScene = std::move(scene); }
  int CurrSceneId() const;

  // Bombs. A position's x is the column and its y the row.

  // What a bomb with the power `total` would clear there.
  BombTargets GetBombIds(Vec2Int position, int total) const;
  // The resources on one square ring, each with all its durability.
  BombTargets GetBombIdsByDistance(Vec2Int position, int distance) const;

  // Hidden objects, at most one to a fog block.

  void AddHideObjects(const Ref<MSpriteInfo>& sprite);
  void RemoveHideObjects(const Ref<MSpriteInfo>& sprite);
  void OnGridBlockChangeTigger(const MGridBlock& block);
  // A resource that covers the hidden sprite.
  Ref<MSpriteInfo> GetSpriteByHideObject(const Ref<MSpriteInfo>& sprite) const;
  void InitClearObjectsEffects();
  void ClearAllHideObjes();

  // Night lights.

  void InitMapLights();
  void UpdateLightProperty(int row, int col, int radius, bool add);
  void OnMoveingLight(MBaseSpriteInfo& sprite, int oldRow, int oldCol);

  // The edited sprite's variant when its edit began.
  int16_t EditResPropertyIndex = 0;

 private:
  void OnLightReg(GNightPointLight* light);
  void OnLightUnReg(GNightPointLight* light);

  Ref<MSpriteInfo> _currTouchSprite;
  Ref<MSpriteInfo> _currPressSprite;
  Ref<MSpriteInfo> _currLongPressSprite;
  Ref<MSpriteInfo> _scanSprite;
  Ref<MSpriteInfo> _edittingSprite;
  GridIndex _clickGridIndex;
  bool _buildingPlantState = false;
  Ref<Scene> _currScene;
  OrderedMap<int, Ref<MSpriteInfo>> HideByObjectsDic;    // By block key.
  OrderedMap<int, Handle<GNightPointLight>> lightCache;  // By the id of the light's sprite.
};

}  // namespace Tessel
