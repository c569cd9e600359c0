/*
 * Loads the notices and mail templates into memory once, in the constructor, while the server list
 * and the download tree are read from disk at each request. Both seed files pass through
 * ForEachSeed, whose callbacks copy what they keep.
 */
#include "backend/PackedContent.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "backend/Exchange.h"
#include "backend/RawJson.h"
#include "engine/base/Files.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using engine::Files;

// The seeds are views into the local text, so a callback must not keep one. A Refusal thrown by
// the callback is caught here too and gains the file's name.
void ForEachSeed(const fs::path& file, const std::function<void(const RawJson&)>& take) {
  const std::string text = Files::Read(file).value_or("[]");
  try {
    for (const RawJson& seed : RawJson::Parse(text).Elements()) take(seed);
  } catch (const Refusal& fault) {
    throw std::runtime_error(fmt::format("{} is malformed: {}", file.string(), fault.what()));
  }
}

// A missing member gives an empty string, but one that is present must be a string: null is
// refused.
std::string OptionalString(const RawJson& seed, std::string_view name) {
  for (const auto& [memberName, value] : seed.Members()) {
    if (memberName == name) return value.AsString();
  }
  return {};
}

MailTemplate ReadMailTemplate(const RawJson& seed) {
  // The bracket operator refuses a missing member, so the fields read with it are required.
  return {.id = seed["id"].AsInteger(),
          .isWelcome = seed["welcome"].Text() == "true",
          .lifetimeDays = seed["lifetimeDays"].AsInteger(),
          .title = seed["title"].AsString(),
          .summary = seed["summary"].AsString(),
          .icon = seed["icon"].AsString(),
          .body = seed["body"].AsString(),
          .attachments = seed["attachments"].AsString(),
          .pictureAbove = OptionalString(seed, "pictureAbove"),
          .pictureBelow = OptionalString(seed, "pictureBelow"),
          .scene = OptionalString(seed, "scene")};
}

}  // namespace

PackedContent::PackedContent(const fs::path& folder) : _folder(folder) {
  if (!fs::is_directory(folder)) throw std::runtime_error(fmt::format("There is no content in {}", folder.string()));

  ForEachSeed(folder / "backend/notices.json", [this](const RawJson& seed) {
    _notices.push_back({.version = seed["Version"].AsInteger(), .json = std::string(seed.Text())});
  });
  ForEachSeed(folder / "backend/mails.json",
              [this](const RawJson& seed) { _mailTemplates.push_back(ReadMailTemplate(seed)); });
}

std::optional<std::string> PackedContent::Download(std::string_view relativePath) const {
  if (relativePath.find('\0') != std::string_view::npos) return std::nullopt;

  // Both come out empty when they do not exist.
  std::error_code error;
  const fs::path tree = fs::canonical(_folder / "cdn", error);
  // A leading slash would make the join discard the tree, so relative_path drops it: "/a/b" is
  // looked up as a/b. Links and ".." are resolved before the comparison below.
  const fs::path file = fs::canonical(tree / fs::path(relativePath).relative_path(), error);
  // Whole path components are compared: with the tree /srv/cdn, /srv/cdn2/x differs at cdn2 and is
  // turned down. An empty tree would match every path, hence the first test.
  const bool isInsideTree = !tree.empty() && std::ranges::mismatch(tree, file).in1 == tree.end();
  return isInsideTree ? Files::Read(file) : std::nullopt;
}

// Read each time, so that a running backend follows a repack as the download tree does.
std::optional<std::string> PackedContent::ServerList() const {
  return Files::Read(_folder / "server-list.json");
}

std::string PackedContent::NoticesAfter(std::int64_t version) const {
  std::vector<std::string> entries;
  for (const Notice& notice : _notices) {
    if (notice.version > version) entries.push_back(notice.json);
  }
  return ArrayText(entries);
}

}  // namespace backend
