/*
 * Switches a card between its three faces and fills the one that shows; derived classes choose the
 * face and supply the title and reward.
 */
#include "game/events/welfare/WelfareCardLogic.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/welfare/WelfareReward.h"
#include "game/framework/gamemanager/GameManager.h"

namespace Tessel {

void WelfareCardLogic::OnInit() {
  Bind(_signed, "Signed");
  Bind(_signable, "Signable");
  Bind(_unsigned, "Unsigned");
  HideFaces();
}

void WelfareCardLogic::ShowFace(const Handle<Node>& face, const std::string& title, const WelfareReward& reward) {
  // Hiding all three first means the caller need not know which face showed before. Each face
  // needs its own Title, Icon and Count.
  HideFaces();
  face->SetActive(true);
  GetUIComponet<Text>(face, "Title")->SetText(title);
  GameManager::SetUISprite(reward.icon, GetUIComponet<Image>(face, "Icon").Get());
  GetUIComponet<Text>(face, "Count")->SetText(reward.isFinalDay ? "?" : reward.countStr);
}

void WelfareCardLogic::HideFaces() {
  for (const Handle<Node>& face : {_signed, _signable, _unsigned}) face->SetActive(false);
}

}  // namespace Tessel
