// Everything that the services read and write, wired together.
#pragma once

#include "backend/Accounts.h"
#include "backend/Database.h"
#include "backend/Ledger.h"
#include "backend/Mailboxes.h"
#include "backend/OpenSave.h"
#include "backend/PackedContent.h"
#include "backend/Players.h"
#include "backend/Reports.h"
#include "backend/Saves.h"
#include "backend/ServerClock.h"
#include "backend/Settings.h"

namespace backend {

struct Storage {
  explicit Storage(const Settings& settings);

  // Its folder is held from before the content is read, and the file opened after.
  OpenSave save;
  ServerClock clock;
  PackedContent content;
  Database& database;

  // Used only inside database.Atomically.
  Accounts accounts{database, clock};
  Players players{database, clock};
  Saves saves{database};
  Mailboxes mail{database, clock, content};
  Ledger ledger{database, clock};
  Reports reports;
};

}  // namespace backend
