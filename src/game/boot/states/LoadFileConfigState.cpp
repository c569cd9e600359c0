/*
 * Fetches the configuration files named in the server's list and turns the two bundle lists among
 * them into registrations with the assets module, the map object index and the sprite table. Each
 * answer is read as it arrives; the last one either fails the boot, if a list was unreadable, or
 * moves on to the patches. The patches picked out here are what the patch state loads next, so
 * they must be registered before the change of state.
 */
#include "game/boot/states/LoadFileConfigState.h"

#include "game/boot/BootTrace.h"
#include "game/boot/states/BootLoads.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/resources/ResConst.h"
#include "game/resources/icons/GameSpriteData.h"
#include "game/resources/loading/ResourceExplorer.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/MapObjectEx.h"

namespace Tessel {
namespace {

// A missing member gives an empty list, so the loops over it simply do nothing.
std::vector<Ref<JsonNode>> ElementsOf(const JsonNode& list, std::string_view member) {
  const Ref<JsonNode> array = list.GetAttribute(member);
  return array ? array->Children() : std::vector<Ref<JsonNode>>();
}

void ModifyBundle(BundleDetail& bundle, const std::unordered_map<std::string, std::string>& variants) {
  // A dependency without a variant stays as it is. With the variant "a_v1.ab" for "a.ab", the list
  // "a.ab", "b.ab" becomes "a_v1.ab", "b.ab".
  for (std::string& dependency : bundle.depends) dependency = ValueOr(variants, dependency, dependency);
}

}  // namespace

void LoadFileConfigState::OnEnter() {
  _hasFailed = false;
  _loadCount = 0;
  for (const Ref<S2CDetail>& entry : _assetMod.ConfigList()) {
    if (entry->t != S2CDetail::Type::Config) continue;
    // Only a request for which ApplyResource returns true is awaited.
    if (TesselGame::GetResourceExplorer().ApplyResource(entry->p, {this, &LoadFileConfigState::OnStringBack})) {
      ++_loadCount;
    }
  }
  if (_loadCount == 0) FailBoot("the server lists no configuration files");
}

void LoadFileConfigState::OnStringBack(BaseResource& resource) {
  const std::string text = resource.Bytes();
  resource.Dispose();
  if (text.empty()) Debug::LogError(resource.ResourceKey() + "-->加载结果不太正常");
  if (!ReadFile(resource.ResourceKey(), text)) {
    resource.DiscardCachedFile();
    _hasFailed = true;
  }

  if (--_loadCount > 0) return;
  if (_hasFailed) return FailBoot("a bundle list could not be loaded");

  TraceBootStep(BIEvent::kLoadCndconfigFinish);
  GameManager::GetUIDataModule().UpdateState(LoadingState::Config, 1);
  _sm.ChangeState<LoadPatchState>();
}

bool LoadFileConfigState::ReadFile(const std::string& key, const std::string& text) {
  const bool isObjectList = Contains(key, ResConst::AbConfig);
  // Files whose key has neither marker pass unread, even when empty, so they can't fail the boot.
  if (!isObjectList && !Contains(key, ResConst::GameRes)) return true;
  if (text.empty()) return false;

  try {
    const Ref<JsonNode> list = JsonParser(text).Decode();
    isObjectList ? OnHandlerObjectRes(*list) : OnHandlerGameRes(*list);
    return true;
  } catch (const std::exception& error) {
    Debug::LogError(key, error.what());
    return false;
  }
}

void LoadFileConfigState::OnHandlerObjectRes(const JsonNode& list) {
  std::vector<BundleDetail> bundles;
  std::unordered_map<std::string, std::string> variants;
  for (const Ref<JsonNode>& element : ElementsOf(list, "g")) {
    const BundleDetail& bundle = bundles.emplace_back(BundleDetail::ParseJson(*element));
    // Gathered over the whole list before any bundle is changed, because a bundle may depend on
    // one that comes later. For a path listed twice the first variant counts.
    if (!bundle.varsRes.empty()) variants.try_emplace(bundle.path, bundle.varsRes);
  }

  std::vector<Ref<MapObjectProperty>> properties;
  for (const Ref<JsonNode>& element : ElementsOf(list, "t")) {
    const Ref<MapObjectProperty> property = MapObjectProperty::ParseJson(*element);
    // A boot that is tried again has indexed it already.
    if (!MapObjectEx::GetMapObjById(property->id)) properties.push_back(property);
  }
  MapObjectEx::InitMapObjectProperty(properties);

  for (BundleDetail& bundle : bundles) {
    if (ResConst::UseVar) ModifyBundle(bundle, variants);
    _assetMod.RegMapRes(bundle);
  }
}

void LoadFileConfigState::OnHandlerGameRes(const JsonNode& list) {
  for (const Ref<JsonNode>& element : ElementsOf(list, "g")) {
    const BundleDetail bundle = BundleDetail::ParseJson(*element);
    if (bundle.type == BundleDetail::kGameTextType) {
      _assetMod.RegGameTxt(bundle);
    } else if (!CheckIsPatch(bundle)) {
      _assetMod.RegGameRes(bundle);
    }
  }

  // Cleared first, so that a second boot attempt leaves no old sprites behind. For a key that
  // occurs twice the later element wins.
  MapHelper::AllSprites.clear();
  for (const Ref<JsonNode>& element : ElementsOf(list, "t")) {
    const std::string key = element->GetAttributeString("k");
    if (!key.empty()) MapHelper::AllSprites[key] = GameSpriteData::ParseJson(*element);
  }
}

// True for each bundle of a patch type, fitting or not, so that the caller doesn't register it as
// a game resource.
bool LoadFileConfigState::CheckIsPatch(const BundleDetail& bundle) {
  if (bundle.type != ResConst::PatchsSDK && bundle.type != ResConst::PatchsNoSDK) return false;

  const std::vector<std::string> range = Split(bundle.assetName, '|');
  const VersionInfo& version = _assetMod.CVersion();
  // Both ends belong to the range: "1.2.0|1.4.0" takes 1.2.0 and 1.4.0 but not 1.4.1. A name with
  // fewer than two parts fits no version, and the size test keeps range[1] from being read.
  const bool fitsVersion = range.size() >= 2 && version.Compare(VersionInfo::NewVersionData(range[0])) >= 0 &&
                           version.Compare(VersionInfo::NewVersionData(range[1])) <= 0;
  const bool fitsBuild = (bundle.type == ResConst::PatchsSDK) == LarkSdkManager::GetIns().GetUseSDKState();
  if (fitsVersion && fitsBuild && !bundle.path.empty()) _assetMod.RegPatch(bundle);
  return true;
}

}  // namespace Tessel
