/*
 * Carries the boot through six states in a row: hot patches, static tables, the choice of pictures
 * to download, shaders, fonts with materials, and terrain atlases. A loading state sets _loadCount
 * to the number of its requests, each callback takes one off, and the last to arrive changes the
 * state, so a callback that failed to count would halt the boot. The order matters: the icon
 * choice reads the tables loaded just before it. An empty or rejected static table fails the boot,
 * whereas a patch or atlas that brings nothing is passed over.
 */
#include "game/boot/states/BootLoads.h"

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/device/HotPatchRuntime.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "game/boot/BootTrace.h"
#include "game/boot/states/DownloadGamResState.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/resources/ResConst.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/resources/icons/GameSpriteData.h"
#include "game/resources/icons/IconEx.h"
#include "game/resources/loading/ResourceExplorer.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Icon.h"

namespace Tessel {
namespace {

// A patch that throws a std::exception is logged and given up, so the caller still gets to
// ToNextState and the boot goes on without it.
void ApplyPatch(const std::string& key, const std::string& bytes) {
  try {
    const int64_t start = Clock::RealMilliseconds();
    HotPatchRuntime::Instance().Load(bytes);
    Debug::Log("patch " + key + ", using " + ToText(Clock::RealMilliseconds() - start) + " ms");
  } catch (const std::exception& error) {
    Debug::LogError(error.what());
  }
}

// The still tile "res/texture/terrain/grass/g1.png" lies in "res/atlas/terrain_grass". An animated one has its own.
std::string AtlasBaseOf(const MapObjectProperty& terrain) {
  const std::string path = Replace(terrain.res_path, "/texture/", "/atlas/");
  // A comma in spriteName selects the animated case, which keeps the full path:
  // "res/texture/terrain/sea/s1" gives "res/atlas/terrain/sea/s1".
  return Contains(terrain.spriteName, ",") ? path : Replace(Path::Folder(path), "/terrain/", "/terrain_");
}

// "res/atlas/terrain_grass" gives "res/atlas/terrain_grass.spriteatlas", or with UseVar
// "res/atlas/v1/terrain_grass_var.spriteatlas".
std::string AtlasKeyOf(const std::string& base) {
  if (!ResConst::UseVar) return base + ".spriteatlas";
  return Path::Folder(base) + "/v1/" + Path::FileName(base) + "_var.spriteatlas";
}

}  // namespace

void LoadPatchState::OnEnter() {
  const std::vector<BundleDetail>& list = _assetMod.PatchList();
  if (list.empty()) {
    // ToNextState goes on only when the count is below one, so a count left from an earlier entry
    // would hold it back.
    _loadCount = 0;
    return ToNextState(/*needBI=*/false);
  }

  TraceBootStep(BIEvent::kLoadPatchStart);
  LoadPatchs(list);
}

void LoadPatchState::LoadPatchs(const std::vector<BundleDetail>& list) {
  // Set in full before the first request, so that an answer arriving during the loop can't bring
  // the count to zero early.
  _loadCount = Count(list);
  ResourceExplorer& explorer = TesselGame::GetResourceExplorer();
  for (const BundleDetail& patch : list) {
    explorer.RegisterResourceIdx(patch.path, patch.md5, patch.fileSize, patch.version, DataType::Bin,
                                 /*checkMd5=*/true, {}, /*useSplitPlatform=*/true);
    explorer.ApplyResource(patch.path, {this, &LoadPatchState::OnPatchBack});
  }
}

void LoadPatchState::OnPatchBack(BaseResource& resource) {
  --_loadCount;
  // As an error, so that a problem report shows which patches were in play.
  Debug::LogError(resource.ResourceKey() + ">>>bytes");
  const std::string bytes = resource.Bytes();
  resource.Dispose();
  // An empty patch is skipped but has been counted above, so it can't keep the boot waiting.
  if (!bytes.empty()) ApplyPatch(resource.ResourceKey(), bytes);
  ToNextState(/*needBI=*/true);
}

void LoadPatchState::ToNextState(bool needBI) {
  if (_loadCount >= 1) return;

  if (needBI) TraceBootStep(BIEvent::kLoadPatchFinish);
  _sm.ChangeState<LoadStaticState>();
}

void LoadStaticState::OnEnter() {
  TraceBootStep(BIEvent::kLoadExcelStart);
  LoadStatic(AssetsModule::needLoadStatic);
}

void LoadStaticState::LoadStatic(std::span<const char* const> list) {
  _hasFailed = false;
  _loadCount = Count(list);
  for (const char* key : list) {
    TesselGame::GetResourceExplorer().ApplyResource(key, {this, &LoadStaticState::OnStringBack});
  }
}

void LoadStaticState::OnStringBack(BaseResource& resource) {
  const std::string bytes = resource.Bytes();
  resource.Dispose();
  try {
    if (bytes.empty() || !_assetMod.InitStatic(bytes)) {
      // The failure is only noted here. The boot fails once every file has answered, so no
      // callback is left outstanding when the player tries again.
      resource.DiscardCachedFile();
      _hasFailed = true;
    }
  } catch (const std::exception& error) {
    Debug::LogError(std::string("静态数据【excel】加载出错：") + error.what());
  }
  if (--_loadCount > 0) return;
  if (_hasFailed) return FailBoot("静态数据【excel】加载出错：" + resource.ResourceKey());

  TraceBootStep(BIEvent::kLoadExcelFinish);
  _sm.ChangeState<CheckIconsDownLoadState>();
}

void CheckIconsDownLoadState::OnEnter() {
  const int mainScene = Options::GetIntOption(OptionId::OP_MAIN_SCENE_ID);
  std::unordered_set<std::string> mainSet;
  std::unordered_set<std::string> otherSet;
  for (const Ref<Icon>& icon : StaticDataManager::getSheetDatas<Icon>()) {
    const Ref<GameSpriteData> sprite = GameSpriteData::Find(icon->getPath());
    if (!sprite) {
      Debug::LogError("没有贴图信息+" + icon->getPath());
      continue;
    }
    // Scene id 0 stands for the main scene.
    const int scene = icon->getSceneId() != 0 ? icon->getSceneId() : mainScene;
    (scene == mainScene ? mainSet : otherSet).insert(sprite->fullPath);
    IconEx::AddSceneIcons(scene, sprite->fullPath);
  }

  // A picture used by both the main scene and another stays: with main {a, b} and other {b, c}
  // only c is erased. This must come before the loop below, which queues whatever is left.
  for (const std::string& key : otherSet) {
    if (!mainSet.contains(key)) _assetMod.GameResDic().erase(key);
  }
  for (const auto& [key, resource] : _assetMod.GameResDic()) _assetMod.AddTexAtlasDownRes(resource);
  ToNextState();
}

// Nothing here is loaded, so there is nothing to wait for.
void CheckIconsDownLoadState::ToNextState() {
  TraceBootStep(BIEvent::kCheckGameresDownload);
  _sm.ChangeState<LoadShaderState>();
}

void LoadShaderState::OnEnter() {
  const char* const keys[] = {ResConst::ShaderConfig, ResConst::Shader_Game_Config};
  TraceBootStep(BIEvent::kLoadGraphicStart);
  _loadCount = Count(keys);
  for (const char* key : keys) {
    GameObjectManager::GetIns().LoadObject(key, {this, &LoadShaderState::OnLoadOverFunc_Shader}, {},
                                           ResourceType::AssetType_Shader, &_assetMod.TerraniGo());
  }
}

void LoadShaderState::OnLoadOverFunc_Shader(const CallBackParms& loaded) {
  // One bundle can bring several shaders, and objects that aren't shaders are skipped. The count
  // goes down once per bundle, not per shader.
  for (const Ref<Object>& object : loaded.loadObjects) {
    if (const Ref<Shader> shader = object.As<Shader>()) MapHelper::RegShaders(shader->Name(), shader);
  }
  OnLoadAllShader();
}

void LoadShaderState::OnLoadAllShader() {
  if (--_loadCount > 0) return;

  TraceBootStep(BIEvent::kLoadGraphicFinish);
  _sm.ChangeState<LoadFontMatState>();
}

void LoadFontMatState::OnEnter() {
  TraceBootStep(BIEvent::kLoadFontStart);
  // Fonts and materials share one count, so the state changes only after both lists are done.
  _loadCount = Count(AssetsModule::needLoadFonts) + Count(AssetsModule::needLoadMats);

  GameObjectManager& objects = GameObjectManager::GetIns();
  // The key is made a std::string because the callbacks take it back with
  // std::any_cast<std::string>, which throws on a const char*.
  for (const std::string key : AssetsModule::needLoadFonts) {
    objects.LoadObject(key + ".otf", {this, &LoadFontMatState::OnLoadOverFunc_Font}, key, ResourceType::AssetType_Font,
                       &_assetMod.TerraniGo());
  }
  for (const std::string key : AssetsModule::needLoadMats) {
    objects.LoadObject(key + ".mat", {this, &LoadFontMatState::OnLoadOverFunc_Mat}, key, ResourceType::AssetType_Mat,
                       &_assetMod.TerraniGo());
  }
}

void LoadFontMatState::OnLoadOverFunc_Font(const CallBackParms& loaded) {
  RegLoadedFont(loaded);
  OnLoadAll();
}

void LoadFontMatState::OnLoadOverFunc_Mat(const CallBackParms& loaded) {
  MapHelper::RegMats(std::any_cast<std::string>(loaded.parm), loaded.loadObject.As<Material>());
  OnLoadAll();
}

void LoadFontMatState::OnLoadAll() {
  if (--_loadCount > 0) return;

  TraceBootStep(BIEvent::kLoadFontFinish);
  _sm.ChangeState<LoadTerrainState>();
}

void LoadTerrainState::OnEnter() {
  TraceBootStep(BIEvent::kLoadGameresStart);
  LoadTerrain();
}

void LoadTerrainState::LoadTerrain() {
  OrderedSet<std::string> bases;
  for (const Ref<MapObjectProperty>& terrain : MapObjectEx::GetAllTerrainPropertys()) {
    // From here on res_path holds the atlas base and no longer the picture's own path. Still tiles
    // from one folder fall together in the set: g1.png and g2.png in grass need one load of
    // terrain_grass.
    terrain->res_path = AtlasBaseOf(*terrain);
    bases.insert(terrain->res_path);
  }

  _loadCount = Count(bases);
  // With no request there would be no callback to finish the state.
  if (bases.empty()) return Finish();

  for (const std::string& base : bases) {
    GameObjectManager::GetIns().LoadObject(AtlasKeyOf(base), {this, &LoadTerrainState::OnLoadOverFunc}, base,
                                           ResourceType::AssetType_Atlas, &_assetMod.TerraniGo());
  }
}

void LoadTerrainState::OnLoadOverFunc(const CallBackParms& loaded) {
  // A load that brings no atlas registers no sprites but still counts, so missing terrain art
  // doesn't stop the boot.
  if (const Ref<SpriteAtlas> atlas = loaded.loadObject.As<SpriteAtlas>()) {
    for (const Ref<Sprite>& sprite : atlas->Sprites()) _assetMod.RegSprite(sprite->Name(), sprite);
  }
  if (--_loadCount == 0) Finish();
}

void LoadTerrainState::Finish() {
  MapHelper::registerCloudPSpriteNames({"cloud_3", "cloud_4", "cloud_5", "cloud_6", "cloud_7", "cloud_8", "cloud_e0",
                                        "cloud_e1", "cloud_e2", "cloud_e3"});
  TraceBootStep(BIEvent::kLoadGameresFinish);
  GameManager::GetUIDataModule().UpdateState(LoadingState::NeedRes, 1);
  _sm.ChangeState<DownloadGamResState>();
}

}  // namespace Tessel
