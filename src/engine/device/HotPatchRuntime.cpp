/*
 * Supplies the program's single HotPatchRuntime, which puts no patch in force: Load logs the size
 * of the patch and returns false without reading its bytes.
 */
#include "engine/device/HotPatchRuntime.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

class DecliningRuntime : public HotPatchRuntime {
 public:
  bool Load(std::string_view patch) override {
    Log::Warning(Format("Declined a hot patch of {0} bytes: native code is not patched at run time", patch.size()));
    return false;
  }
};

}  // namespace

HotPatchRuntime& HotPatchRuntime::Instance() {
  static DecliningRuntime runtime;
  return runtime;
}

}  // namespace engine
