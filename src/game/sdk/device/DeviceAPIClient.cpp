#include "game/sdk/device/DeviceAPIClient.h"

#include <nlohmann/json.hpp>

#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/http/Http.h"
#include "game/framework/log/Debug.h"
#include "game/sdk/wrapper/QLSettings.h"
#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel {
namespace {

constexpr const char* kDevicesPath = "/api/devices";
constexpr float kTimeoutSeconds = 3;
constexpr int MaxRetryTimes = 3;
constexpr int kMediumLevel = 2;

struct ProfileField {
  const char* member;
  const char* preferenceSuffix;
  int fallback;
};

constexpr ProfileField kLevel{"level", "_deviceLevel", kMediumLevel};
constexpr ProfileField kAdjustLeft{"adjustleft", "_adjustLeft", 0};
constexpr ProfileField kAdjustRight{"adjustright", "_adjustRight", 0};
constexpr ProfileField kFields[] = {kLevel, kAdjustLeft, kAdjustRight};

int Stored(const std::string& project, const ProfileField& field) {
  return Preferences::GetInt(project + field.preferenceSuffix);
}

}  // namespace

void DeviceAPIClient::StartQueryDevice(const std::string& project, DeviceQueryCallback callback) {
  _queryCallback = std::move(callback);
  projectCode = project;
  if (Stored(project, kLevel) != 0) return ReportStored();

  StartRoutine(PostDevice(QLSettings::Instance().deviceApiUrl + kDevicesPath + "/" + UrlEncode(project)));
}

void DeviceAPIClient::ClearDeviceCache(const std::string& project) {
  for (const ProfileField& field : kFields) Preferences::DeleteKey(project + field.preferenceSuffix);
}

bool DeviceAPIClient::IsSupportASTC() {
  return SystemInfo::SupportsAstcTextures();
}

std::string DeviceAPIClient::DescribeDevice(const std::string& lastKey, const std::string& lastValue) {
  return WriteMessage({{"model", SystemInfo::DeviceModel()},
                       {"width", Screen::Width()},
                       {"height", Screen::Height()},
                       {"sysversion", SystemInfo::OperatingSystem()},
                       {"gravendor", SystemInfo::GraphicsVendor()},
                       {"graname", SystemInfo::GraphicsName()},
                       {"graversion", SystemInfo::GraphicsVersion()},
                       {"sysmemory", SystemInfo::MemoryMegabytes()},
                       {"gramemory", SystemInfo::GraphicsMemoryMegabytes()},
                       {"mrt", SystemInfo::RenderTargetCount()},
                       {"processor", SystemInfo::ProcessorName()},
                       {"processorfrequency", SystemInfo::ProcessorMegahertz()},
                       {"processorcount", SystemInfo::ProcessorCount()},
                       {lastKey, lastValue}});
}

Task<> DeviceAPIClient::PostDevice(std::string url) {
  const std::string body = DescribeDevice("astc", IsSupportASTC() ? "true" : "false");
  HttpRequest request = HttpRequest::Post(url, body, "application/json;charset=utf-8");
  request.timeoutSeconds = kTimeoutSeconds;

  for (RetryCount = 0; RetryCount <= MaxRetryTimes; ++RetryCount) {
    const auto response = co_await Http::Send(request);
    if (!response.IsSuccess()) {
      Debug::LogWarningFormat("query device failed, error:{0}, retry:{1}", response.error, RetryCount);
      continue;
    }
    if (StoreReply(response.body)) co_return ReportStored();
    break;
  }
  _queryCallback(false, kMediumLevel, 0, 0);
}

bool DeviceAPIClient::StoreReply(const std::string& reply) const {
  SdkJson json;
  try {
    json = ParseMessage(reply);
  } catch (const std::exception& error) {
    Debug::LogWarningFormat("occur exception when parse query result, msg:{0}", error.what());
    return false;
  }
  if (!std::ranges::all_of(kFields, [&](const ProfileField& field) { return json.contains(field.member); })) {
    Debug::LogWarningFormat("query device result invalid. result:{0}", reply);
    return false;
  }

  for (const ProfileField& field : kFields) {
    const SdkJson& value = json[field.member];
    Preferences::SetInt(projectCode + field.preferenceSuffix, value.is_number() ? ToInt(value) : field.fallback);
  }
  return true;
}

void DeviceAPIClient::ReportStored() const {
  _queryCallback(true, Stored(projectCode, kLevel), Stored(projectCode, kAdjustLeft),
                 Stored(projectCode, kAdjustRight));
}

}  // namespace Tessel
