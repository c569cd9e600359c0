// What the backend serves from the packer's output: the download tree, its list, the notices and the mail templates.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

struct MailTemplate {
  std::int64_t id = 0;
  bool isWelcome = false;         // Sent at a player's first login.
  std::int64_t lifetimeDays = 0;  // 0 for a mail that never expires.
  std::string title;
  std::string summary;
  std::string icon;
  std::string body;
  std::string attachments;  // "kind,id,count;..."
  // Optional: sprite names of the pictures above and below the body, and the id of a scene that the mail leads to.
  std::string pictureAbove;
  std::string pictureBelow;
  std::string scene;
};

// Never changes once made, so any thread may read it.
class PackedContent {
 public:
  // Throws std::runtime_error when the folder is missing or a seed file is malformed. Seed files are optional.
  explicit PackedContent(const std::filesystem::path& folder);

  // Nothing when the file is missing or the path leads out of the download tree.
  std::optional<std::string> Download(std::string_view relativePath) const;
  std::optional<std::string> ServerList() const;

  // A JSON array of the notices edited since that version, withdrawn ones included.
  std::string NoticesAfter(std::int64_t version) const;
  const std::vector<MailTemplate>& MailTemplates() const { return _mailTemplates; }

 private:
  struct Notice {
    std::int64_t version = 0;
    std::string json;
  };

  std::filesystem::path _folder;
  std::vector<Notice> _notices;
  std::vector<MailTemplate> _mailTemplates;
};

}  // namespace backend
