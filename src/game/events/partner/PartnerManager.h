#pragma once

#include "game/framework/containers/XSingleton.h"

namespace Tessel {

// Runs the companions.
// TODO(events)
class PartnerManager : public XSingleton<PartnerManager> {
 public:
  void InitPartner() {}
  void PausePartner(int id) {}

  static void OnOpen() {}
  bool CheckAssistansResult() { return false; }
  void UpdateConsumePhy(int phy) {}
  bool EntranceBtnVisible() const { return false; }
  std::string GetIconHead() const { return {}; }
  void ShowUnlockTips() {}
};

}  // namespace Tessel
