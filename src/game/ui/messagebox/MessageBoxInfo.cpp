/*
 * Lends message box descriptions from a shared pool.
 */
#include "game/ui/messagebox/MessageBoxInfo.h"

#include "game/framework/containers/ObjectPool.h"

namespace Tessel {

Ref<MessageBoxInfo> MessageBoxInfo::Get() {
  return ObjectPool<MessageBoxInfo>::Shared().Get();
}

void MessageBoxInfo::Recyle(const Ref<MessageBoxInfo>& info) {
  if (!info) return;

  // Cleared before pooling, so old callbacks and items aren't kept there.
  info->Reset();
  ObjectPool<MessageBoxInfo>::Shared().Recyle(info);
}

}  // namespace Tessel
