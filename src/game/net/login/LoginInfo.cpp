/*
 * Turns the server's JSON answers to a login and to a session check into plain structs. Both go
 * through TryDecode, which makes null out of an empty or malformed text, so a bad answer reaches
 * the callers as a value and not as an exception. A login without a session id gives nothing.
 */
#include "game/net/login/LoginInfo.h"

#include "game/framework/json/JsonParser.h"
#include "game/framework/log/Debug.h"

namespace Tessel {
namespace {

constexpr int kSessionIsValid = 1;

Ref<JsonNode> TryDecode(std::string_view json) {
  try {
    return json.empty() ? nullptr : JsonParser(json).Decode();
  } catch (const JsonSyntaxError&) {
    return nullptr;
  }
}

// An id may come as a number.
std::string IdOf(const JsonNode& object, std::string_view name) {
  // An absent id and an empty one both come back as an empty text; the number 42 comes back as
  // "42".
  const Ref<JsonNode> id = object[name];
  if (!id) return "";
  return id->NodeType() == JsonNodeType::IntegerValue ? ToText(id->GetLongValue()) : id->GetStringValue();
}

}  // namespace

std::optional<LoginInfo> LoginInfo::FromJson(std::string_view json) {
  const Ref<JsonNode> root = TryDecode(json);
  if (!root || IdOf(*root, "sessionid").empty()) return std::nullopt;

  LoginInfo login{.uid = IdOf(*root, "uid"),
                  .sessionid = IdOf(*root, "sessionid"),
                  .openid = IdOf(*root, "openid"),
                  .ts = root->GetAttributeLong("ts"),
                  .entrydata = root->GetAttributeString("entrydata"),
                  .entrysource = root->GetAttributeString("entrysource"),
                  .createtime = root->GetAttributeLong("createtime"),
                  .isnewbie = root->GetAttributeBool("isnewbie"),
                  .logindays = root->GetAttributeInt("logindays"),
                  .paymentserverid = IdOf(*root, "paymentserverid")};
  // Switches that are not a text stay unset, and PlayerModule::setLoginData then leaves the
  // current ones as they are.
  const Ref<JsonNode> options = root->GetAttribute("sysopts");
  if (options && options->NodeType() == JsonNodeType::StringValue) login.sysopts = options->GetStringValue();
  return login;
}

SessionInfo::SessionInfo(std::string_view resultData) {
  const Ref<JsonNode> root = TryDecode(resultData);
  if (!root) {
    Debug::LogError("SessionInfo:Json is invalide");
    return;
  }

  // Any status but 1 is a rejection, with `error` read and sdkData left unset.
  result = root->GetAttributeInt("status") == kSessionIsValid;
  if (!result) {
    error = root->GetAttributeInt("error");
    return;
  }
  const Ref<JsonNode> data = root->GetAttribute("data");
  // An accepted session has sdkData even when the reply carries no data; its members are then
  // zero.
  sdkData = data ? SessionDataVO{data->GetAttributeInt("lkid"), data->GetAttributeInt("expire_in")} : SessionDataVO{};
}

}  // namespace Tessel
