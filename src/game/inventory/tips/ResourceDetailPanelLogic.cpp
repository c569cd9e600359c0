/*
 * Describes the resource that is being pressed and keeps the panel above it. OnShow takes the
 * resource from the UI data module, so it has to be stored there before the panel opens. After
 * that OnFrameUpdate moves the panel when the world reports a change; the texts are not renewed.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/inventory/gathering/MapResourceEx.h"
#include "game/inventory/items/ItemEx.h"
#include "game/map/model/MapUtils.h"
#include "game/staticdata/Localization.h"
#include "game/ui/BaseUIPanel.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

constexpr int kCostText = 1067;

// Ids without an item icon are looked up as currencies.
std::string IconOfDrop(int id) {
  const std::string icon = ItemEx::GetIconStrByID(id);
  return icon.empty() ? GameManager::GetMoneyIconStr(id) : icon;
}

// What a long press on a resource shows: its name, its first drop and its durability.
class ResourceDetailPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_backImg, "BackImg");
    Bind(_iconImg, "IconImg");
    Bind(_nameLbl, "NameLbl");
    Bind(_costLbl, "CostLbl");
  }

  void OnShow() override {
    _resource = GameManager::GetUIDataModule().CurPressResourceInfo.As<MapItemNormalResource>();
    // Without a normal resource the panel keeps its former content, and OnFrameUpdate does
    // nothing.
    if (!_resource) return;

    ResetPos();
    GameManager::SetUISprite(IconOfDrop(_resource->FirstDropID()), _iconImg.Get());
    _nameLbl->SetText(MapResourceEx::GetName(_resource->ID()));
    // A durability of 12 is shown as the localized label followed by ":12".
    _costLbl->SetText(Localization::Get(kCostText) + ":" + ToText(_resource->Durability()));
  }

  void OnFrameUpdate(int64_t /*time*/, int /*delta*/) override {
    if (_resource && GameWorld::GetIns().isDirty_UI()) ResetPos();
  }

  Handle<Node> AnimTran() const override { return _backImg; }

  // Reads _resource without a check, so callers must have tested it. The position is converted
  // relative to this panel's root, since it is set as a local one.
  void ResetPos() { _backImg->SetLocalPosition(MapUtils::MapWorldPos2UIPos(_resource->TopPos(), _rootObj.Get())); }

  Handle<MapItemNormalResource> _resource;
  Handle<Node> _backImg;
  Handle<Image> _iconImg;
  Handle<Text> _nameLbl;
  Handle<Text> _costLbl;
};

const PanelRegistration<ResourceDetailPanelLogic> kRegistration(UIPanel::ResourceDetail);

}  // namespace

}  // namespace Tessel
