/*
 * Compares the application's version with the server's list, then either stops the boot at the
 * new-version panel or registers what the list names. The version state acts on entry: without a
 * newer version it goes on to the data state, otherwise it loads packaged texts and fonts and asks
 * for no further state. The data state works in its first update and then moves on to loading the
 * configuration files.
 */
#include "game/boot/states/BootChecks.h"

#include "engine/scene/Node.h"
#include "game/boot/BootTrace.h"
#include "game/boot/states/LoadFileConfigState.h"
#include "game/framework/core/TesselGame.h"
#include "game/resources/ResConst.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/resources/loading/ResourceExplorer.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/ui/UICollection.h"

namespace Tessel {

void CheckVersionState::OnEnter() {
  TraceBootStep(BIEvent::kCheckGameVersion);
  NewVersionCheck();
}

void CheckVersionState::NewVersionCheck() {
  if (HasNewVersion()) return InitLocalAsset_NewVersion();
  _sm.ChangeState<CheckDataState>();
}

bool CheckVersionState::HasNewVersion() {
  for (const Ref<S2CDetail>& entry : _assetMod.ConfigList()) {
    if (entry->t != S2CDetail::Type::NewestVersion) continue;

    // The first entry whose version differs from the application's decides; equal ones are passed
    // over. The download address is stored only when the application is the older one.
    const int order = _assetMod.CVersion().Compare(VersionInfo::NewVersionData(entry->tag));
    if (order < 0) _assetMod.SetDownApkURL(entry->p);
    if (order != 0) return order < 0;
  }
  return false;
}

// The server's files may be too new for this application, so the panel's texts and fonts come from the package.
void CheckVersionState::InitLocalAsset_NewVersion() {
  for (const std::string key : AssetsModule::needLoadStatic) {
    _assetMod.RegPackagedFile(key, DataType::Bin);
    TesselGame::GetResourceExplorer().ApplyResource(key, {this, &CheckVersionState::OnStaticBack_NewVersion});
  }

  const Handle<Node> holder = Node::Create("newVersion");
  for (const std::string key : AssetsModule::needLoadFonts) {
    _assetMod.RegPackagedFile(key + ".otf", DataType::Bundle);
    GameObjectManager::GetIns().LoadObject(key + ".otf", {this, &CheckVersionState::RegLoadedFont}, key,
                                           ResourceType::AssetType_Font, holder.Get());
  }
}

void CheckVersionState::OnStaticBack_NewVersion(BaseResource& resource) {
  _assetMod.InitStatic(resource.Bytes());
  UICollection::GetIns().OpenUI(UIPanel::NewVersion, /*anim=*/false);
}

void CheckDataState::OnUpdate() {
  // The flag is set before the call, so later updates while this state is still current do
  // nothing.
  if (!std::exchange(_isDone, true)) OnInitRemoteConfig();
}

void CheckDataState::OnInitRemoteConfig() {
  TraceBootStep(BIEvent::kLoadCndconfigStart);
  for (const Ref<S2CDetail>& entry : _assetMod.ConfigList()) {
    if (entry->t == S2CDetail::Type::Config) _assetMod.RegConfigFile(*entry);
    if (!entry->IsMap()) continue;

    entry->p = Replace(entry->p, ResConst::C_Windows, ResConst::C_Android);
    // With v = 12, "city.12.ab" becomes "city.ab". Both changes are made in the list's own entry,
    // before RegMapScene takes it.
    if (entry->t == S2CDetail::Type::VersionedMap) entry->p = Replace(entry->p, "." + ToText(entry->v), "");
    _assetMod.RegMapScene(entry);
  }
  _sm.ChangeState<LoadFileConfigState>();
}

}  // namespace Tessel
