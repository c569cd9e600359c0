/*
 * Loads arbitrary bytes as static data, accepts success and failure alike, and clears the manager
 * so that no rows reach the next input.
 */
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "game/framework/log/Debug.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Tessel;

  Debug::EnableLog = false;
  std::ignore = StaticDataManager::loadStaticData({reinterpret_cast<const char*>(data), size}, StaticDataFactory());
  StaticDataManager::Clear();
  return 0;
}
