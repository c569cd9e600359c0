#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Shows one of a building's looks: its children "b_idle", "b_work", "b_cd" and "b_fade", of which any may be missing.
class ObjAniNode : public Component {
 public:
  // Once; it starts with the idle look.
  void InitNode();
  // By String2Int, with empty slots. Without any look there are no slots.
  const std::vector<Handle<Node>>& StateArr();
  bool IsWork() { return !StateArr().empty(); }
  // Any other name hides them all.
  void ChangeState(std::string_view name);

  // -1 for a name that is no look.
  static int String2Int(std::string_view name);

 private:
  void OnStart() override { InitNode(); }

  bool _inited = false;
  std::vector<Handle<Node>> _stateArr;
};

}  // namespace Tessel
