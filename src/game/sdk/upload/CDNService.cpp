#include "game/sdk/upload/CDNService.h"

#include "engine/base/Files.h"
#include "game/sdk/upload/ObjectStores.h"

namespace Tessel::CDN {

ICDNSupport& CDNService::GetInstance() {
  if (!_support && cdnType == "cos") _support = MakeRef<CosSupport>();
  if (!_support) _support = MakeRef<S3Support>();
  return *_support;
}

void CDNService::ChangeSupport(const std::string& cdnT) {
  if (std::exchange(cdnType, cdnT) != cdnT) _support = nullptr;
}

Ref<CDNTask> CDNService::ApplyTask(const std::string& key, std::string sourcedata) {
  Ref<CDNTask> task = MakeRef<CDNTask>();
  task->Key = key;
  task->SourceData = std::move(sourcedata);
  return task;
}

Ref<CDNTask> CDNService::ApplyFileTask(const std::string& key, const std::string& sourcepath) {
  std::optional<std::string> bytes = Files::Read(sourcepath);
  return bytes ? ApplyTask(key, std::move(*bytes)) : nullptr;
}

bool CDNService::PutObject(const std::string& key, std::string sourcedata) {
  return GetInstance().PutObject(*ApplyTask(key, std::move(sourcedata)));
}

bool CDNService::PutSourceFile(const std::string& key, const std::string& sourcepath) {
  const Ref<CDNTask> task = ApplyFileTask(key, sourcepath);
  return task && GetInstance().PutObject(*task);
}

}  // namespace Tessel::CDN
