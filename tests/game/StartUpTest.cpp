/*
 * Checks the defaults of the start configuration and the component that asks for a restart after a
 * long time without focus.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/device/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/startup/E2J.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/framework/startup/StaticDataConst.h"

namespace Tessel {
namespace {

TEST(StartConfiguration, FillsInWhatIsAbsent) {
  StaticDataConst::ReadStartConfig(
      *JsonParser(R"({"cdnUrl":"http://cdn","cassetsUrl":"http://lists","versionService":"/v","gameService":"/g"})")
           .Decode());
  // Builds the server addresses from the values just read, so it has to come second.
  ModuleConst::refreshGameServerUrl();

  EXPECT_EQ(StaticDataConst::fall_CDNHost, "http://cdn");
  // This value and the next are defaults, since the JSON names neither.
  EXPECT_EQ(StaticDataConst::cdnRootDir, "qtk");
  EXPECT_EQ(StaticDataConst::GatewayAppId, "1001");
  EXPECT_EQ(ModuleConst::VERSION_SERVER_URL, "http://lists/v");
  EXPECT_EQ(ModuleConst::GAME_SERVER_URL, "/g");
}

TEST(PlatformBridge, RestartsOnlyAfterAMeasuredLongAbsence) {
  Clock::UseSteps(/*frameSeconds=*/0.25, /*unixSeconds=*/0);
  const Handle<Node> node = Node::Create("Bridge");
  node->AddComponent<E2J>();
  // Lets the new component start before focus events reach it.
  engine::Scene::Update();
  const auto stayAway = [](double seconds) {
    engine::Scene::SendFocus(false);
    EXPECT_TRUE(ModuleConst::IsSleeping);
    Clock::Skip(seconds);
    engine::Scene::SendFocus(true);
  };

  // Gaining focus without having lost it first gives no absence to measure, however much time has
  // passed.
  Clock::Skip(500);
  engine::Scene::SendFocus(true);
  stayAway(179);
  // Time spent in focus must not be added to the 179 seconds before it. The limit lies between 179
  // and 181.
  Clock::Skip(500);
  engine::Scene::SendFocus(true);
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::None);
  EXPECT_FALSE(ModuleConst::IsSleeping);

  stayAway(181);
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::Restart);
  node->DestroyNow();
}

}  // namespace
}  // namespace Tessel
