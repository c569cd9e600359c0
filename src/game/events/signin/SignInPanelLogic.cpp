/*
 * Shows the sign-in rewards, one card per day, and claims through SignInModule when the player
 * leaves by the close button or by Back. Every show reads the module's info again and refreshes
 * the cards, which are found by name or created on first use. The out animation ends the sign-in
 * popup task.
 */
#include "engine/ui/Text.h"
#include "game/events/signin/SignInDayItemLogic.h"
#include "game/events/signin/SignInModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

// Offers the day's reward. Every way out of it claims.
class SignInPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_panel, "Panel");
    Bind(_des, _panel, "Des");
    Bind(_days, _panel, "Days");

    const Action claim{&GameManager::GetSignInModule(), &SignInModule::SignInHandler};
    BindButton("Panel/CloseBtn", claim);
    BindOnceIn("Back", claim);
  }

  void OnShow() override {
    const SignInInfo& info = GameManager::GetSignInModule().Info();
    _des->SetText(info.des);
    for (const SignInInfoItem& item : info.itemList) ViewOf(item.day)->RefreshUI(item);
  }

  void OnOutAnim() override { PopTaskManager::EndCurrent(PopTaskType::TaskSignIn); }
  Handle<Node> AnimTran() const override { return _panel; }

  // The template may bring a day's card itself, to give it a look of its own.
  Handle<SignInDayItemLogic> ViewOf(int day) {
    const std::string name = Format("Day{0}", day);
    const Handle<Node> card = _days->FindChild(name);
    if (!card) {
      auto view = UIManager().GetItem<SignInDayItemLogic>(UIItem::SignInDayItem, _days);
      // The name is what FindChild looks for, so the next show reuses this card instead of adding
      // a second one for the day.
      view->Root()->SetName(name);
      return view;
    }

    // A card from the template gets its logic once; later shows find it there.
    if (!card->GetComponent<SignInDayItemLogic>()) card->AddComponent<SignInDayItemLogic>()->Init();
    return card->GetComponent<SignInDayItemLogic>();
  }

  Handle<Node> _panel;
  Handle<Text> _des;
  Handle<Node> _days;
};

const PanelRegistration<SignInPanelLogic> kRegistration(UIPanel::SignIn);

}  // namespace
}  // namespace Tessel
