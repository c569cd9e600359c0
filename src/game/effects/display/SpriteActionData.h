#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

// An action: the state to enter, and the slots of the models that enter it.
class ActionInfo : public Object {
 public:
  // `playbacks` lists the slots, apart by commas. An entry that is no number is left out.
  ActionInfo(int actionId, std::string name, std::string_view playbacks, int loop)
      : _actionId(actionId), _name(std::move(name)), _loop(loop) {
    for (const std::string& entry : Split(playbacks, ',')) {
      if (const auto slot = TryParseInt(entry)) _associateModelIdList.push_back(*slot);
    }
  }

  int ActionId() const { return _actionId; }
  const std::string& Name() const { return _name; }
  bool LoopPlaying() const { return _loop > 0; }
  int Count() const { return engine::Count(_associateModelIdList); }
  int AssociateModelId(int index) const { return ElementOr(_associateModelIdList, index, -1); }

 private:
  int _actionId;
  std::string _name;
  int _loop;
  std::vector<int> _associateModelIdList;
};

// The actions of a display object, by id.
class SpriteActionData : public Object {
 public:
  void AddAction(const Ref<ActionInfo>& actionInfo) {
    if (actionInfo && !actionInfo->Name().empty()) _actions[actionInfo->ActionId()] = actionInfo;
  }
  Ref<ActionInfo> GetAction(int actionId) const { return ValueOr(_actions, actionId); }

 private:
  std::unordered_map<int, Ref<ActionInfo>> _actions;
};

}  // namespace Tessel
