#include "game/boot/BootTrace.h"
#include "game/boot/screens/LoadingPicItemLogic.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/story/StoryMoudle.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/widgets/MyButton.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

// Milliseconds before the button appears, and until its entrance gives way to its resting look.
constexpr int kButtonDelay = 300;
constexpr int kEntranceTime = 850;

constexpr int kOpeningStoryId = 1;
constexpr char kOpeningScript[] = "story0_1_entry";
constexpr int kOpeningBuildings[] = {1004410, 1007024};
constexpr Vec3 kOpeningView{-8, 13.3f, 0};
constexpr float kCameraJumpSeconds = 0.001f;

// The story begins as soon as the player presses start, so its first scene is made ready behind this panel.
void PrepareOpeningStory() {
  const Handle<StoryMoudle> stories = FindModule<StoryMoudle>(GameModule::Story);
  if (stories->GetNeedPlayStoryID(GameManager::CurSceneID()) != kOpeningStoryId) return;

  stories->PreLoadStory(kOpeningScript);
  for (const int id : kOpeningBuildings) {
    if (const Ref<MapObjectProperty> object = MapObjectEx::GetMapObjByIdAndType(id, MSpriteType::Building, 0)) {
      GameObjectManager::GetIns().PerLoadSth(object->res_path + ".prefab", ResourceType::AssetType_prefab);
    }
  }
  GameWorld::GetIns().ViewPosition(kOpeningView, kCameraJumpSeconds);
}

void OnLoginClick() {
  GameManager::GetUIDataModule().EnterGamePanelClose = true;
  TraceBootStep(BIEvent::kUiMapStart);
}

// The start button, shown once over the loading picture when the first map is ready. The world closes it.
class EnterGamePanelLogic : public BaseUIPanel {
  enum class ButtonState { Hidden, Entering, Resting };

  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnFrameUpdate(int64_t time, int delta) override;

  void OnPictureCreated(Ref<LoadingPicItemLogic> picture);
  void ShowPicture();
  void SetButtonState(ButtonState state, int duration);

  Handle<MyButton> _startBtn;
  Handle<MyButton> _startBtn1;
  Ref<LoadingPicItemLogic> _picLogic;
  ButtonState _curState = ButtonState::Hidden;
  int _stateTime = 0;
};

const PanelRegistration<EnterGamePanelLogic> kRegistration(UIPanel::EnterGame);

void EnterGamePanelLogic::OnInit() {
  Bind(_startBtn, "StartBtn");
  Bind(_startBtn1, "StartBtn_01");
  BindButton("StartBtn", &OnLoginClick);
  BindButton("StartBtn_01", &OnLoginClick);
  LoadingPicItemLogic::Create(*GetUIGameObject("loadingPicItemRoot"), {this, &EnterGamePanelLogic::OnPictureCreated});
}

void EnterGamePanelLogic::OnPictureCreated(Ref<LoadingPicItemLogic> picture) {
  _picLogic = std::move(picture);
  if (Visible()) ShowPicture();
}

void EnterGamePanelLogic::ShowPicture() {
  _picLogic->OnShow();
  _picLogic->RefreshUI(/*lockOne=*/true);
}

void EnterGamePanelLogic::OnShow() {
  if (_picLogic) ShowPicture();
  GameManager::GetUIDataModule().EnterGamePanelReady = true;
  SetButtonState(ButtonState::Hidden, kButtonDelay);
  PrepareOpeningStory();
}

void EnterGamePanelLogic::OnHide() {
  if (_picLogic) _picLogic->OnHide();
}

void EnterGamePanelLogic::OnFrameUpdate(int64_t /*time*/, int delta) {
  if (_curState == ButtonState::Resting) return;

  _stateTime -= delta;
  if (_stateTime > 0) return;
  // A button takes only the taps begun on it, so a finger on the springing one keeps it until it lifts.
  if (_curState == ButtonState::Entering && _startBtn->IsPressing()) return;
  SetButtonState(_curState == ButtonState::Hidden ? ButtonState::Entering : ButtonState::Resting, kEntranceTime);
}

void EnterGamePanelLogic::SetButtonState(ButtonState state, int duration) {
  _curState = state;
  _stateTime = duration;
  _startBtn->GetNode().SetActive(state == ButtonState::Entering);
  _startBtn1->GetNode().SetActive(state == ButtonState::Resting);
}

}  // namespace

}  // namespace Tessel
