// Whatever save the server sends, the game either refuses it as no JSON object or takes in every group and runs the
// checks that follow a login, with no other exception. Leaving the world then empties the modules, so that the next
// player's save shows exactly as it would have on a fresh start.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Item.h"
#include "game/staticdata/rows/Mission.h"
#include "game/staticdata/rows/Passport.h"
#include "game/transactions/TransactionManagerNew.h"
#include "game/transactions/units/BlockUnits.h"
#include "game/ui/popups/PopTaskManager.h"

namespace {

using namespace Tessel;

constexpr int kOrderSlots = 12;

// A save from some way into the game, with a group for most modules.
constexpr char kNextSave[] =
    R"({"func":{"function_open_data":{"f":836}},"bag":{"201001":{"n":4},"201021":{"n":3},"202028":{"n":1}},)"
    R"("role":{"role_data":{"gold":500,"diamond":50,"exp":2,"phy":95,"level":1}},"story":{"story_data":{"c":"1;",)"
    R"("lps":0}},"new_hand":{"new_hand_data":{"s":6,"l":3,"ls":2,"p":0}},"survey":{"survey_data":{"i":-1,"s":0,)"
    R"("l":0,"ids":[]}},"mission":{"mission_list":{"100":{"u":100,"i":10001,"s":2,"n":true,"r":1780315203,)"
    R"("c1":0,"c2":0,"c3":0,"vd":0},"l":10001}}})";

template <class Unit, class... Arguments>
void WriteBlock(JsonExporter& state, Arguments... arguments) {
  const Ref<Unit> unit = MakeRef<Unit>();
  unit->InitData(arguments...);
  state.BeginObject();
  unit->Export(state);
  state.EndObject();
}

template <class... Units>
void WriteBlocks(JsonExporter& state) {
  (WriteBlock<Units>(state), ...);
}

// What the modules hold, as far as it shows without a map.
std::string ModuleState() {
  const Ref<JsonExporter> state = JsonExporter::NewExporter();
  state->BeginArray();
  WriteBlocks<TransactionUnitRole, TransactionUnitStory, TransactionUnitWorker, TransactionUnitGiftBag,
              TransactionUnitNewHand, TransactionUnitOrderBase, TransactionUnitShipOrder, TransactionUnitOnLine,
              TransactionUnitFunctionOpen, TransactionUnitCandy, TransactionUnitSurvey, TransactionUnitDiscount,
              TransactionUnitDiscountPro>(*state);
  for (int slot = 0; slot < kOrderSlots; ++slot) WriteBlock<TransactionUnitOrder>(*state, slot);
  for (const Ref<Passport>& row : StaticDataManager::getSheetDatas<Passport>())
    WriteBlock<TransactionUnitPassport>(*state, row->getId());
  for (const Ref<Item>& row : StaticDataManager::getSheetDatas<Item>())
    state->ExportIntBlock(GameManager::GetItemCnt(row->getId()));
  for (const Ref<Mission>& row : StaticDataManager::getSheetDatas<Mission>()) {
    const Ref<BaseMissionInfo> held = GameManager::GetMissionModule().FindMissionByID(row->getId());
    state->ExportStringBlock(held ? held->ExportData() : "null");
  }
  state->EndArray();
  return JsonExporter::PickUpAndReclaim(state);
}

void Import(const std::string& save) {
  GameManager::ImportData(save);
  GameManager::AfterServerDataLoaded();
}

void LeaveTheWorld() {
  PopTaskManager::ClearAll();
  TransactionManagerNew::ClearAll();
  GameManager::ClearAllData();
}

// With the tables of the packed content beside the program, so that the groups find the rows that they name. Gives
// what the next save shows on a fresh start.
std::string StartTheGame() {
  Debug::EnableLog = false;
  TesselGame::Instance();
  for (int id = 0; id <= static_cast<int>(GameModule::DiscountPro); ++id) {
    if (const auto module = ModuleRegistry::Create(GameModule(id)))
      TesselGame::GetModuleManager().registerMoudle(module);
  }

  const std::filesystem::path content =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content" / "package";
  if (!StaticDataManager::loadStaticDataFile(content.string() + StaticDataConst::StaticConfig, StaticDataFactory())) {
    std::abort();
  }
  TesselGame::PrepareData();
  GameManager::Init();

  Import(kNextSave);
  const std::string fresh = ModuleState();
  LeaveTheWorld();
  return fresh;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string fresh = StartTheGame();

  try {
    Import({reinterpret_cast<const char*>(data), size});
  } catch (const JsonSyntaxError&) {
  }
  LeaveTheWorld();

  Import(kNextSave);
  const std::string next = ModuleState();
  LeaveTheWorld();
  if (next != fresh) {
    std::fprintf(stderr, "On a fresh start:\n%s\nAfter this save:\n%s\n", fresh.c_str(), next.c_str());
    std::abort();
  }
  return 0;
}
