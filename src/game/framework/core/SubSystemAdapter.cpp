/*
 * Passes each service call to the matching hook of the installed object; _ins is static, so all
 * adapters share it.
 */
#include "game/framework/core/SubSystemAdapter.h"

namespace Tessel {

void SubSystemAdapter::InitData() {
  if (_ins) _ins->_initData();
}

void SubSystemAdapter::DisposeData() {
  if (_ins) _ins->_disposeData();
}

void SubSystemAdapter::DoFrameUpdate(int64_t time, int delta) {
  if (_ins) _ins->_doFrameUpdate(time, delta);
}

void SubSystemAdapter::DoLateFrame(int64_t time, int delta) {
  if (_ins) _ins->_doLateFrame(time, delta);
}

}  // namespace Tessel
