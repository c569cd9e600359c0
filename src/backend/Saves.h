// The players' saves: groups of blocks of JSON text. Units carry absolute values, so one that is sent twice does no
// harm, and applying one touches only the rows that it names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class Database;
class RawJson;
struct Player;

class Saves {
 public:
  explicit Saves(Database& database) : _database(database) {}

  // How a group takes a unit: merged top-level member by member, replaced block by block, or, for the group "map", one
  // durability for each sprite. Every group that the game writes has one of these; a group without is merged.
  enum class Keeping { Merged, Replaced, Durabilities };
  static std::optional<Keeping> KeepingOf(std::string_view group);
  static std::vector<std::string_view> KnownGroups();

  // A unit is {"g": group, "b": block, "c": content}.
  void Apply(const Player& player, const RawJson& unit);

  // {group: {block: content}}, without the durability records, which the game fetches map by map.
  std::string UserData(const Player& player);
  // {"<sprite id>": {"SpriteID": id, "Value": durability left}}
  std::string MapData(const Player& player, std::string_view sceneId);

  // The whole save, durability records included.
  std::string Export(const Player& player);
  void Import(const Player& player, std::string_view save);

 private:
  void Store(const Player& player, std::string_view group, std::string_view block, const RawJson& content);
  void StoreDig(const Player& player, std::string_view sceneId, const RawJson& dig);
  std::int64_t BlockId(const Player& player, std::string_view group, std::string_view block);
  void SetMember(std::int64_t blockId, std::string_view name, std::string_view content);

  std::string GroupsText(const Player& player, std::string_view omittedGroup);
  std::string GroupText(const Player& player, std::string_view group);
  std::string MembersText(std::int64_t blockId);

  Database& _database;
};

}  // namespace backend
