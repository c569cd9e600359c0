#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A story script and what starts it.
class Story final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 23;
  int DataType() const override { return DATA_TYPE; }

  // Names "story/<name>.st".
  const std::string& getStoryPath() const { return _storyPath; }

  // [StoryTrigger, mission, map point or scene].
  const std::vector<int>& getTrigger() const { return _trigger; }
  int getTriggerCount() const { return CountOf(_trigger); }
  int getTrigger(int idx) const { return ElementOf(_trigger, idx); }

  // Tags of the map objects that are the player character afterwards; empty: no change.
  const std::vector<std::string>& getMainplayerChange() const { return _mainplayerChange; }
  int getMainplayerChangeCount() const { return CountOf(_mainplayerChange); }
  std::string getMainplayerChange(int idx) const { return ElementOf(_mainplayerChange, idx); }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("storyPath", _storyPath, Refers::Story);
    column("trigger", _trigger);
    column("mainplayerChange", _mainplayerChange);
  }

  std::string _storyPath;
  std::vector<int> _trigger;
  std::vector<std::string> _mainplayerChange;
};

}  // namespace Tessel
