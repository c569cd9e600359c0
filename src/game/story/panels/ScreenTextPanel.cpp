#include "engine/base/Text.h"
#include "engine/ui/Text.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/GameText.h"
#include "game/story/script/ConversationLine.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

// Shows the lines of a text one after another, each for the same time. They come from the English column whatever
// the language, since that holds their markup.
class ScreenTextPanel : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int /*delta*/) override {
    if (time - _lastTime > _lineTime) ShowNext();
  }

 private:
  void OnInit() override { Bind(_title, "title_lbl"); }

  void OnShow() override {
    const UIDataModule& ui = GameManager::GetUIDataModule();
    _showIndex = 0;
    _lineTime = ui.ScreenNextTime;
    const Ref<GameText> row = StaticDataFactory::findGameText(ui.ScreenTextId);
    if (!row) return;

    _talks = Split(row->getText_EN(), ConversationLine::kSeparator);
    ShowNext();
  }

  void ShowNext() {
    if (!IsIndexOf(_talks, _showIndex)) {
      GameManager::GetUIDataModule().ShowScreenText = false;
      return;
    }
    _lastTime = VirtualTime::CurTime;
    _title->SetText(_talks[_showIndex++]);
  }

  Handle<Text> _title;
  std::vector<std::string> _talks;
  int _showIndex = 0;
  int _lineTime = 1;
  int64_t _lastTime = 0;
};

const PanelRegistration<ScreenTextPanel> kRegistration(UIPanel::ScreenText);

}  // namespace
}  // namespace Tessel
