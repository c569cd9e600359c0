#include "game/net/http/HttpResponse.h"

#include <nlohmann/json.hpp>

#include "game/framework/json/JsonParser.h"

namespace Tessel {
namespace {

// Members keep their order, in which the modules load them.
using Json = nlohmann::ordered_json;

bool LimitDepth(int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
  if (depth > JsonParser::kMaxDepth) throw JsonSyntaxError("the reply is nested too deeply");
  return true;
}

}  // namespace

Ref<HttpResponse> HttpResponse::FromJson(std::string_view json) {
  // The library's own message would quote the text, which may hold a session id.
  Json root = Json::parse(json, LimitDepth, /*allow_exceptions=*/false);
  if (!root.is_object()) throw JsonSyntaxError("the reply is no JSON object");

  auto response = MakeRef<HttpResponse>();
  if (!root["success"].is_null()) response->success = root["success"].get<bool>();
  if (root["code"].is_number_integer()) response->code = root["code"].get<int>();
  if (root["message"].is_string()) response->message = root["message"].get<std::string>();
  if (root["saveNotice"].is_string()) response->saveNotice = root["saveNotice"].get<std::string>();
  if (root["untilRestart"].is_boolean()) response->untilRestart = root["untilRestart"].get<bool>();
  if (root["toldWhenKept"].is_boolean()) response->toldWhenKept = root["toldWhenKept"].get<bool>();
  if (const Json& data = root["data"]; !data.is_null()) {
    response->data = data.is_string() ? data.get<std::string>() : data.dump();
  }
  return response;
}

}  // namespace Tessel
