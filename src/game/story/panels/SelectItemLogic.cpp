/*
 * Fills one answer button from its StoryChoose row and turns a tap into the IsSelect mark, which
 * stays up until the owner clears it.
 */
#include "game/story/panels/SelectItemLogic.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/StoryChoose.h"

namespace Tessel {
namespace {

const ItemRegistration<SelectItemLogic> kRegistration(UIItem::SelectItem);

}  // namespace

void SelectItemLogic::OnInit() {
  Bind(_txt, "lab");
  GetNode().GetComponent<Button>()->onClick.Add({this, [this] { IsSelect = true; }});
}

void SelectItemLogic::RefreshUI(int chooseId) {
  // Kept even when the row is missing: the label then stays unchanged, but Index() still gives
  // this id.
  _index = chooseId;
  if (const Ref<StoryChoose> row = StaticDataFactory::findStoryChoose(chooseId)) {
    _txt->SetText(Localization::Get(row->getButtonTxt()));
  }
}

}  // namespace Tessel
