/*
 * Copies the start configuration into static fields here and in ModuleConst. The server addresses
 * that requests use are not touched by this, so ModuleConst::refreshGameServerUrl has to run
 * afterwards.
 */
#include "game/framework/startup/StaticDataConst.h"

#include "engine/device/Application.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/startup/ModuleConst.h"

namespace Tessel {

std::string StaticDataConst::GetGameConfig() {
  return engine::Application::StartConfigurationUrl();
}

void StaticDataConst::ReadStartConfig(const JsonNode& config) {
  CDNHost = config.GetAttributeString("cdnUrl", kDefaultCdn);
  // Falls back on the CDN host just read, so this line must stay below the one above: with
  // "cdnUrl" alone, both hosts are the same.
  fall_CDNHost = config.GetAttributeString("fallcdnUrl", CDNHost);
  CassetsHost = config.GetAttributeString("cassetsUrl");
  ServerHost = config.GetAttributeString("serverUrl");
  FeedbackUrl = config.GetAttributeString("feedbackUrl");
  Project = config.GetAttributeString("project", kDefaultProject);
  cdnRootDir = config.GetAttributeString("cdnRootDir", kDefaultProject);

  ModuleConst::VERSION_SERVICE = config.GetAttributeString("versionService");
  ModuleConst::GAME_APP_NAME = config.GetAttributeString("gameAppName");
  ModuleConst::GAME_SERVICE = config.GetAttributeString("gameService");
  // The present value is the default, so an absent member leaves it as it was. The gateway's texts
  // below work alike.
  ModuleConst::TOKEN = config.GetAttributeString("requestSalt", ModuleConst::TOKEN);

  GatewayActive = config.GetAttributeBool("gatewayActive");
  GatewayAppId = config.GetAttributeString("gatewayAppId", GatewayAppId);
  GatewayKeyId = config.GetAttributeString("gatewayKeyId", GatewayKeyId);
  GatewayKey = config.GetAttributeString("gatewayKey", GatewayKey);
}

}  // namespace Tessel
