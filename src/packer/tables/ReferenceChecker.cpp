/*
 * Follows the references in table rows. Ids that need a row elsewhere are looked up at once and
 * reported when there is none, while map objects and names of pictures, sounds and the like are
 * only listed as assets, with the place that mentions them. Check walks the columns of one row and
 * keeps the row and the column name in members that Report and List read, so a checker handles one
 * row at a time.
 */
#include "packer/tables/ReferenceChecker.h"

#include <fmt/core.h>

#include "engine/base/Text.h"
#include "game/staticdata/schema/AllRows.h"

namespace packer {

using Tessel::Refers;
using Kind = AssetReference::Kind;

namespace {

// The ids up to this one are currencies and other values of the player, and need no row.
constexpr int kLastRoleValueId = 9;

constexpr std::size_t kRewardLength = 3;
constexpr int kItemReward = 1;
constexpr int kMoneyReward = 2;
constexpr int kLastRewardKind = 7;

}  // namespace

ReferenceChecker::ReferenceChecker(const Tables& tables, std::vector<TableProblem>& problems,
                                   std::vector<AssetReference>& assets)
    : _tables(tables), _problems(problems), _assets(assets) {
  // A bomb counts as an item through its item id, not its row id, so Has cannot answer for it. The
  // bomb rows must be in the tables before the checker is made.
  for (const auto& bomb : tables.Rows<Tessel::Bomb>()) _bombItems.insert(bomb->getItemId());
}

void ReferenceChecker::Check(const SourceRow& source) {
  _source = &source;
  for (const Tessel::Column& column : source.row->Columns()) {
    _columnName = column.name;
    // get_if gives null for a field of another type, so at most one of these three checks runs,
    // and fields of other types are skipped.
    if (const auto* id = std::get_if<int*>(&column.field)) CheckId(column.refers, **id);
    if (const auto* ids = std::get_if<std::vector<int>*>(&column.field)) CheckIds(column.refers, **ids);
    if (const auto* name = std::get_if<std::string*>(&column.field)) CheckName(column.refers, **name);
  }

  const int sheetId = source.row->DataType();
  if (sheetId == Tessel::Effect::DATA_TYPE) {
    // The loop has left the name of the last column here, so it is replaced before anything is
    // listed.
    _columnName = "resName";
    ListFrames(*source.row);
  }
  // In these sheets the id of the row itself must be that of an item.
  if (sheetId == Tessel::Order::DATA_TYPE || sheetId == Tessel::MerchantShip::DATA_TYPE ||
      sheetId == Tessel::UseItem::DATA_TYPE) {
    _columnName = "id";
    CheckId(Refers::Item, source.row->getId());
  }
}

void ReferenceChecker::CheckId(Refers refers, int id) {
  // An id below 1 stands for no reference.
  if (id < 1) return;

  switch (refers) {
    case Refers::Text: return Require(_tables.Has(Tessel::GameText::DATA_TYPE, id), "text", id);
    case Refers::Icon: return Require(_tables.Has(Tessel::Icon::DATA_TYPE, id), "icon", id);
    case Refers::Sound: return Require(_tables.Has(Tessel::Sound::DATA_TYPE, id), "sound", id);
    case Refers::Item: return Require(IsItem(id), "item", id);
    // Listed as an asset under its number, without a lookup in the tables.
    case Refers::MapObject: return List(Kind::MapObject, std::to_string(id));
    default: return;
  }
}

void ReferenceChecker::CheckIds(Refers refers, const std::vector<int>& ids) {
  if (refers == Refers::Reward) return CheckReward(ids);

  if (refers == Refers::ItemPairs) {
    // In 5;2;11;1 the ids 5 and 11 are checked and the counts 2 and 1 are not. An odd length gives
    // one report, and then no id is checked.
    if (ids.size() % 2 != 0) return Report("expected pairs of item;count");
    for (std::size_t i = 0; i < ids.size(); i += 2) CheckId(Refers::Item, ids[i]);
    return;
  }
  for (const int id : ids) CheckId(refers, id);
}

void ReferenceChecker::CheckReward(const std::vector<int>& reward) {
  if (reward.empty()) return;
  if (reward.size() != kRewardLength) return Report("expected kind;id;count");

  const int kind = reward[0];
  if (kind < 0 || kind > kLastRewardKind) return Report(fmt::format("reward kind {} is out of range", kind));
  // 1;1001;5 needs an item 1001. 3;1001;5 passes without a lookup, because only two kinds refer to
  // items.
  if (kind == kItemReward || kind == kMoneyReward) CheckId(Refers::Item, reward[1]);
}

void ReferenceChecker::CheckName(Refers refers, const std::string& name) {
  if (name.empty()) return;

  switch (refers) {
    case Refers::Sprite: return List(Kind::Sprite, name);
    case Refers::Clip: return List(Kind::Sound, name);
    case Refers::Map: return List(Kind::Map, name);
    case Refers::Story: return List(Kind::Story, name);
    case Refers::BuffPicture: return List(Kind::Sprite, "UI/explore/explore_pic" + name);
    // One name stands for two pictures: "a" lists UI/loading/a_1.jpg and UI/loading/a_2.jpg.
    case Refers::LoadingPictures:
      List(Kind::Sprite, "UI/loading/" + name + "_1.jpg");
      return List(Kind::Sprite, "UI/loading/" + name + "_2.jpg");
    case Refers::MapSwitchEffect:
      for (const std::string_view pair : engine::Split(name, ';')) {
        constexpr std::string_view kKey = "path=";
        // "time=2;path=fog" lists effects/ui_map/fog; parts with another key are passed over.
        if (pair.starts_with(kKey)) List(Kind::Template, fmt::format("effects/ui_map/{}", pair.substr(kKey.size())));
      }
      return;
    default: return;
  }
}

void ReferenceChecker::ListFrames(const Tessel::AbstractStaticData& row) {
  // The cast holds only because Check compares the sheet id first.
  const auto& effect = static_cast<const Tessel::Effect&>(row);
  // Frames count from 0: path "fx", name "boom" and 2 frames list fx/boom_0 and fx/boom_1. A count
  // of 0 lists nothing.
  for (int frame = 0; frame < effect.getFrame(); ++frame) {
    List(Kind::Sprite, fmt::format("{}/{}_{}", effect.getResPath(), effect.getResName(), frame));
  }
}

bool ReferenceChecker::IsItem(int id) const {
  // One match is enough. CheckId has already turned away ids below 1, so the first test lets 1 to
  // 9 through.
  return id <= kLastRoleValueId || _tables.Has(Tessel::Item::DATA_TYPE, id) ||
         _tables.Has(Tessel::Market::DATA_TYPE, id) || _tables.Has(Tessel::Buff::DATA_TYPE, id) ||
         _bombItems.contains(id);
}

void ReferenceChecker::Require(bool exists, std::string_view what, int id) {
  if (!exists) Report(fmt::format("there is no {} {}", what, id));
}

void ReferenceChecker::Report(std::string_view reason) {
  _problems.push_back({_source->file, _source->line, fmt::format("{}: {}", _columnName, reason)});
}

void ReferenceChecker::List(Kind kind, std::string name) {
  // An asset that several rows mention is listed once for each mention.
  _assets.push_back({kind, std::move(name), _source->file, _source->line, std::string(_columnName)});
}

}  // namespace packer
