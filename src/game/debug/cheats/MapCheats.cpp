/*
 * Developer commands for the map on screen: its overlays, buildings, camera and drawing quality.
 * The toggles keep no state of their own. Each asks the object that holds the state and then does
 * the opposite, so it stays right when something else has changed that state in between. Buildings
 * are reached through the current scene, drawing through the world and its map.
 */
#include "engine/device/Preferences.h"
#include "engine/render/Shader.h"
#include "game/debug/GMFuncClass.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/overlays/FogViewAsst.h"
#include "game/map/view/overlays/MapGridRuler.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/transactions/debug/GMTransactionType.h"
#include "game/ui/UICollection.h"
#include "game/world/GameWorld.h"
#include "game/world/camera/CameraControl.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kHighestQuality = 2;
constexpr int kLowDetail = 100;
constexpr char kVariantAtlasKey[] = "useVar";

GameWorld& World() {
  return GameWorld::GetIns();
}

// Light and night are separate layers that are switched as a pair, so that neither is left on
// alone.
void SetDark(bool isDark) {
  World().Map()->SetScreenLightActive(isDark);
  World().Map()->SetScreenNightActive(isDark);
}

}  // namespace

void GMFuncClass::GameDebug() {
  if (World().DebugActive()) {
    World().CloseDebug();
  } else {
    World().OpenDebug();
  }
}

void GMFuncClass::GamePinDebug() {
  // The pin view's state is kept in MapCommon, while the world opens and closes it.
  if (MapCommon::PinViewShowState) {
    World().ClosePinDebug();
  } else {
    World().OpenPinDebug();
  }
}

void GMFuncClass::MapCloud() {
  if (World().CloudActive()) {
    World().HideCloud();
  } else {
    World().ShowCloud();
  }
}

void GMFuncClass::MapCloudArea() {
  const Handle<FogViewAsst> overlay = World().GridRuler()->fogAsst();
  overlay->SetNavVisible(!overlay->NavVisible());
}

void GMFuncClass::GetOneBox() {
  GameManager::AddBoxToMap();
}

void GMFuncClass::UnlockNextMap() {
  GameManager::GetSceneModule().UnlockNextMap();
}

void GMFuncClass::TopRightToggle() {
  MMapConst::IsDebugMode = !MMapConst::IsDebugMode;
}

void GMFuncClass::ClearApplyBuilding() {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  for (const MapBuildingType type : {MapBuildingType::Apply, MapBuildingType::Repair, MapBuildingType::Build}) {
    // Buildings of these three types are marked invalid one by one; the other types are not
    // touched. ClearAllBuilding below deletes instead.
    for (const Ref<MapItemFunc>& building : scene->FindBuildingByType(type)) building->setValid(false);
  }
}

void GMFuncClass::ClearAllBuilding() {
  GameManager::GetSceneModule().CurSceneInfo()->DelAllBuilding();
}

void GMFuncClass::ClearExtraMainPlayer() {
  ItemHelper::GMAddItem(GMTransactionType::ClearExtraMainPlayer);
}

void GMFuncClass::UseVarAtlas() {
  // The key's presence is the switch here, not its value: the first call writes it, the next
  // removes it.
  if (Preferences::HasKey(kVariantAtlasKey)) {
    Preferences::DeleteKey(kVariantAtlasKey);
  } else {
    Preferences::SetInt(kVariantAtlasKey, 1);
  }
}

void GMFuncClass::CloseMask() {
  SetDark(false);
}

void GMFuncClass::OpenMask() {
  SetDark(true);
}

void GMFuncClass::CtrlCameraArgs() {
  UICollection& ui = UICollection::GetIns();
  // The panel is the one registered in CameraControlPanel.cpp.
  if (ui.IsUIShow(UIPanel::CAMERA_GM)) {
    ui.CloseUI(UIPanel::CAMERA_GM, /*anim=*/false);
  } else {
    ui.OpenUI(UIPanel::CAMERA_GM, /*anim=*/false);
  }
}

void GMFuncClass::CtrlCameraMoveScale() {
  CameraControl& camera = CameraControl::GetIns();
  camera.SetOperable(!camera.Operable());
}

void GMFuncClass::QualityLimit() {
  MMapConst::IgnoreQualityLimit = !MMapConst::IgnoreQualityLimit;
  // The flag alone redraws nothing, so the map is refreshed once it has changed.
  World().MapData()->refreshView();
}

void GMFuncClass::QualityLevel() {
  // Decided before the limit changes, since both steps below depend on the old value. A limit of 2
  // goes to 0 with low shader detail; any other value, 1 included, goes to 2 with full detail.
  const bool lowers = MMapConst::QualityLimit == kHighestQuality;
  Shader::SetDetailLevel(lowers ? kLowDetail : Shader::kFullDetail);
  MMapConst::QualityLimit = lowers ? 0 : kHighestQuality;
}

}  // namespace Tessel
