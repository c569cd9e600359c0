/*
 * Spreads opening and extracting over repeated polls. Opening gathers the file in a buffer and
 * builds the bundle in the poll that reads the last slice; extracting moves a cursor through the
 * entries.
 */
#include "engine/assets/BundleRequests.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/Bundle.h"

namespace engine {
namespace {

// A file of 10 MiB has 4, 8 and then 10 MiB read after three polls.
constexpr size_t kBytesPerPoll = 4 << 20;
constexpr size_t kAssetsPerPoll = 256;

}  // namespace

bool BundleOpenRequest::Poll() {
  if (_done) return true;

  // Asked on every poll, since others may open the same file while this request is still reading.
  _bundle = Bundle::AlreadyOpen(_file);
  if (!_bundle) {
    if (ReadSlice()) return false;
    _bundle = Bundle::FromBytes(std::move(_bytes), _file);
  }
  _progress = 1;
  _done = true;
  return true;
}

// Returns whether there is more to read.
bool BundleOpenRequest::ReadSlice() {
  std::error_code error;
  const size_t size = std::filesystem::file_size(_file, error);
  const size_t start = _bytes.size();
  if (error || size <= start) return false;

  _bytes.resize(std::min(size, start + kBytesPerPoll));
  std::ifstream stream(_file, std::ios::binary);
  stream.seekg(static_cast<std::streamoff>(start));
  stream.read(_bytes.data() + start, static_cast<std::streamsize>(_bytes.size() - start));
  _progress = static_cast<float>(_bytes.size()) / static_cast<float>(size);
  return stream && _bytes.size() < size;
}

bool BundleExtractRequest::Poll() {
  // With 600 entries the cursor stops at 256, 512 and 600.
  const size_t end = std::min(_bundle->EntryCount(), _nextEntry + kAssetsPerPoll);
  for (; _nextEntry < end; ++_nextEntry) {
    if (Ref<Asset> asset = _bundle->Extract(_nextEntry)) _assets.push_back(std::move(asset));
  }
  return _nextEntry == _bundle->EntryCount();
}

}  // namespace engine
