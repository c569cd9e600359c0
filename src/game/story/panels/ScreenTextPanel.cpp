#include "engine/base/Text.h"
#include "engine/scene/Node.h"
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
// the language, since that holds their markup. Beside them it shows the template's picture named after the text's id,
// so that a picture tells of what its words do, and none for a text that has no picture.
class ScreenTextPanel : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int /*delta*/) override {
    if (time - _lastTime > _lineTime) ShowNext();
  }

 private:
  void OnInit() override {
    Bind(_title, "title_lbl");
    _pictures = FindOptional("Pictures");
  }

  void OnShow() override {
    const UIDataModule& ui = GameManager::GetUIDataModule();
    _showIndex = 0;
    _lineTime = ui.ScreenNextTime;
    ShowPictureOf(ui.ScreenTextId);
    const Ref<GameText> row = StaticDataFactory::findGameText(ui.ScreenTextId);
    if (!row) return;

    _talks = Split(row->getText_EN(), ConversationLine::kSeparator);
    ShowNext();
  }

  void ShowPictureOf(int textId) const {
    if (!_pictures) return;

    const std::string name = ToText(textId);
    for (const Ref<Node>& picture : _pictures->Children()) picture->SetActive(picture->Name() == name);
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
  Handle<Node> _pictures;
  std::vector<std::string> _talks;
  int _showIndex = 0;
  int _lineTime = 1;
  int64_t _lastTime = 0;
};

const PanelRegistration<ScreenTextPanel> kRegistration(UIPanel::ScreenText);

}  // namespace
}  // namespace Tessel
