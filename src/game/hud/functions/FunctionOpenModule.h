#pragma once

#include <set>
#include <string>

#include "game/framework/core/BaseGameModule.h"
#include "game/hud/functions/FunctionType.h"

namespace Tessel {

class FunctionOpen;
class JsonNode;

// The rule of a FunctionOpen row.
enum class FunctionUnlockType { Level = 1, Story, Mission, NewHand, Item };

// Which functions the player has unlocked. A rule is checked when its kind of event arrives and whenever somebody asks.
class FunctionOpenModule : public BaseGameModule {
 public:
  FunctionOpenModule();
  // Starts listening; the static data must have loaded.
  void InisBoardCast();
  void Dispose() override;

  // With `check`, a function whose rule holds is opened by this call, which then broadcasts and saves.
  bool GetFunctionOpen(FunctionType fType, bool check);
  // Without `onlySet` it does nothing for a function that is open.
  void SetFunctionOpen(FunctionType fType, bool onlySet);

  // Whether the unlock has been announced, or needs no announcing. Its HUD button waits for that.
  bool GetHasShowAnim(FunctionType fType) const { return _funHasShowAnim.contains(fType); }
  void SetHasShowAnim(FunctionType fType) { _funHasShowAnim.insert(fType); }

  void ImportFromJson(const JsonNode* node);
  std::string ExportToJson() const;

 private:
  void OpenWhere(FunctionUnlockType unlockType, const std::function<bool(const FunctionOpen&)>& isMet);
  void OnLevelUp(int dataId, int64_t tag, IShareableData* data);
  void OnStoryOver(int dataId, int64_t storyId, IShareableData* data);
  void OnMissionStateChange(int dataId, int64_t missionId, IShareableData* data);
  void OnNewHandHide(int dataId, int64_t tag, IShareableData* data);
  void OnUpdateItem(int dataId, int64_t tag, IShareableData* data);

  // Bit t - 1 stands for the function t.
  uint32_t _funOpenState = 0;
  std::set<FunctionType> _funHasShowAnim;
  // No rule is applied without the save: the mask that it would write lacks the player's other functions.
  bool _hasSave = false;
};

}  // namespace Tessel
