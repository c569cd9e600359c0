// Everything that the services read and write, wired together.
#pragma once

#include "backend/Accounts.h"
#include "backend/Database.h"
#include "backend/Ledger.h"
#include "backend/Mailboxes.h"
#include "backend/PackedContent.h"
#include "backend/Players.h"
#include "backend/Reports.h"
#include "backend/SaveFile.h"
#include "backend/SaveFolder.h"
#include "backend/Saves.h"
#include "backend/ServerClock.h"
#include "backend/Settings.h"

namespace backend {

struct Storage {
  explicit Storage(const Settings& settings);

  // Held while the save is open, so that no other program opens it too; and before, from the first check of the save,
  // through the player's choice for a damaged one, to the opening of what they chose.
  SaveFolder folder;
  ServerClock clock;
  PackedContent content;
  Database database;

  // Used only inside database.Atomically.
  Accounts accounts{database, clock};
  Players players{database, clock};
  Saves saves{database};
  Mailboxes mail{database, clock, content};
  Ledger ledger{database, clock};
  Reports reports;
};

}  // namespace backend
