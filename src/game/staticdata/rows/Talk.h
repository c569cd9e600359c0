#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// One line of a conversation with portraits.
class Talk final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 35;
  int DataType() const override { return DATA_TYPE; }

  int getContent() const { return _content; }

  // The Npc of each portrait slot: two on the right, then two on the left; 0: empty.
  const std::vector<int>& getNPCS() const { return _nPCS; }
  int getNPCSCount() const { return CountOf(_nPCS); }
  int getNPCS(int idx) const { return ElementOf(_nPCS, idx); }

  // The speaker's slot, from 1.
  int getCurrNPC() const { return _currNPC; }

  // The conversation ends when no row has this id.
  int getNextId() const { return _nextId; }

  // The map object that shows a speech bubble.
  const std::string& getTag() const { return _tag; }

  // The animation that it plays.
  const std::string& getActName() const { return _actName; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("content", _content, Refers::Text);
    column("nPCS", _nPCS);
    column("currNPC", _currNPC);
    column("nextId", _nextId);
    column("tag", _tag);
    column("actName", _actName);
  }

  int _content = 0;
  std::vector<int> _nPCS;
  int _currNPC = 0;
  int _nextId = 0;
  std::string _tag;
  std::string _actName;
};

}  // namespace Tessel
