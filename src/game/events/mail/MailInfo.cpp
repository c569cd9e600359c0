/*
 * Reads a mail from JSON, writes it back under the same keys, and parses its attachments on first
 * use. A new field has to go into both the constructor and ExportToJson to survive the round trip.
 * The parsed items are not written, because they come from atms.
 */
#include "game/events/mail/MailInfo.h"

#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/util/ComUtils.h"
#include "game/inventory/items/SuperItem.h"

namespace Tessel {
namespace {

constexpr int kAttachmentFields = 3;

std::optional<std::string> ReadOptional(const JsonNode& node, std::string_view key) {
  // A missing key and a value that is no string, such as null, both give nullopt; an empty string
  // stays an empty string.
  const Ref<JsonNode> member = node.FindChildNode(key);
  if (!member || member->NodeType() != JsonNodeType::StringValue) return std::nullopt;
  return member->GetStringValue();
}

void WriteOptional(JsonExporter& json, std::string_view key, const std::optional<std::string>& text) {
  if (text) return json.ExportPrty(key, *text);

  // The key is kept with null, which ReadOptional turns back into nullopt.
  json.ExportPrtyName(key);
  json.ExportStringBlock("null");
}

Ref<SuperItem> ParseAttachment(std::string_view entry) {
  std::vector<int> numbers;
  for (const std::string& field : Split(entry, ',')) {
    const std::optional<int> number = TryParseInt(field);
    // One field that is no number spoils the whole entry, even past the third.
    if (!number) return nullptr;
    numbers.push_back(*number);
  }
  if (Count(numbers) < kAttachmentFields) return nullptr;

  // Extra fields are cut off: 1,25,10,4 becomes 1,25,10.
  numbers.resize(kAttachmentFields);
  return MakeRef<SuperItem>(numbers);
}

}  // namespace

MailInfo::MailInfo(const JsonNode& node)
    : de(node.GetAttributeBool("de")),
      mid(node.GetAttributeInt("mid")),
      ty(node.GetAttributeInt("ty")),
      ti(node.GetAttributeString("ti")),
      dec(node.GetAttributeString("dec")),
      spic(node.GetAttributeString("spic")),
      cnt1(node.GetAttributeString("cnt1")),
      vt(node.GetAttributeLong("vt")),
      tpic(node.GetAttributeString("tpic")),
      bpic(node.GetAttributeString("bpic")),
      fid(ReadOptional(node, "fid")),
      atms(ReadOptional(node, "atms")),
      play(ReadOptional(node, "play")),
      open(node.GetAttributeBool("open")),
      et(node.GetAttributeBool("et")),
      r(node.GetAttributeBool("r")),
      st(node.GetAttributeLong("st")) {}

void MailInfo::ExportToJson(JsonExporter& json) const {
  json.BeginObject();
  json.ExportPrty("de", de);
  json.ExportPrty("mid", mid);
  json.ExportPrty("ty", ty);
  json.ExportPrty("ti", ti);
  json.ExportPrty("dec", dec);
  json.ExportPrty("spic", spic);
  json.ExportPrty("cnt1", cnt1);
  json.ExportPrty("vt", vt);
  json.ExportPrty("tpic", tpic);
  json.ExportPrty("bpic", bpic);
  WriteOptional(json, "fid", fid);
  WriteOptional(json, "atms", atms);
  WriteOptional(json, "play", play);
  json.ExportPrty("open", open);
  json.ExportPrty("et", et);
  json.ExportPrty("r", r);
  json.ExportPrty("st", st);
  json.EndObject();
}

const std::vector<Ref<SuperItem>>& MailInfo::OnParseOrGetItems() const {
  // Parsed once, and an empty result is kept too. A later change of atms would not show here.
  if (_items) return *_items;

  _items.emplace();
  // Empty entries, as after a trailing semicolon, give no item and drop out.
  for (const std::string& entry : Split(atms.value_or(""), ';')) {
    if (const Ref<SuperItem> item = ParseAttachment(entry)) _items->push_back(item);
  }
  return *_items;
}

std::string MailInfo::GetMailTime() const {
  return ComUtils::GetTimeSpan(st);
}

}  // namespace Tessel
