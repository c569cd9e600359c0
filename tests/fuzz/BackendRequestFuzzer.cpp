// Whatever request arrives, the backend answers it without throwing, its JSON replies are well-formed, and no download
// leaves the download tree.
//
// An input reads: the method on the first line, the path on the second, then "name=value" parameters and "name: value"
// headers up to an empty line, then the body. "{session}" and "{token}" stand for a valid session id and token.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "backend/Exchange.h"
#include "backend/RawJson.h"
#include "backend/Services.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace {

using namespace backend;
namespace fs = std::filesystem;
using engine::Files;

constexpr std::string_view kOutsideTheTree = "a file beside the download tree";

// The backend wants real folders; they go when the run ends.
struct Folders {
  Folders() {
    Files::MakeFolders(content / "cdn/bundles");
    Files::Write(content / "cdn/bundles/first.bundle", "bundle bytes");
    Files::Write(content / "secret.txt", kOutsideTheTree);
    Files::Write(content / "server-list.json", R"({"servers":[]})");
  }
  ~Folders() { fs::remove_all(root); }

  const fs::path root = fs::temp_directory_path() / ("fernhollow-request-fuzzer-" + std::to_string(getpid()));
  const fs::path content = root / "content";
};

Services& TheServices() {
  static Folders folders;
  static Services services(Settings{.dataDir = folders.root / "data", .contentDir = folders.content});
  return services;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string_view NextLine(std::string_view& rest) {
  const size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return line;
}

Request ReadRequest(std::string_view input) {
  Request request;
  request.method = NextLine(input);
  request.path = NextLine(input);
  request.url = "http://127.0.0.1" + request.path;

  for (std::string_view line = NextLine(input); !line.empty(); line = NextLine(input)) {
    const size_t colon = line.find(": ");
    const size_t equals = line.find('=');
    if (colon != std::string_view::npos && colon < equals) {
      request.headers[engine::ToLower(line.substr(0, colon))] = line.substr(colon + 2);
    } else if (equals != std::string_view::npos) {
      request.parameters[std::string(line.substr(0, equals))] = line.substr(equals + 1);
    }
  }
  request.body = input;
  return request;
}

Request WithSession(Request request, const Login& login, const std::string& salt) {
  const std::string token = engine::Md5Hex(login.player.Uid() + salt);
  const auto fill = [&](const std::string& text) {
    return Replaced(Replaced(text, "{session}", login.sessionId), "{token}", token);
  };

  request.path = fill(request.path);
  request.url = fill(request.url);
  for (auto& [name, value] : request.parameters) value = fill(value);
  request.body = fill(request.body);
  return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Services& services = TheServices();
  Storage& storage = services.GetStorage();
  const Login login = storage.database.Atomically([&] { return storage.players.LogIn("fuzzer"); });

  const Request request = WithSession(ReadRequest({reinterpret_cast<const char*>(data), size}), login, Settings().salt);
  const Reply reply = services.Serve(request);

  if (reply.body == kOutsideTheTree) std::abort();
  const bool carriesJson =
      reply.contentType == "application/json" && (reply.status == Reply::kOk || reply.status == Reply::kServerError);
  if (carriesJson) {
    try {
      RawJson::Parse(reply.body);
    } catch (const Refusal&) {
      std::abort();
    }
  }
  return 0;
}
