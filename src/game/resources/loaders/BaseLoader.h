#pragma once

#include "game/resources/TEventDispatcher.h"
#include "game/resources/loading/BaseResource.h"

namespace Tessel {

enum class LoaderType { None, Remote_AB, Disk_AB, Stream_Bin, Disk_Bin, Stream_AB, Remote_Bin };
enum class LoaderState { Waiting, Loading, Done };

// Brings one resource's file in from where it is stored. It always ends by giving the resource a result, an empty one
// after a failure. Loaders are pooled: `Dispose` makes one ready for the next `Init`.
class BaseLoader : public Object {
 public:
  virtual LoaderType GetLoaderType() const = 0;
  const Ref<BaseResource>& Resource() const { return _resource; }
  LoaderState State() const { return _state; }
  float Progress() const { return _progress; }
  bool IsDone() const { return _state == LoaderState::Done; }

  void Init(Ref<BaseResource> resource) { _resource = std::move(resource); }
  virtual void BeginLoad() = 0;
  // Once a frame until it is done.
  virtual void Update() {}
  virtual void Dispose();

 protected:
  void FinishComplete(Ref<Bundle> bundle);
  void FinishComplete(std::string bytes);
  void FinishFail(const std::string& info);

  // The resource's place below a cache folder; empty when it can have none.
  std::string CacheFile(const std::string& folder) const;

  Ref<BaseResource> _resource;
  float _progress = 0;

 private:
  LoaderState _state = LoaderState::Waiting;
};

}  // namespace Tessel
