/*
 * Overrides every question and report of `IExtendDataHelper`, so none of the interface's default
 * bodies stays in effect once an instance is bound through `MapHelper::bindExtendDataHelper`. It
 * has no fields of its own: the answers come from lookups made during the call.
 */
#pragma once

#include "game/map/model/bridge/IExtendDataHelper.h"

namespace Tessel {

// The game's answers to the map, from its tables and its modules. A module that is missing gives the neutral answer.
class MapExtendDataHelper : public IExtendDataHelper {
 public:
  WalkableSt getWalkableByIdType(int resId, MSpriteType type, int16_t index) override;
  Ref<AnimationLengths> GetObjectAni(int resId, MSpriteType type) override;
  Ref<Sprite> GetSprite(const std::string& name) override;
  std::vector<Ref<Sprite>> GetSprites(const std::string& key) override;
  bool GetStoryIsPlaying() override;
  int GetMapResType(int resId) override;
  bool CheckChestByType(int type) override;
  // Takes the limit from the game's options instead of the constant that the interface returns.
  int GetPathLimitLength() override;
  bool EditingCheckDir(const std::string& state, bool isR) override;
  std::string BStateInt2String(int state) override;
  float GetDir2Angle(int dir) override;

  void OnSetResClick(MSpriteInfo* info) override;
  void PlaceBuilding(int spriteId) override;
  void OnSpriteAddToLayer(MSpriteInfo* info) override;
  void OnSpriteRemoveFormLayer(MGridBlock& block) override;
  void OnMoveObjectGrid(MBaseSpriteInfo& spInfo, int oldRow, int oldCol) override;
  void DispatchPointOutStart(PointType ty, int64_t delay) override;
  // An empty `reason` is not reported.
  void TraceStoryIns(int insType, int state, const std::string& reason) override;
};

}  // namespace Tessel
