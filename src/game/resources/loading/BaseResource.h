#pragma once

#include <atomic>

#include "game/Prelude.h"
#include "game/resources/assets/ISimpleAsset.h"

namespace engine {
class Bundle;
}  // namespace engine

namespace Tessel {

class BaseAsset;
class BaseResource;
class ResourceExplorer;

enum class DataType { Bundle, SrcImg, Bin };

enum class ResourceStorage {
  STOREAGE_NONE,      // Not registered.
  STOREAGE_INTERNAL,  // In the package.
  STOREAGE_PATCH,     // In the download cache.
  STOREAGE_WWW,       // Still to be downloaded.
};

enum class ResState {
  STATE_FREE,
  STATE_LOADED,
  STATE_LOADING,
  STATE_NEEDLOADEDExt,  // The file is in; its objects are still to be extracted.
  STATE_LOADEDExting,
};

using ResourceLoadedNotify = Callback<void(BaseResource&)>;

// One entry of the resource registry: which file it is, where it lies, how far it is loaded, and its content.
// The bulk download's thread may use the state and the storage, and nothing else.
class BaseResource : public Object {
 public:
  BaseResource(ResourceExplorer& explorer, const std::string& key);

  // An empty `deps` keeps the earlier ones.
  void ReSetResource(int version, std::string md5, int fsize, DataType type, bool checkMd5,
                     const std::vector<std::string>& deps, bool useSplitPlatform);
  // Cached if the file is in the download cache, else remote.
  void CheckStorage();
  // For a download that turned out unreadable: without its file, the next registration has it fetched again.
  void DiscardCachedFile() const;

  const std::string& ResourceKey() const { return _resourceKey; }
  const std::vector<std::string>& Dependences() const { return _dependences; }
  const std::string& Md5() const { return _md5; }
  void SetMd5(std::string md5) { _md5 = std::move(md5); }
  int Size() const { return _size; }
  void SetSize(int size) { _size = size; }
  int Version() const { return _version; }
  DataType DtType() const { return _dtType; }
  bool CheckMd5() const { return _checkMd5; }
  bool IsAtlas() const { return _isAtlas; }
  bool IsMat() const { return false; }
  bool IsExted() const { return _isExted; }
  bool IsMainRes() const { return _isMainRes; }
  void SetIsMainRes(bool isMainRes) { _isMainRes = isMainRes; }

  // Relative to the package, or else to both the download address and the cache.
  std::string SourcePath() const;
  void SetSourcePath(std::string path) { _sourcePath = std::move(path); }

  ResourceStorage Storeage() const { return _storage; }
  void SetStoreage(ResourceStorage storage);
  bool IsRemote() const { return _storage == ResourceStorage::STOREAGE_WWW; }
  ResState State() const { return _state; }
  void SetState(ResState state) { _state = state; }

  // Empty before a load, after a release and for a key that was never registered.
  Ref<ISimpleAsset> GetAsset() const;
  // The content of a data file; empty when there is none.
  std::string Text() const;
  std::string Bytes() const;

  // A dependency stays loaded while a main resource uses it.
  void AddMain(BaseResource& res);
  void AddDeps(BaseResource& res);
  void RemoveMain(BaseResource& res);

  // Releases the content for every holder, and the dependencies that have no other user. A failed load can only be
  // tried again after this.
  void Dispose();
  void UnLoad(bool unloadAllLoadedObjects);
  int ReleaseCount() const { return _releaseCount; }

  // For the loaders and the load tasks.
  void AttachWWWContent(Ref<Bundle> assetBundle);
  void AttachWWWContent(std::string bytes);
  void AttachFailContent();
  void LoadExtract();
  void AppendLoadedNotify(ResourceLoadedNotify notifyFunc) { _loadedNotify = std::move(notifyFunc); }

 private:
  std::optional<std::string> CacheFile() const;
  BaseAsset& EnsureAsset();
  Ref<SpriteAtlas> LoadedAtlas() const;
  void OnAssetComplete();

  ResourceExplorer& _explorer;
  const std::string _resourceKey;
  std::string _sourcePath;
  std::vector<std::string> _dependences;
  std::string _md5;
  int _size = 0;
  int _version = 0;
  std::atomic<ResourceStorage> _storage = ResourceStorage::STOREAGE_NONE;
  std::atomic<ResState> _state = ResState::STATE_FREE;
  ResourceLoadedNotify _loadedNotify;
  Ref<BaseAsset> _asset;
  DataType _dtType = DataType::Bundle;
  bool _useSplitPlatform = false;
  bool _isMainRes = false;
  bool _isAtlas;
  bool _checkMd5 = true;
  bool _isExted = false;
  int _releaseCount = 0;
  std::vector<Handle<BaseResource>> _mainRes;
  std::vector<Handle<BaseResource>> _depsRes;
};

}  // namespace Tessel
