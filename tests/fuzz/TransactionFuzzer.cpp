// Whatever units arrive, the save that comes back is well-formed JSON.
#include <cstdint>

#include "backend/Database.h"
#include "backend/Exchange.h"
#include "backend/Players.h"
#include "backend/RawJson.h"
#include "backend/Saves.h"
#include "backend/ServerClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace backend;

  // A new database for each input keeps units applied earlier from affecting this one.
  Database database(":memory:");
  const ServerClock clock;
  Saves saves(database);
  const Player player = database.Atomically([&] { return Players(database, clock).OfAccount("fuzzer"); });

  try {
    const RawJson units = RawJson::Parse({reinterpret_cast<const char*>(data), size});
    database.Atomically([&] {
      for (const RawJson& unit : units.Elements()) saves.Apply(player, unit);
    });
  } catch (const Refusal&) {
    // Reached both when the input is not valid JSON and when a unit is refused.
    return 0;
  }

  // Outside the try block on purpose: a Refusal here means a malformed export and must end the
  // run.
  RawJson::Parse(database.Atomically([&] { return saves.Export(player); }));
  return 0;
}
