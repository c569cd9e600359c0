/*
 * Measures two kinds of growth: resident memory after many more map changes, and the time of one
 * transaction when the save holds a hundred times as many records. The memory run plays a game in
 * a process of its own, while the save run keeps two backends up in two processes and samples them
 * in turns. Each growth is reported as a ratio, so 1 means none.
 */
#include <nlohmann/json.hpp>

#include <memory>

#include "bench/Measure.h"
#include "engine/base/Digest.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/render/Rendering.h"
#include "tests/support/GameDriver.h"

namespace bench {
namespace {

using namespace engine;
using Json = nlohmann::json;

constexpr int kHome = 1;
constexpr int kPinewood = 2;

// Odd counts go to kPinewood and even ones to kHome, so a later call must carry the count on for
// the maps to keep alternating.
void SwitchMaps(support::GameDriver& game, int first, int last) {
  for (int count = first; count <= last; ++count) {
    game.TravelTo(count % 2 == 1 ? kPinewood : kHome);
    Rendering::CaptureFrame();
  }
}

Json Post(const std::string& url, const Json& body) {
  return Json::parse(Http::SendBlocking(HttpRequest::Post(url, body.dump(), "application/json")).body);
}

// A backend with a save of that many map records, whose samples are the time of one transaction that changes one of
// them.
OwnProcess::Sampler StartTransactions(int mapRecords) {
  auto run = std::make_shared<support::GameRun>();
  Json save;
  for (int id = 0; id < mapRecords; ++id)
    save["map_item"]["1"]["r" + ToText(id)] = {{"i", 200101}, {"s", 1}, {"d", id}};
  run->Backend().ImportSave("anna", save.dump());

  const std::string services = run->Backend().Url() + "/game/";
  const Json login = Post(services + "LoginGame_fernhollow", {{"custom_id", "anna"}}).at("data");
  const std::string url = services + "PostTransaction_" + login.at("sessionid").get<std::string>();
  auto transaction =
      std::make_shared<Json>(Json{{"token", Md5Hex(login.at("uid").get<std::string>() + run->backendSettings.salt)},
                                  {"conditions", Json::array()}});

  // Holding run here keeps the backend up as long as the sampler lives. The counter gives each
  // sample a value that the record does not hold yet: r7 starts at 7, then gets 1, 2, 3.
  return [run, url, transaction, change = 0](int) mutable {
    (*transaction)["datas"] = Json::array({{{"g", "map_item"}, {"b", "1"}, {"c", {{"r7", {{"d", ++change}}}}}}});
    return Figures{WallMilliseconds([&] {
      if (Post(url, *transaction).at("success") != true) throw std::runtime_error("the transaction was refused");
    })};
  };
}

}  // namespace

void MeasureMemory() {
  const Figures figures = InOwnProcess([] {
    support::GameDriver game;
    game.Start(support::Save::AfterTutorial, R"({"role": {"role_data": {"level": 4}}})");
    SwitchMaps(game, 1, 5);
    const double early = MemoryMegabytes("VmRSS");
    // Trips 5 and 51 both end on kPinewood, so the two readings compare the same map.
    SwitchMaps(game, 6, 51);
    return Figures{MemoryMegabytes("VmRSS") / early, MemoryMegabytes("VmHWM")};
  });

  Report("memory_growth", figures[0]);
  Report("peak_memory_mb", figures[1]);
}

// The two backends take turns transaction by transaction, as one takes a few milliseconds of the machine's time.
void MeasureSaveGrowth() {
  constexpr int kSamples = 201;
  OwnProcess small([] { return StartTransactions(100); });
  OwnProcess large([] { return StartTransactions(10'000); });
  const auto times = TakeTurns(small, large, /*kind=*/0, kSamples);
  Report("save_growth", MedianOf(times[1], 0) / MedianOf(times[0], 0));
}

}  // namespace bench
