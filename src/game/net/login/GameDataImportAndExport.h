#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Hands the groups of the save to their modules. The way back is through transactions.
class GameDataImportAndExport : public Object {
 public:
  // Starts the task that sends the transactions.
  void Init();
  // A module whose group is absent gets null. Throws JsonSyntaxError, with nothing imported, for a text that is no
  // save.
  void ImportData(const std::string& serverSaveJson);
  // Leaves nothing of this account for the next login.
  void ClearAllData();
};

}  // namespace Tessel
