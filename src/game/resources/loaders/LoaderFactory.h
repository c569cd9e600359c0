#pragma once

#include "game/resources/loaders/BaseLoader.h"

namespace Tessel {

// Chooses the loader for a resource by its data type and storage, and keeps finished ones for reuse.
class LoaderFactory {
 public:
  // Empty, with a logged error, for a resource that was never registered.
  static Ref<BaseLoader> CreateLoader(const Ref<BaseResource>& resource);
  static void ReclaimLoader(const Ref<BaseLoader>& loader);
};

}  // namespace Tessel
