// Whatever save is imported, it is either refused with nothing changed or exported in a form that imports unchanged.
#include <cstdint>
#include <cstdlib>

#include "backend/Database.h"
#include "backend/Exchange.h"
#include "backend/Players.h"
#include "backend/RawJson.h"
#include "backend/Saves.h"
#include "backend/ServerClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace backend;

  // One database serves every input, since an import replaces the whole save.
  static Database database(":memory:");
  static const ServerClock clock;
  static Saves saves(database);
  static const Player player = database.Atomically([] { return Players(database, clock).OfAccount("fuzzer"); });
  const auto exportSave = [&] { return database.Atomically([&] { return saves.Export(player); }); };
  const auto importSave = [&](std::string_view save) { database.Atomically([&] { saves.Import(player, save); }); };

  const std::string earlier = R"({"bag":{"1":{"n":3}},"map":{"101":{"7":0}}})";
  importSave(earlier);
  const std::string before = exportSave();

  try {
    importSave({reinterpret_cast<const char*>(data), size});
  } catch (const Refusal&) {
    if (exportSave() != before) std::abort();
    return 0;
  }

  const std::string exported = exportSave();
  RawJson::Parse(exported);
  importSave(exported);
  if (exportSave() != exported) std::abort();
  return 0;
}
