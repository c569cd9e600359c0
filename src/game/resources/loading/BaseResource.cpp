/*
 * Tracks one resource from registration to release. Registration fills in the file's details and
 * looks for it in the cache; a loader then attaches bytes or a bundle to an asset made on demand.
 * Bundles of main resources and atlases wait for LoadExtract before they count as loaded. Links
 * between main resources and dependencies decide when a dependency is released, and Dispose
 * returns the state to free so that the resource can be loaded again.
 */
#include "game/resources/loading/BaseResource.h"

#include "engine/base/Files.h"
#include "engine/render/SpriteAtlas.h"
#include "game/resources/ResConst.h"
#include "game/resources/assets/AssetKinds.h"
#include "game/resources/loading/ResourceExplorer.h"

namespace Tessel {
namespace {

constexpr int kNoVersion = -1;

Ref<BaseAsset> CreateAssetFor(DataType type) {
  switch (type) {
    case DataType::SrcImg: return MakeRef<SpriteAsset>();
    case DataType::Bin: return MakeRef<StringAsset>();
    default: return MakeRef<BundleAsset>();
  }
}

}  // namespace

BaseResource::BaseResource(ResourceExplorer& explorer, const std::string& key)
    : _explorer(explorer), _resourceKey(key), _sourcePath(key), _isAtlas(Path::Extension(key) == ".spriteatlas") {}

void BaseResource::ReSetResource(int version, std::string md5, int fsize, DataType type, bool checkMd5,
                                 const std::vector<std::string>& deps, bool useSplitPlatform) {
  _version = version;
  _md5 = std::move(md5);
  _size = fsize;
  _dtType = type;
  _checkMd5 = checkMd5;
  _useSplitPlatform = useSplitPlatform;
  if (!deps.empty()) _dependences = deps;
  // This comes last because the cache path depends on the version, type and platform flag set
  // above.
  CheckStorage();
}

void BaseResource::CheckStorage() {
  // Remote is set before the path is built: under internal storage SourcePath() would leave out
  // the version and the wrong file would be looked for.
  SetStoreage(ResourceStorage::STOREAGE_WWW);

  const std::optional<std::string> file = CacheFile();
  if (file && Files::Exists(*file)) SetStoreage(ResourceStorage::STOREAGE_PATCH);
}

void BaseResource::DiscardCachedFile() const {
  if (_storage != ResourceStorage::STOREAGE_PATCH) return;

  const std::optional<std::string> file = CacheFile();
  if (file && Files::Exists(*file)) Files::Delete(*file);
}

std::optional<std::string> BaseResource::CacheFile() const {
  return ResConst::CacheFile(_dtType == DataType::Bundle ? ResConst::BundlePath : ResConst::BinPath, SourcePath());
}

std::string BaseResource::SourcePath() const {
  const bool isData = _dtType != DataType::Bundle;
  // Package files, and data files with version -1, use the plain path. Otherwise "a/b" with
  // version 7 becomes "a/b.7", and bundles and split data also get the root directory and platform
  // name in front.
  if (_storage == ResourceStorage::STOREAGE_INTERNAL || (isData && _version == kNoVersion)) return _sourcePath;

  std::string versioned = _sourcePath + "." + ToText(_version);
  if (isData && !_useSplitPlatform) return versioned;
  return ResConst::cdnRootDir + "/" + ResConst::GetPlatformName() + "/" + versioned;
}

void BaseResource::SetStoreage(ResourceStorage storage) {
  // A key that is forced to be read from disk stays under patch storage whatever the caller asks
  // for.
  _storage = ResConst::ForceReadAtPath(_resourceKey) ? ResourceStorage::STOREAGE_PATCH : storage;
}

Ref<ISimpleAsset> BaseResource::GetAsset() const {
  return _asset;
}

std::string BaseResource::Text() const {
  return _asset ? _asset->Text() : std::string();
}

std::string BaseResource::Bytes() const {
  return _asset ? _asset->Bytes() : std::string();
}

void BaseResource::AddMain(BaseResource& res) {
  // Each user is listed once, so one RemoveMain undoes any number of AddMain calls.
  if (!Contains(_mainRes, &res)) _mainRes.emplace_back(&res);
}

void BaseResource::AddDeps(BaseResource& res) {
  if (!Contains(_depsRes, &res)) _depsRes.emplace_back(&res);
}

// Only a user that was there counts, so resources that name each other do not release each other for ever.
void BaseResource::RemoveMain(BaseResource& res) {
  if (RemoveFirst(_mainRes, &res) && _mainRes.empty()) Dispose();
}

void BaseResource::Dispose() {
  if (_state == ResState::STATE_FREE) return;

  for (const Handle<BaseResource>& dependency : _depsRes) dependency->RemoveMain(*this);
  // The test follows the loop because the loop can change the list: when two resources name each
  // other, releasing the dependency removes it from _mainRes here.
  if (!_mainRes.empty()) return;

  // The atlas must be unregistered while the asset still exists, as LoadedAtlas() reads it and
  // UnLoad below clears it.
  if (const Ref<SpriteAtlas> atlas = LoadedAtlas()) _explorer.UnRegAtlasToMap(atlas->Tag());
  _state = ResState::STATE_FREE;
  _isExted = false;
  ++_releaseCount;
  UnLoad(/*unloadAllLoadedObjects=*/true);
}

void BaseResource::UnLoad(bool unloadAllLoadedObjects) {
  if (!_asset) return;

  _asset->UnLoad(unloadAllLoadedObjects);
  // With false the asset object is kept, so GetAsset() still returns it.
  if (unloadAllLoadedObjects) _asset = nullptr;
}

void BaseResource::AttachWWWContent(Ref<Bundle> assetBundle) {
  if (!assetBundle) return;

  EnsureAsset().AttachContent(std::move(assetBundle));
  // A plain dependency counts as loaded once its bundle is attached; a main resource or an atlas
  // still needs LoadExtract.
  _state = _isMainRes || _isAtlas ? ResState::STATE_NEEDLOADEDExt : ResState::STATE_LOADED;
}

void BaseResource::AttachWWWContent(std::string bytes) {
  EnsureAsset().AttachContent(std::move(bytes));
  _asset->LoadComplete();
}

void BaseResource::AttachFailContent() {
  EnsureAsset().LoadComplete();
}

void BaseResource::LoadExtract() {
  // Extraction starts from this one state, so a repeated call does nothing.
  if (_state != ResState::STATE_NEEDLOADEDExt) return;

  _isExted = true;
  if (!_asset.As<BundleAsset>()) {
    _state = ResState::STATE_LOADED;
    return;
  }
  // The asset owns the work, so a release in the middle ends it.
  _state = ResState::STATE_LOADEDExting;
  Spawn(_asset.Get(), _asset->TryExtractAsync(Path::Stem(_resourceKey)));
}

BaseAsset& BaseResource::EnsureAsset() {
  if (_asset) return *_asset;

  _asset = CreateAssetFor(_dtType);
  // The listener tests its handle first, so an event that comes after the resource is gone is
  // ignored.
  _asset->AddEventListener([self = Handle(this)](const XEventArgs& event) {
    if (self && event.name == BaseAsset::EVENT_COMPLETE) self->OnAssetComplete();
  });
  return *_asset;
}

Ref<SpriteAtlas> BaseResource::LoadedAtlas() const {
  return _isAtlas && _asset ? _asset->Atlas() : nullptr;
}

void BaseResource::OnAssetComplete() {
  // The atlas is registered before the callback runs, so the callback can already rely on it. The
  // state turns to loaded only afterwards, so the callback still sees the earlier one.
  if (const Ref<SpriteAtlas> atlas = LoadedAtlas()) _explorer.RegAtlasToMap(atlas->Tag(), atlas);
  _loadedNotify(*this);
  _state = ResState::STATE_LOADED;
}

}  // namespace Tessel
