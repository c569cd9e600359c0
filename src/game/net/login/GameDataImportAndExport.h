#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Hands the groups of the save to their modules.
// TODO(net)
class GameDataImportAndExport : public Object {
 public:
  void Init() {}
  void ImportData(const std::string& serverSaveJson) {}
  void ClearAllData() {}
};

}  // namespace Tessel
