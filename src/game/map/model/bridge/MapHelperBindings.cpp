// What the game binds into the map at start, and the calls that go out through it.

#include "game/map/model/MapHelper.h"
#include "game/map/model/bridge/IExtendDataHelper.h"
#include "game/map/model/bridge/SpriteFactories.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/staticdata/MapObjectEx.h"

namespace Tessel {
namespace {

// Appended to an object's resource path to form the name collected in `NeedcheckRender`: "a/b"
// becomes "a/b.prefab".
constexpr const char* kTemplateExtension = ".prefab";

// These three slots are shared by all the static methods below and stay empty until the game binds
// something. Binding again replaces the earlier object and gives up this reference to it.
Ref<IMapSpriteRenderFactory> renderFactory;
Ref<IMapSpritePluginFactory> pluginFactory;
Ref<IExtendDataHelper> extendDataHelper;

// While no helper is bound, calls land on one shared instance of the interface itself, whose
// bodies return neutral values. The forwarding methods therefore need no null check. The choice is
// made anew on each call, so a helper bound later takes effect at once.
IExtendDataHelper& Game() {
  static IExtendDataHelper fallback;
  return extendDataHelper ? *extendDataHelper : fallback;
}

}  // namespace

void MapHelper::bindSpriteRenderFactory(Ref<IMapSpriteRenderFactory> factory) {
  renderFactory = std::move(factory);
}

void MapHelper::bindSpritePluginFactory(Ref<IMapSpritePluginFactory> factory) {
  pluginFactory = std::move(factory);
}

// Binding null brings the neutral answers of `Game` back.
void MapHelper::bindExtendDataHelper(Ref<IExtendDataHelper> helper) {
  extendDataHelper = std::move(helper);
}

// Null when there is no sprite or no factory is bound, so the caller must cope with a sprite that
// has no plugin.
Ref<MBaseSpritePlugin> MapHelper::createPlugin(MBaseSpriteInfo* spriteinfo) {
  return spriteinfo && pluginFactory ? pluginFactory->createPlugin(*spriteinfo) : nullptr;
}

Ref<BaseSpriteRender> MapHelper::createRender(MBaseSpriteInfo* spriteinfo) {
  if (!spriteinfo || !renderFactory) return nullptr;

  // While `BeginCheck` is set, the templates that sprites ask for are noted by name. Terrain is
  // left out, and an object missing from the tables is skipped; neither case stops the renderer
  // from being created below.
  if (BeginCheck && spriteinfo->SpriteType() != MSpriteType::Terrain) {
    const auto object =
        MapObjectEx::GetMapObjByIdAndType(spriteinfo->ResId(), spriteinfo->SpriteType(), spriteinfo->PropertyIndex());
    if (object) NeedcheckRender.insert(object->res_path + kTemplateExtension);
  }
  return renderFactory->createRender(*spriteinfo);
}

// From here on the methods only forward to `Game`. A new call needs a virtual method with a
// neutral body in `IExtendDataHelper`, so that it also works before binding.
WalkableSt MapHelper::getWalkableByIdType(int resId, MSpriteType type, int16_t index) {
  return Game().getWalkableByIdType(resId, type, index);
}

Ref<AnimationLengths> MapHelper::GetMapObjAnis(int resId, MSpriteType type) {
  return Game().GetObjectAni(resId, type);
}

Ref<Sprite> MapHelper::GetSprite(const std::string& name) {
  return Game().GetSprite(name);
}

std::vector<Ref<Sprite>> MapHelper::GetSprites(const std::string& key) {
  return Game().GetSprites(key);
}

bool MapHelper::GetStoryIsPlaying() {
  return Game().GetStoryIsPlaying();
}

int MapHelper::GetMapResType(int resId) {
  return Game().GetMapResType(resId);
}

bool MapHelper::CheckChestByType(int type) {
  return Game().CheckChestByType(type);
}

int MapHelper::GetPathLimitLength() {
  return Game().GetPathLimitLength();
}

bool MapHelper::EditingCheckDir(const std::string& state, bool isR) {
  return Game().EditingCheckDir(state, isR);
}

std::string MapHelper::BStateInt2String(int state) {
  return Game().BStateInt2String(state);
}

float MapHelper::GetDir2Angle(int dir) {
  return Game().GetDir2Angle(dir);
}

void MapHelper::OnSetResClick(MSpriteInfo* info) {
  Game().OnSetResClick(info);
}

void MapHelper::PlaceBuilding(int spriteId) {
  Game().PlaceBuilding(spriteId);
}

void MapHelper::OnSpriteAddToLayer(MSpriteInfo* info) {
  Game().OnSpriteAddToLayer(info);
}

void MapHelper::OnSpriteRemoveFormLayer(MGridBlock& block) {
  Game().OnSpriteRemoveFormLayer(block);
}

void MapHelper::OnMoveObjectGrid(MBaseSpriteInfo& spInfo, int oldRow, int oldCol) {
  Game().OnMoveObjectGrid(spInfo, oldRow, oldCol);
}

void MapHelper::DispatchPointOutStart(PointType ty, int64_t delay) {
  Game().DispatchPointOutStart(ty, delay);
}

void MapHelper::TraceStoryIns(int insType, int state, const std::string& reason) {
  Game().TraceStoryIns(insType, state, reason);
}

}  // namespace Tessel
