#pragma once

#include <cstdint>

#include "game/Prelude.h"

namespace Tessel {

// Marks a class that may travel with a data event. Listeners get the sender's own object and dynamic_cast it.
class IShareableData {
 public:
  virtual ~IShareableData() = default;
};

// Made from an object and its method, `{this, &Panel::OnGoldChanged}`; the same pair unregisters it again.
using ShareableDataListener = Callback<void(int dataId, int64_t tag, IShareableData* data)>;
using ShareableDataProcess = Callback<int(int commandId, int64_t param, IShareableData* paramData)>;

}  // namespace Tessel
