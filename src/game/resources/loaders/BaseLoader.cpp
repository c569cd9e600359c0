/*
 * Holds the end of every load: the result goes to the resource first, then the state turns to
 * Done, which tells the manager to reclaim the loader.
 */
#include "game/resources/loaders/BaseLoader.h"

#include "game/framework/log/Debug.h"
#include "game/resources/ResConst.h"

namespace Tessel {

void BaseLoader::Dispose() {
  _resource = nullptr;
  _state = LoaderState::Waiting;
  _progress = 0;
}

void BaseLoader::FinishComplete(Ref<Bundle> bundle) {
  _resource->AttachWWWContent(std::move(bundle));
  _state = LoaderState::Done;
}

void BaseLoader::FinishComplete(std::string bytes) {
  _resource->AttachWWWContent(std::move(bytes));
  _state = LoaderState::Done;
}

void BaseLoader::FinishFail(const std::string& info) {
  Debug::LogError(info);
  // The resource gets an asset without content, so its load still completes for those waiting on
  // it.
  _resource->AttachFailContent();
  _state = LoaderState::Done;
}

std::string BaseLoader::CacheFile(const std::string& folder) const {
  return ResConst::CacheFile(folder, _resource->SourcePath()).value_or("");
}

}  // namespace Tessel
