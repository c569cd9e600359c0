/*
 * Shows a tip image that is button, animated node and source of the position in one; a tap on it
 * opens the collections panel. RefreshUI is empty because nothing in the bubble depends on the
 * binder it is given.
 */
#include "engine/scene/Node.h"
#include "game/ui/BaseUIItem.h"
#include "game/ui/UICollection.h"
#include "game/world/tips/ISceneTipUI.h"

namespace Tessel {
namespace {

// The bubble over the collection house while a set is complete.
class CollectionsTipItemLogic : public BaseUIItem, public ISceneTipUI {
  void OnInit() override {
    Bind(_backImg, "BackImg");
    BindButton("BackImg", [] { UICollection::GetIns().OpenUI(UIPanel::Collections, /*anim=*/true); });
  }

  Handle<Node> TipRoot() const override { return _rootObj; }
  Handle<Node> TipAnimTran() const override { return _backImg; }
  Handle<RectTransform> TipPosTran() const override { return _backImg->GetRectTransform(); }
  void RefreshUI(ISceneTipBinder& /*binder*/) override {}

  Handle<Node> _backImg;
};

const ItemRegistration<CollectionsTipItemLogic> kRegistration(UIItem::CollectionsTipItem);

}  // namespace

}  // namespace Tessel
