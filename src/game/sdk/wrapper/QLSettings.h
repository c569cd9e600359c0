#pragma once

#include <string>

namespace Tessel {

// The SDK's settings: the packaged "QLSettings.json", then whatever the start configuration says about the same keys.
struct QLSettings {
  // Read on first use. What neither file gives keeps its default.
  static const QLSettings& Instance();

  std::string gameId;
  std::string gameKey;
  bool environment = false;  // True for production.
  std::string fakeDeviceId;
  std::string accountUrl;
  std::string deviceApiUrl;
  std::string testSurveyId = "TEST01";  // For the developer panel.
};

}  // namespace Tessel
