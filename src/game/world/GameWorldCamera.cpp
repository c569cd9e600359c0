/*
 * Points the camera at positions, nodes and sprites by way of CameraControl, and does nothing as
 * long as no control is bound. On entering a scene it chooses what to frame: the order board of a
 * main scene if there is one, otherwise the main player. It also tells UI that follows the map
 * when to place itself anew.
 */
#include "engine/scene/Node.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/orders/board/MapItemOrderBoard.h"
#include "game/staticdata/Localization.h"
#include "game/story/StoryMoudle.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/world/GameWorld.h"
#include "game/world/camera/CameraControl.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// It moves the camera itself, from its first frame on.
constexpr int kOpeningStory = 1;

// Met only on a map that the content gives no player character.
constexpr int kNoPlayerTitle = 220006;
constexpr int kNoPlayerText = 220007;
constexpr int kNoPlayerOk = 220008;
constexpr int kNoPlayerCancel = 220009;

void WarnOfMissingPlayer() {
  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kNoPlayerTitle);
  box->content = Localization::Get(kNoPlayerText);
  box->ok = Localization::Get(kNoPlayerOk);
  box->cancel = Localization::Get(kNoPlayerCancel);
  box->showCancel = true;
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

}  // namespace

void GameWorld::ViewTarget(const Node& target, float timeLength, float endOrthographicSize) {
  ViewPosition(target.Position(), timeLength, endOrthographicSize);
}

void GameWorld::ViewPosition(Vec3 position, float timeLength, float endOrthographicSize) {
  if (_camCtrl) _camCtrl->ViewPosition(position, timeLength, endOrthographicSize);
}

void GameWorld::ViewPositionOffSet(Vec3 offset, float timeLength, float endOrthographicSize) {
  if (_camCtrl) _camCtrl->ViewPositionOffSet(offset, timeLength, endOrthographicSize);
}

void GameWorld::FocusAtScene() {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  if (!scene) return;
  if (FindModule<StoryMoudle>(GameModule::Story)->GetNeedPlayStoryID(scene->SceneId()) == kOpeningStory) return;

  if (scene->IsMainScene()) {
    const auto boards = scene->FindBuildingByType<MapItemOrderBoard>();
    if (!boards.empty()) return FocusSprite(boards.front()->MsInfo());
  }
  // The player is created if need be but not shown. If there is still none, FocusMainPlayer puts
  // up the warning.
  FocusMainPlayer(scene->GetMainPlayer(/*needCreate=*/true, /*needShow=*/false));
}

void GameWorld::FocusMainPlayer(const Ref<MapItemMainPlayer>& mainPlayer) {
  if (!mainPlayer) return WarnOfMissingPlayer();

  FocusSprite(mainPlayer->MsInfo());
}

void GameWorld::FocusSprite(const Ref<MSpriteInfo>& sprite) {
  // A sprite may have no view yet, or none at all; the camera then stays where it is.
  const Handle<Node> view = sprite ? sprite->Display().GetNode() : nullptr;
  // A time of 0 asks for a jump, not a glide.
  if (view && _camCtrl) _camCtrl->ViewTarget(view.Get(), 0, kKeepZoom);
}

bool GameWorld::IsOperatingCam() const {
  return _camCtrl && _camCtrl->IsOperating();
}

bool GameWorld::isDirty_UI() {
  // The exchange has to stand first. Behind the camera test it would be skipped while the camera
  // is dirty, and the flag would report the same change once more later.
  return std::exchange(_forceDirtyUI, false) || (_camCtrl && _camCtrl->isDirty());
}

}  // namespace Tessel
