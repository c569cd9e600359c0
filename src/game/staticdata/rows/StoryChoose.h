/*
 * Holds one option of a story choice: its button text, picture, description, reward and animation,
 * filled through DeclareColumns and read through the getters.
 */
#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// One option of a choice in a story.
class StoryChoose final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 28;
  int DataType() const override { return DATA_TYPE; }

  int getButtonTxt() const { return _buttonTxt; }

  // The Npc whose story picture is shown.
  int getHalfImg() const { return _halfImg; }

  int getDesc() const { return _desc; }

  const std::vector<int>& getReward() const { return _reward; }
  int getRewardCount() const { return CountOf(_reward); }
  int getReward(int idx) const { return ElementOf(_reward, idx); }

  const std::string& getAnim() const { return _anim; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("buttonTxt", _buttonTxt, Refers::Text);
    // The id of an Npc row, not of a picture, so it carries no picture tag; the picture is found
    // through that Npc.
    column("halfImg", _halfImg);
    column("desc", _desc, Refers::Text);
    column("reward", _reward, Refers::Reward);
    column("anim", _anim);
  }

  int _buttonTxt = 0;
  int _halfImg = 0;
  int _desc = 0;
  std::vector<int> _reward;
  std::string _anim;
};

}  // namespace Tessel
