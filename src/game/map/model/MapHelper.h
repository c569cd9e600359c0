#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"

namespace engine {
class Material;
class Shader;
class Sprite;
template <class T>
class Task;
}  // namespace engine

namespace Tessel {

class AnimationLengths;
class BaseSpriteRender;
class GameSpriteData;
class IExtendDataHelper;
class IMapSpritePluginFactory;
class IMapSpriteRenderFactory;
class MBaseSpriteInfo;
class MBaseSpritePlugin;
class MCloudInfo;
class MDecoEffectInfo;
class MFuncPoint;
class MGridBlock;
class MLayerCloud;
class MLayerInfo;
class MMapInfo;
class MMapLayerCloud;
class MMapView;
class MPinView;
class MPointOutInfo;
class MSpriteInfo;
class WalkableSt;

// How the game reaches the map without holding one: the current view, the registries of sprites and shared assets, the
// file reader, the builders of views, and the map's questions to the game.
class MapHelper {
 public:
  using SpritesById = OrderedMap<int, Ref<MSpriteInfo>>;

  static Handle<MMapView> CurMap();
  static void setCurrentMap(MMapView* mview);
  // The document that the current view shows.
  static Ref<MMapInfo> CurMapData();

  // Fills a new document from a map file. False, with a logged error and the document untouched, when the text is not
  // JSON. The second form parses on another thread and then fills the document on the main one.
  static bool loadJsonMapData(MMapInfo& map, std::string_view jsonTxt);
  static Task<bool> loadJsonMapDataAsync(Ref<MMapInfo> map, std::string jsonTxt);

  // The first sprite registered under an id stays; removal goes by id.
  static void AddSprite(MSpriteInfo* info);
  static void RemoteSprite(MSpriteInfo* info);
  static Ref<MSpriteInfo> GetSpriteInfoById(int id);
  // These are the registries themselves: walk a copy while sprites may come or go.
  static const SpritesById& GetAllSprites();
  static const SpritesById& GetSpriteInfoDicByType(MSpriteType type);
  static const std::vector<Ref<MSpriteInfo>>& GetAllHasTagSprites();

  static void ClearAllHasTagSprites();
  static void AddSpriteWithTag(MSpriteInfo* info);
  static void RemoveSpriteWithTag(MSpriteInfo* info);
  static Ref<MSpriteInfo> GetSpriteInfoByTag(std::string_view tag);
  static Ref<MSpriteInfo> GetSpriteInfoByTagStart(std::string_view tag);

  // Moves a sprite and its view to another cell.
  static void SwapSprite(MBaseSpriteInfo* info, int rowIndex, int colIndex);

  static void RegMats(const std::string& key, Ref<Material> mat);
  static Ref<Material> GetMatsByKey(const std::string& key);
  static void RegShaders(const std::string& key, Ref<Shader> sd);
  // Falls back on the engine's shader of that name.
  static Ref<Shader> GetShadersByKey(const std::string& key);
  static void registerCloudPSpriteNames(std::vector<std::string> names);
  // A negative index picks at random; one past the end takes the last.
  static Ref<Sprite> getRandCloudSprite(int index);
  // Where each icon lies, by its lower-case path. The boot fills it.
  static inline std::unordered_map<std::string, Ref<GameSpriteData>> AllSprites;

  static void bindSpriteRenderFactory(Ref<IMapSpriteRenderFactory> factory);
  static void bindSpritePluginFactory(Ref<IMapSpritePluginFactory> factory);
  static void bindExtendDataHelper(Ref<IExtendDataHelper> helper);
  static Ref<MBaseSpritePlugin> createPlugin(MBaseSpriteInfo* spriteinfo);
  static Ref<BaseSpriteRender> createRender(MBaseSpriteInfo* spriteinfo);
  // While `BeginCheck` is on, the templates that new renderers need are collected, so that a load can wait for them.
  static inline bool BeginCheck = false;
  static inline OrderedSet<std::string> NeedcheckRender;

  // Each builder makes a view, binds it and its record to each other, draws it and places it.
  static Handle<MMapView> createMapView(MMapInfo& mapinfo);
  static Handle<MPinView> createFuncPointView(MFuncPoint& ptinfo, MMapInfo& mapinfo);
  static void createLayerView(MLayerInfo& layerinfo, MMapInfo& mapinfo, Node* layerobj = nullptr);
  static void createSpriteView(MSpriteInfo* spriteinfo, MLayerInfo* layerinfo);
  static void createPointView(MPointOutInfo* pointInfo, MMapView* mapview);
  static void createDecoEffectView(MDecoEffectInfo* effectinfo, MMapView* mapview);
  static Handle<MMapLayerCloud> CreateLayerCloud(MLayerCloud& layerinfo, MMapInfo& mapinfo, Node* layerobj = nullptr);
  static void CreateSpriteCloud(MCloudInfo* spriteinfo, MLayerCloud* layerinfo);
  // A sprite with a view and on no layer, ready to be placed. An id below 1 takes a new one.
  static Ref<MSpriteInfo> CreateNewSprite(MSpriteType type, int resId, int rowIndex, int colIndex, int spriteId);
  static std::string SpriteNodeName(const MBaseSpriteInfo& sprite);

  // Passed on to the bound `IExtendDataHelper`.
  static WalkableSt getWalkableByIdType(int resId, MSpriteType type, int16_t index);
  static Ref<AnimationLengths> GetMapObjAnis(int resId, MSpriteType type);
  static Ref<Sprite> GetSprite(const std::string& name);
  static std::vector<Ref<Sprite>> GetSprites(const std::string& key);
  static bool GetStoryIsPlaying();
  static int GetMapResType(int resId);
  static bool CheckChestByType(int type);
  static int GetPathLimitLength();
  static bool EditingCheckDir(const std::string& state, bool isR);
  static std::string BStateInt2String(int state);
  static float GetDir2Angle(int dir);
  static void OnSetResClick(MSpriteInfo* info);
  static void PlaceBuilding(int spriteId);
  static void OnSpriteAddToLayer(MSpriteInfo* info);
  static void OnSpriteRemoveFormLayer(MGridBlock& block);
  static void OnMoveObjectGrid(MBaseSpriteInfo& spInfo, int oldRow, int oldCol);
  static void DispatchPointOutStart(PointType ty, int64_t delay);
  static void TraceStoryIns(int insType, int state, const std::string& reason);

  // States are written by name; the number beside the name is always 0.
  static int BStateString2Int(std::string_view /*name*/) { return 0; }
};

}  // namespace Tessel
