/*
 * Turns a player's save units into database rows and the rows back into JSON text. Apply sends
 * durabilities to StoreDig and the rest to Store, which either overwrites a block's content or
 * sets its members one by one; Import feeds a whole save through the same Store. Reading goes from
 * GroupsText through GroupText to MembersText. Row ids fix the order of the output, so a write
 * must not renumber rows.
 */
#include "backend/Saves.h"

#include <algorithm>
#include <array>
#include <span>

#include "backend/Database.h"
#include "backend/Players.h"
#include "backend/RawJson.h"

namespace backend {
namespace {

constexpr std::string_view kDigGroup = "map";
constexpr std::int64_t kDigOfMapFileResource = 1;

// Their records leave out their optional keys, so a unit gives only the top-level members that change.
constexpr auto kMergedGroups = std::to_array<std::string_view>({"role", "scene", "mission", "map_item"});
// The game sends these blocks whole.
constexpr auto kReplacedGroups = std::to_array<std::string_view>(
    {"bag",          "buff",    "order",    "story", "worker",   "ship_order", "sign_in",
     "online",       "func",    "new_hand", "candy", "survey",   "gift_bag",   "discount",
     "discount_pro", "hunting", "partner",  "bank",  "activity", "passport",   "assist_guide"});

bool IsIn(std::span<const std::string_view> groups, std::string_view group) {
  return std::ranges::find(groups, group) != groups.end();
}

}  // namespace

// A group in none of the lists gives nullopt, which Store treats like Merged, since it tests only
// for Replaced.
std::optional<Saves::Keeping> Saves::KeepingOf(std::string_view group) {
  if (group == kDigGroup) return Keeping::Durabilities;
  if (IsIn(kMergedGroups, group)) return Keeping::Merged;
  if (IsIn(kReplacedGroups, group)) return Keeping::Replaced;
  return std::nullopt;
}

std::vector<std::string_view> Saves::KnownGroups() {
  std::vector<std::string_view> groups{kDigGroup};
  groups.insert(groups.end(), kMergedGroups.begin(), kMergedGroups.end());
  groups.insert(groups.end(), kReplacedGroups.begin(), kReplacedGroups.end());
  return groups;
}

void Saves::Apply(const Player& player, const RawJson& unit) {
  const std::string group = unit["g"].AsString();
  const std::string block = unit["b"].AsString();
  const RawJson content = unit["c"];

  // This is how the game writes a unit whose subject it could not find.
  if (group.empty() || block.empty() || content.IsEmptyObject()) return;

  if (group == kDigGroup) {
    StoreDig(player, block, content);
  } else {
    Store(player, group, block, content);
  }
}

std::string Saves::UserData(const Player& player) {
  return GroupsText(player, kDigGroup);
}

std::string Saves::MapData(const Player& player, std::string_view sceneId) {
  Rows rows = _database.Query(
      "SELECT members.name, members.content FROM blocks JOIN members ON block = blocks.id "
      "WHERE player = ? AND save_group = ? AND blocks.name = ? ORDER BY members.id",
      player.id, kDigGroup, sceneId);
  ObjectText records;
  while (rows.Next()) {
    records.Raw(rows.Text(0),
                ObjectText().Integer("SpriteID", rows.Integer(0)).Integer("Value", rows.Integer(1)).Finish());
  }
  return records.Finish();
}

std::string Saves::Export(const Player& player) {
  return GroupsText(player, /*omittedGroup=*/"");
}

void Saves::Import(const Player& player, std::string_view save) {
  // Merged blocks keep members that new content does not name, so without this old ones would
  // survive the import. Their rows go by ON DELETE CASCADE, which SQLite applies only while the
  // connection has foreign keys on.
  _database.Run("DELETE FROM blocks WHERE player = ?", player.id);
  for (const auto& [group, blocks] : RawJson::Parse(save).Members()) {
    // An exported "map" block already pairs sprite ids with durabilities, so it is kept as members
    // and bypasses StoreDig, which expects a unit's fields.
    for (const auto& [block, content] : blocks.Members()) Store(player, group, block, content);
  }
}

void Saves::Store(const Player& player, std::string_view group, std::string_view block, const RawJson& content) {
  const std::int64_t blockId = BlockId(player, group, block);
  if (KeepingOf(group) == Keeping::Replaced) {
    _database.Run("UPDATE blocks SET content = ? WHERE id = ?", content.Text(), blockId);
    return;
  }
  // With {"a":1,"b":2} stored, content {"b":3} leaves {"a":1,"b":3}.
  for (const auto& [name, value] : content.Members()) SetMember(blockId, name, value.Text());
}

// A resource made in play keeps its durability in its own map-item record. For one from the map file, a zero here is
// the only sign that it is gone.
void Saves::StoreDig(const Player& player, std::string_view sceneId, const RawJson& dig) {
  if (dig["a"].AsInteger() != kDigOfMapFileResource) return;

  // A unit for block "7" with a = 1, s = 305 and v2 = 0 sets member "305" to "0", which MapData
  // writes as "305": {"SpriteID": 305, "Value": 0}.
  SetMember(BlockId(player, kDigGroup, sceneId), std::to_string(dig["s"].AsInteger()),
            std::to_string(dig["v2"].AsInteger()));
}

std::int64_t Saves::BlockId(const Player& player, std::string_view group, std::string_view block) {
  // IGNORE keeps an existing row with its id and content, where REPLACE would delete it and insert
  // another. An ignored insert yields no new id, hence the query.
  _database.Run("INSERT OR IGNORE INTO blocks (player, save_group, name) VALUES (?, ?, ?)", player.id, group, block);
  return _database.QueryInteger("SELECT id FROM blocks WHERE player = ? AND save_group = ? AND name = ?", player.id,
                                group, block);
}

void Saves::SetMember(std::int64_t blockId, std::string_view name, std::string_view content) {
  // Updating in place keeps the member's id, and so its place in MembersText.
  _database.Run(
      "INSERT INTO members (block, name, content) VALUES (?, ?, ?) "
      "ON CONFLICT (block, name) DO UPDATE SET content = excluded.content",
      blockId, name, content);
}

std::string Saves::GroupsText(const Player& player, std::string_view omittedGroup) {
  // Groups come in the order of their oldest block: blocks 1 role, 2 bag, 3 role give role, then
  // bag.
  Rows rows = _database.Query(
      "SELECT save_group FROM blocks WHERE player = ? AND save_group <> ? GROUP BY save_group ORDER BY min(id)",
      player.id, omittedGroup);
  ObjectText groups;
  while (rows.Next()) groups.Raw(rows.Text(0), GroupText(player, rows.Text(0)));
  return groups.Finish();
}

std::string Saves::GroupText(const Player& player, std::string_view group) {
  Rows rows = _database.Query("SELECT id, name, content FROM blocks WHERE player = ? AND save_group = ? ORDER BY id",
                              player.id, group);
  // The row decides here, not KeepingOf: if a replaced group were moved to the merged list, blocks
  // that have content would still be read from it, and members set later would not show.
  ObjectText blocks;
  while (rows.Next()) blocks.Raw(rows.Text(1), rows.IsNull(2) ? MembersText(rows.Integer(0)) : rows.Text(2));
  return blocks.Finish();
}

std::string Saves::MembersText(std::int64_t blockId) {
  Rows rows = _database.Query("SELECT name, content FROM members WHERE block = ? ORDER BY id", blockId);
  ObjectText members;
  while (rows.Next()) members.Raw(rows.Text(0), rows.Text(1));
  return members.Finish();
}

}  // namespace backend
