#pragma once

#include <optional>

#include "game/Prelude.h"

namespace Tessel {

class JsonExporter;
class JsonNode;
class SuperItem;

// One mail. The fields are named like their keys in the server's reply and in the device's copy.
struct MailInfo : Object {
  explicit MailInfo(const JsonNode& node);
  void ExportToJson(JsonExporter& json) const;

  // Unclaimed attachments, whether or not they can be read.
  bool IsPending() const { return !atms.value_or("").empty() && !et; }
  bool CanClaim() const { return !OnParseOrGetItems().empty() && !et; }
  // Malformed entries are left out.
  const std::vector<Ref<SuperItem>>& OnParseOrGetItems() const;
  // Its age; empty after a month.
  std::string GetMailTime() const;

  bool de;                          // deleted
  int mid;                          // id
  int ty;                           // only carried
  std::string ti;                   // title
  std::string dec;                  // summary
  std::string spic;                 // icon
  std::string cnt1;                 // body
  int64_t vt;                       // expiry, in Unix seconds
  std::string tpic;                 // picture above the body
  std::string bpic;                 // picture below it
  std::optional<std::string> fid;   // only carried
  std::optional<std::string> atms;  // attachments: "kind,id,count;..."
  std::optional<std::string> play;  // the scene that it leads to
  bool open;                        // it expires
  bool et;                          // claimed
  bool r;                           // read
  int64_t st;                       // sent, in Unix seconds

 private:
  mutable std::optional<std::vector<Ref<SuperItem>>> _items;
};

inline std::string MailSprite(const std::string& name) {
  return "ui/mail/" + name;
}

}  // namespace Tessel
