/*
 * Maps a resource's storage and data type to one of six loaders and keeps a queue of idle loaders
 * for each loader type. CreateLoader takes one from the front of its queue, or makes one if the
 * queue is empty, and binds it to the resource. ReclaimLoader clears it and puts it at the back.
 */
#include "game/resources/loaders/LoaderFactory.h"

#include <deque>
#include <map>

#include "game/framework/log/Debug.h"
#include "game/resources/loaders/BundleLoaders.h"
#include "game/resources/loaders/DataLoaders.h"

namespace Tessel {
namespace {

std::deque<Ref<BaseLoader>>& PoolOf(LoaderType type) {
  static std::map<LoaderType, std::deque<Ref<BaseLoader>>> loaderPool;
  return loaderPool[type];
}

// The type argument must equal what Loader::GetLoaderType() returns, since ReclaimLoader files
// loaders under that value; a mismatch would hand out a loader of another class.
template <class Loader>
Ref<BaseLoader> Take(LoaderType type) {
  std::deque<Ref<BaseLoader>>& pool = PoolOf(type);
  if (pool.empty()) return MakeRef<Loader>();

  Ref<BaseLoader> loader = pool.front();
  pool.pop_front();
  return loader;
}

Ref<BaseLoader> TakeLoaderFor(const BaseResource& resource) {
  const bool isBundle = resource.DtType() == DataType::Bundle;
  switch (resource.Storeage()) {
    case ResourceStorage::STOREAGE_INTERNAL:
      return isBundle ? Take<TStreamLoader>(LoaderType::Stream_AB) : Take<TBinRequestLoader>(LoaderType::Stream_Bin);
    case ResourceStorage::STOREAGE_PATCH:
      return isBundle ? Take<TDiskLoader>(LoaderType::Disk_AB) : Take<TBinDiskLoader>(LoaderType::Disk_Bin);
    case ResourceStorage::STOREAGE_WWW:
      return isBundle ? Take<TRemoteLoader>(LoaderType::Remote_AB) : Take<TBinRemoteLoader>(LoaderType::Remote_Bin);
    // STOREAGE_NONE ends here, and CreateLoader logs the missing registration.
    default: return nullptr;
  }
}

}  // namespace

Ref<BaseLoader> LoaderFactory::CreateLoader(const Ref<BaseResource>& resource) {
  Ref<BaseLoader> loader = TakeLoaderFor(*resource);
  if (!loader) {
    Debug::LogError("未注册资源！,请检查发布资源" + resource->ResourceKey());
    return nullptr;
  }
  loader->Init(resource);
  return loader;
}

void LoaderFactory::ReclaimLoader(const Ref<BaseLoader>& loader) {
  // Dispose drops the reference to the resource, so an idle loader does not keep it alive.
  loader->Dispose();
  PoolOf(loader->GetLoaderType()).push_back(loader);
}

}  // namespace Tessel
