#pragma once

#include <deque>

#include "game/framework/core/BaseGameModule.h"
#include "game/hud/getway/GetWayBase.h"
#include "game/hud/getway/TrailArrow.h"
#include "game/hud/getway/WayType.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

// One how-to-get request, or one step of it.
struct WayFindData {
  static constexpr int kUsualLightTime = 5000;

  WayType type = WayType::None;
  int dataId = 0;
  int sceneId = 0;  // 0 is the current scene.
  bool findInFog = true;
  bool moveCamera = true;
  int lightTime = kUsualLightTime;  // Milliseconds that a marker stays.
  bool onlyLight = false;           // Lights the target instead of pointing an arrow at it.
  std::string extraName = {};       // Of the thing that is sought.
  // Told whether a step has found its target. A step that has nothing to look for may stay silent.
  GetWayBase::FindResult findResult = {};
};

// Leads the player to where something can be had. A target on this map is pointed out at once; one on another becomes
// a chain of steps through the HUD's map button and the map switcher.
class GetWayMoudule : public BaseGameModule {
 public:
  GetWayMoudule();
  static GetWayMoudule& Get();

  // Drops any earlier search, runs the first step and returns HasFind.
  bool FindWays(WayFindData data);
  bool FindWays(WayType type, int sceneId, int dataId, bool findInFog = true, bool moveCamera = true,
                int lightTime = WayFindData::kUsualLightTime, bool onlyLight = false,
                GetWayBase::FindResult findResult = {}, std::string extraName = {});
  // Runs the next step of a chain.
  void Tigger() { OnFind(); }

  // The way to a place under the fog that the last hint showed.
  TrailArrow& Trail() { return _trail; }

  bool HasFind() const { return _find; }
  void SetHasFind(bool found) { _find = found; }
  // MainUI or SwitchMap while that panel is to point.
  WayType CurrGetType() const { return _currGetType; }
  void SetCurrGetType(WayType type) { _currGetType = type; }
  // The scene that the map switcher points at. A switch to it enters it, and not the sub-map that was left last.
  int CurrGetsceneId() const { return _currGetsceneId; }
  void SetCurrGetsceneId(int sceneId) { _currGetsceneId = sceneId; }

  // The sprite that was pointed out last. Reading its id forgets it.
  void SetFindSprite(int id, MSpriteType type);
  int CurFindSpriteSpriteID();
  MSpriteType CurFindSpriteSpriteType() const { return _currFindSpriteType; }

  // The item whose machine was pointed out last. The produce panel selects its recipe and resets this.
  int NeedProduceID = 0;

 private:
  enum class Source { Drop, BuildingDrop, Production, Exchange };

  void CheckScene(WayFindData data);
  void OnFind();
  void Serve(const WayFindData& step);

  void ByItemId(const WayFindData& request);
  bool BySource(Source source, const WayFindData& request);
  bool ByCropsItemId(const WayFindData& request);
  bool ByCropsItemIdEmpty(const WayFindData& request);
  bool PointAtField(int spriteId, const WayFindData& request);

  std::deque<WayFindData> _findQueue;
  TrailArrow _trail;
  OrderedMap<WayType, Ref<GetWayBase>> _strategies;
  WayType _currGetType = WayType::None;
  int _currGetsceneId = 0;
  bool _find = false;
  int _currFindSpriteID = 0;
  MSpriteType _currFindSpriteType = MSpriteType::None;
};

}  // namespace Tessel
