#pragma once

#include "game/missions/MissionActionBase.h"

namespace Tessel {

// Clear resources of the sub type.
class MissionActionClear : public MissionActionBase {
 public:
  explicit MissionActionClear(Ref<MissionCondition> condition);
  void CheckAreadyComplete() override;

 private:
  void OnEvent() override;
};

// Open chests of the sub type.
class MissionActionOpenChest : public MissionActionBase {
 public:
  explicit MissionActionOpenChest(Ref<MissionCondition> condition);
  void CheckAreadyComplete() override;

 private:
  void OnEvent() override;
};

// Clear the resources that are tagged "m<number>" or "c<number>".
class MissionActionClearTag : public MissionActionBase {
 public:
  explicit MissionActionClearTag(Ref<MissionCondition> condition);
  void CheckAreadyComplete() override;
  bool TryFind(bool findInFog) override;

  // The number of "m12" or "c12;3"; 0 for any other tag.
  static int TagNumber(std::string_view tag);

 private:
  void OnEvent() override;
};

// Finish a hunt that gives the resource.
class MissionActionHunt : public MissionActionBase {
 public:
  explicit MissionActionHunt(Ref<MissionCondition> condition);
  void CheckAreadyComplete() override;

 private:
  void OnEvent() override;
};

// Lift the fog from the map points with that config id.
class MissionActionFind : public MissionActionBase {
 public:
  explicit MissionActionFind(Ref<MissionCondition> condition);
  void CheckAreadyComplete() override;

 private:
  void OnEvent() override { CheckAreadyComplete(); }
};

// Enter the scene.
class MissionActionUnlockMap : public MissionActionBase {
 public:
  explicit MissionActionUnlockMap(Ref<MissionCondition> condition);
  bool TryFind(bool findInFog) override;

 private:
  void OnEvent() override;
};

// Tap the bubble of the character that is tagged "talk<number>".
class MissionActionTalk : public MissionActionBase {
 public:
  explicit MissionActionTalk(Ref<MissionCondition> condition);

 private:
  void OnMapLoadingOver() override { RefreshBubble(); }
  void OnFirstReceived() override { RefreshBubble(); }
  void OnEvent() override;
  void RefreshBubble() const;
};

}  // namespace Tessel
