// A running backend with the real seeds, and the calls that a game would make to it.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "backend/Backend.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/http/Http.h"
#include "tests/support/common/TestFolders.h"

namespace backend {

using Json = nlohmann::json;

// Gives each test a backend of its own in a temporary folder, with its clock set to a fixed noon.
// The constructor copies the seed files in and then calls Start, which may be called again to
// reopen the same data folder after settings change. LogIn must come before Call, Transact and
// SaveText, since it fills in the session and token that they send.
class BackendFixture : public testing::Test {
 protected:
  static constexpr int64_t kNoon = 1'700'049'600;  // 2023-11-15 12:00:00 UTC

  BackendFixture() {
    for (const std::string seed : {"/backend/mails.json", "/backend/notices.json"}) {
      WriteContent(seed, engine::Files::Read(support::SourceFolder() + "/content" + seed).value());
    }
    Start();
  }

  void Start() {
    // If the new backend's constructor throws, server stays empty and url keeps its earlier value.
    server.reset();
    server.emplace(settings);
    server->SetTime(kNoon);
    url = server->Url();
  }

  void WriteContent(const std::string& path, const std::string& bytes) {
    engine::Files::Write(settings.contentDir.string() + path, bytes);
  }

  engine::HttpResponse Fetch(const std::string& path) {
    return engine::Http::SendBlocking(engine::HttpRequest::Get(url + path));
  }
  engine::HttpResponse Send(const std::string& path, const std::string& body) {
    return engine::Http::SendBlocking(engine::HttpRequest::Post(url + path, body, "application/json"));
  }
  Json Get(const std::string& path) { return Json::parse(Fetch(path).body); }
  Json Post(const std::string& path, const Json& body) { return Json::parse(Send(path, body.dump()).body); }

  Json LogIn(const std::string& account = "anna") {
    Json login = Post("/game/LoginGame_fernhollow", {{"custom_id", account}})["data"];
    session = login["sessionid"];
    // The digest is of the uid directly followed by the salt.
    token = engine::Md5Hex(login["uid"].get<std::string>() + settings.salt);
    return login;
  }

  Json Call(const std::string& service, const std::string& query = "") {
    return Get("/game/" + service + "_" + session + query);
  }

  engine::HttpResponse Transact(const std::string& units) {
    return Send("/game/PostTransaction_" + session,
                R"({"token":")" + token + R"(","conditions":[],"datas":[)" + units + "]}");
  }

  // The save exactly as the server spells it.
  std::string SaveText() {
    const std::string reply = Fetch("/game/GetUserData_" + session + "?token=" + token).body;
    const std::string marker = R"("data":)";
    const size_t start = reply.find(marker) + marker.size();
    // The last character dropped is the outer object's closing brace, so "data" must be the
    // reply's last member: from {"data":{}} start is 8 and the length 11 - 8 - 1 = 2, which leaves
    // {}.
    return reply.substr(start, reply.size() - start - 1);
  }

  // Declared before settings, whose paths are built from it, and before server, so the backend is
  // destroyed first.
  support::TemporaryFolder folder;
  Settings settings{.dataDir = folder.Path() + "/data", .contentDir = folder.Path() + "/content"};
  std::optional<Backend> server;
  std::string url;
  std::string session;
  std::string token;
};

}  // namespace backend
