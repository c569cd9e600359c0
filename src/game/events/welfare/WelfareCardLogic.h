#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

struct WelfareReward;

// The card of a sign-in day or an online grade. It has three faces, of which one shows.
class WelfareCardLogic : public BaseUIItem {
 protected:
  void OnInit() override;
  void ShowFace(const Handle<Node>& face, const std::string& title, const WelfareReward& reward);

  Handle<Node> _signed;
  Handle<Node> _signable;
  Handle<Node> _unsigned;

 private:
  void HideFaces();
};

}  // namespace Tessel
