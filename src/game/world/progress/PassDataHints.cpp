/*
 * Builds the message boxes for closing, leaving and entering a scene. The methods pick a BoxTexts
 * constant, fill a box through NewBox and queue it with the game manager. Where OK continues a
 * scene switch, its callback first tells the scene module that the hint has been shown and then
 * calls SwitchScene.
 */
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/Scene.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// The text keys of one box. A box without a cancel text has no such button.
struct BoxTexts {
  int title;
  int content;
  int ok;
  int cancel = 0;
};

constexpr BoxTexts kClosedTexts{1242, 1246, 1245};
constexpr BoxTexts kLeaveTexts{1243, 1244, 1238, 1239};
constexpr BoxTexts kEnterTexts{1252, 1255, 1253, 1254};
constexpr BoxTexts kPreviousClosesTexts{1068, 1066, 1012, 1013};

constexpr float kIconScale = 0.95f;
constexpr int kSecondsPerHour = 3600;

template <class... Para>
Ref<MessageBoxInfo> NewBox(const BoxTexts& texts, const Para&... para) {
  Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(texts.title);
  // The parameters go into the content text alone.
  box->content = Localization::Get(texts.content, para...);
  box->ok = Localization::Get(texts.ok);
  box->showCancel = texts.cancel != 0;
  if (box->showCancel) box->cancel = Localization::Get(texts.cancel);
  box->iconScale = kIconScale;
  return box;
}

// With the scene's icon on its pedestal, as on the map-switch panel.
void QueueWithSceneIcon(const Ref<MessageBoxInfo>& box, int sceneId) {
  box->icon = "UI/map/map_box3";
  box->iconUpOffset = 25;
  box->icon1 = SceneEx::GetIcon(sceneId);
  box->icon1Scale = kIconScale;
  box->icon1OffsetX = -7;
  box->icon1OffsetY = 39;
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

}  // namespace

void PassData::ShowCloseHint() {
  // Scenes whose row does not say 1 close without a box.
  if (_scene->getIsMain() != 1) return;

  const Ref<MessageBoxInfo> box = NewBox(kClosedTexts, Name());
  box->isDistinct = true;
  // The id keeps the keys of different scenes apart: scene 7 gets pass_close_hint7.
  box->distinctKey = "pass_close_hint" + ToText(_id);
  QueueWithSceneIcon(box, _id);
}

void PassData::ShowLeaveHint(int targetId) {
  const Ref<MessageBoxInfo> box = NewBox(kLeaveTexts);
  // Captures the module and the id, not this, so the module must outlive the box but this record
  // need not. The flag is set before SwitchScene, so that the repeated switch finds the hint
  // already shown.
  box->okCallback = Action([&scenes = _sceneModule, targetId] {
    scenes.SetAreadyShowLeaveHint();
    scenes.SwitchScene(targetId);
  });
  QueueWithSceneIcon(box, _id);
}

void PassData::ShowEnterHint() {
  // The close condition holds hours: 48 becomes 172800 seconds.
  const Ref<MessageBoxInfo> box =
      NewBox(kEnterTexts, ComUtils::SecondsToString(_scene->getCloseCon(1) * kSecondsPerHour));
  box->okCallback = Action([&scenes = _sceneModule, targetId = _id] {
    scenes.SetAreadyShowEnterHint();
    scenes.SwitchScene(targetId);
  });
  QueueWithSceneIcon(box, _id);
}

bool PassData::ShowPrePassCloseHint(int targetId) {
  const Ref<PassData> previous = _sceneModule.FindPassById(SceneEx::GetLastSceneId(_id));
  // A previous scene that cannot be entered has nothing left to close; false tells the caller that
  // no box holds up the switch.
  if (!previous || !previous->CanEnter()) return false;

  const Ref<MessageBoxInfo> box = NewBox(kPreviousClosesTexts, Name(), previous->Name());
  box->icon = "UI/bigpic/bigpic-8";
  box->okCallback = Action([&scenes = _sceneModule, targetId] {
    // Sets both flags, so that agreeing here also counts as having seen the leave hint.
    scenes.SetAreadyShowLeaveHint();
    scenes.SetAreadyShowPreCloseHint();
    scenes.SwitchScene(targetId);
  });
  GameManager::ShowMessageBox(box, /*popTask=*/true);
  return true;
}

}  // namespace Tessel
