// Opening and extracting bundles a slice at a time. Each `Poll` does a bounded amount of work, so the number of frames
// that a load takes follows from the file alone.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Asset.h"

namespace engine {

class Bundle;

class BundleOpenRequest {
 public:
  explicit BundleOpenRequest(std::string file) : _file(std::move(file)) {}

  // Call once a frame; true when done.
  bool Poll();
  float Progress() const { return _progress; }

  // Empty until done, and when the file is missing or no bundle.
  const Ref<Bundle>& GetBundle() const { return _bundle; }

 private:
  bool ReadSlice();

  std::string _file;
  std::string _bytes;
  float _progress = 0;
  bool _done = false;
  Ref<Bundle> _bundle;
};

class BundleExtractRequest {
 public:
  explicit BundleExtractRequest(Ref<Bundle> bundle) : _bundle(std::move(bundle)) {}

  // Call once a frame; true when done.
  bool Poll();

  // In the bundle's order, without those that are damaged.
  const std::vector<Ref<Asset>>& Assets() const { return _assets; }

 private:
  Ref<Bundle> _bundle;
  size_t _nextEntry = 0;
  std::vector<Ref<Asset>> _assets;
};

}  // namespace engine
