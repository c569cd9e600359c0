#include <nlohmann/json.hpp>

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

void SwitchMaps(support::GameDriver& game, int first, int last) {
  for (int count = first; count <= last; ++count) {
    game.TravelTo(count % 2 == 1 ? kPinewood : kHome);
    Rendering::CaptureFrame();
  }
}

Json Post(const std::string& url, const Json& body) {
  return Json::parse(Http::SendBlocking(HttpRequest::Post(url, body.dump(), "application/json")).body);
}

double TransactionMilliseconds(int mapRecords) {
  constexpr int kSamples = 201;
  support::GameRun run;
  Json save;
  for (int id = 0; id < mapRecords; ++id)
    save["map_item"]["1"]["r" + ToText(id)] = {{"i", 200101}, {"s", 1}, {"d", id}};
  run.Backend().ImportSave("anna", save.dump());

  const std::string services = run.Backend().Url() + "/game/";
  const Json login = Post(services + "LoginGame_fernhollow", {{"custom_id", "anna"}}).at("data");
  const std::string url = services + "PostTransaction_" + login.at("sessionid").get<std::string>();
  Json transaction{{"token", Md5Hex(login.at("uid").get<std::string>() + run.backendSettings.salt)},
                   {"conditions", Json::array()}};

  int change = 0;
  return Median(kSamples, [&] {
    transaction["datas"] = Json::array({{{"g", "map_item"}, {"b", "1"}, {"c", {{"r7", {{"d", ++change}}}}}}});
    return WallMilliseconds([&] {
      if (Post(url, transaction).at("success") != true) throw std::runtime_error("the transaction was refused");
    });
  });
}

}  // namespace

void MeasureMemory() {
  const Figures figures = InOwnProcess([] {
    support::GameDriver game;
    game.Start(support::Save::AfterTutorial, R"({"role": {"role_data": {"level": 4}}})");
    SwitchMaps(game, 1, 5);
    const double early = MemoryMegabytes("VmRSS");
    SwitchMaps(game, 6, 51);
    return Figures{MemoryMegabytes("VmRSS") / early, MemoryMegabytes("VmHWM")};
  });

  Report("memory_growth", figures[0]);
  Report("peak_memory_mb", figures[1]);
}

void MeasureSaveGrowth() {
  const double small = InOwnProcess([] { return Figures{TransactionMilliseconds(100)}; }).front();
  const double large = InOwnProcess([] { return Figures{TransactionMilliseconds(10'000)}; }).front();
  Report("save_growth", large / small);
}

}  // namespace bench
