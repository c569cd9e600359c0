/*
 * Builds the SDK's settings once by laying two JSON files over the defaults, each fetched with a
 * blocking request. A file that cannot be fetched or parsed leaves the values read so far.
 */
#include "game/sdk/wrapper/QLSettings.h"

#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/http/Http.h"
#include "game/Prelude.h"
#include "game/framework/log/Debug.h"
#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel {
namespace {

void ReadInto(QLSettings& settings, const std::string& fileUrl) {
  const HttpResponse file = Http::SendBlocking(HttpRequest::Get(fileUrl));
  if (!file.IsSuccess()) return;

  // A throw halfway keeps what was already assigned: a wrong type in "environment" leaves the new
  // gameId and gameKey in place and skips the later members.
  try {
    const SdkJson json = ParseMessage(file.body);
    // The current value is the fallback, so a missing key keeps the earlier layer's value.
    settings.gameId = Replace(json.value("gameId", settings.gameId), " ", "");
    settings.gameKey = Replace(json.value("gameKey", settings.gameKey), " ", "");
    settings.environment = json.value("environment", settings.environment);
    settings.fakeDeviceId = json.value("fakeDeviceId", settings.fakeDeviceId);
    settings.accountUrl = json.value("accountUrl", settings.accountUrl);
    settings.deviceApiUrl = json.value("deviceApiUrl", settings.deviceApiUrl);
    settings.testSurveyId = json.value("testSurveyId", settings.testSurveyId);
  } catch (const std::exception& error) {
    Debug::LogError("The SDK cannot read its settings", fileUrl, error.what());
  }
}

QLSettings ReadSettings() {
  QLSettings settings;
  ReadInto(settings, Application::PackagedFolderUrl() + "/QLSettings.json");
  // Must come second, as the later file wins.
  ReadInto(settings, Application::StartConfigurationUrl());
  return settings;
}

}  // namespace

const QLSettings& QLSettings::Instance() {
  // Initialised once even if threads race to it; the first caller waits for both requests.
  static const QLSettings settings = ReadSettings();
  return settings;
}

}  // namespace Tessel
