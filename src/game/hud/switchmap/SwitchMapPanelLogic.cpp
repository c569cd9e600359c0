/*
 * Runs the chart on which the player picks a scene to travel to. OnInit binds the nodes once, and
 * OnShow picks the page and fills the cells. _curChapterIndex is the state from which the title,
 * the map picture, the arrows and the cells are drawn, so a change of page goes through TurnPage,
 * which redraws them together. A guiding arrow can point at one scene: EnterLockPass and
 * OnPointOut both lead to OnShowArrow, which may turn the page first, and OnFrameUpdate takes the
 * arrow away when its time has run out.
 */
#include "game/hud/switchmap/SwitchMapPanelLogic.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/hud/switchmap/ActivityPassItemLogic.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/resources/icons/IconEx.h"
#include "game/resources/icons/IconManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/Chapter.h"
#include "game/staticdata/rows/Scene.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/world/chapters/ChapterMes.h"
#include "game/world/chapters/PassItemLogic.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const PanelRegistration<SwitchMapPanelLogic> kRegistration(UIPanel::SwitchMap);

constexpr int kLockedTitle = 1062;
constexpr int kLockedText = 1063;
constexpr int kOkText = 1012;

constexpr int kArrowMs = 5000;
const Vec3 kArrowOverCell{-60, 290, 0};
const Vec3 kArrowOverSlot{-60, 300, 0};

Ref<PassData> PassOf(int sceneId) {
  return GameManager::GetSceneModule().FindPassById(sceneId);
}

// A template because the chapter cells and the activity slots are different classes that both
// offer NewHandPos and NewHandBtn. The position and the target are set before TargetUIReadyNotify
// is called.
template <class Cell>
void MakeTutorialTarget(const SmallStep& pickScene, const Cell& cell) {
  const Vec3 position = NewHandManager::WorldPos2NewHandPos(cell.NewHandPos());
  NewHandManager::RegisterPos(pickScene, position.x, position.y);
  NewHandManager::SetTargetUIObj(cell.NewHandBtn(), NewHandPassEventType::Down2Click);
  NewHandManager::TargetUIReadyNotify();
}

}  // namespace

void SwitchMapPanelLogic::OnInit() {
  _animFadeIncludeInactive = true;
  Bind(_backGround, "BackGround");
  Bind(_offset, "Offset");
  Bind(_titleTxt, "TitleTxt");
  Bind(_arrowImg, "ArrowImg");
  Bind(_mapImg, "MapImg");
  Bind(_mapItemGrid, "MapItemGrid");
  Bind(_menu1, "LeftMenuGrid/Menu1");
  _timeLimitSlots = BindSlots("TimeLimitPass");
  _activitySlots = BindSlots("ActivityPass");
  // Needs _arrowImg, so it comes after the Bind calls.
  AutoHideArrow();

  _leftArrows = BindButton("LeftArrows", {this, [this] { TurnPage(-1); }});
  _rightArrows = BindButton("RightArrows", {this, [this] { TurnPage(1); }});
  BindButton("BackGround", {this, &SwitchMapPanelLogic::OnCloseClick});
  BindButton("CloseBtn", {this, &SwitchMapPanelLogic::OnCloseClick});
}

SwitchMapPanelLogic::Slots SwitchMapPanelLogic::BindSlots(const std::string& name) const {
  Slots slots;
  for (int i = 0; i < Count(slots); ++i) {
    // The nodes are numbered from 1 while the array counts from 0, so TimeLimitPass1 becomes slot
    // 0 and TimeLimitPass2 slot 1.
    slots[i] = GetUIGameObject(name + ToText(i + 1))->AddComponent<ActivityPassItemLogic>();
    slots[i]->Init(UIItem::ActivityPassItem);
  }
  return slots;
}

void SwitchMapPanelLogic::OnShow() {
  // Comes before the cells are filled, so that they are drawn from the checked states.
  GameManager::GetSceneModule().TryCheckSceneOpenState();
  const Ref<PassData> here = PassOf(GameManager::CurSceneID());
  // The page follows the player only from an explore scene whose chapter is known. From elsewhere
  // the page of the last visit stays, since OnHide does not reset _curChapterIndex.
  if (here && here->GetSceneType() == SceneType::ExploreScene) {
    const int chapter = here->SceneData()->getChapter();
    if (SceneEx::GetChapterMesByID(chapter)) _curChapterIndex = SceneEx::GetChapterIndexByID(chapter);
  }

  // A scene that opened while the chart was closed shows its unlocking now: until then its cell stays locked to taps.
  RefreshNormalPassItem(/*needShowUnlock=*/true);
  RefreshActivityPassItem();
  ShowItemInAnim();
  // Also sets the map picture again, which OnHide has unloaded.
  refreshArrows();
  _menu1->SetOn(true);

  ListenWhileShown(GameEvents::EVENT_PASS_LOCK, {this, &SwitchMapPanelLogic::EnterLockPass});
  RefreshWhileShown({GameEvents::EVENT_MAP_REFRESH}, {this, &SwitchMapPanelLogic::RefreshMapState});
  RefreshWhileShown({GameEvents::EVENT_POINT_OUT}, {this, &SwitchMapPanelLogic::OnPointOut});
}

void SwitchMapPanelLogic::OnInAnim() {
  for (const auto& cell : _passItems) cell->AfterInAnim();

  GetWayMoudule& getWay = GetWayMoudule::Get();
  getWay.Tigger();
  // The scene id is kept only for a search of this panel's type, where OnPointOut can read it.
  if (getWay.CurrGetType() != WayType::SwitchMap) getWay.SetCurrGetsceneId(0);
  OfferTutorialTarget();
}

// Only images are let go here. The cells themselves stay in _passItems and in the slots, and the
// next OnShow fills them again.
void SwitchMapPanelLogic::OnHide() {
  AutoHideArrow();
  GetWayMoudule::Get().SetCurrGetsceneId(0);

  IconManager::GetIns().UnloadImage(_mapImg.Get());
  for (const auto& cell : _passItems) cell->UnloadImage();
  for (const Slots& slots : {_timeLimitSlots, _activitySlots}) {
    for (const auto& slot : slots) slot->UnloadImage();
  }
}

void SwitchMapPanelLogic::OnFrameUpdate(int64_t /*time*/, int delta) {
  if (_arrowleftTime == 0) return;

  // A frame longer than the remainder takes the value below 0: 10 ms left and a delta of 16 give
  // -6. AutoHideArrow then sets it back to exactly 0, which the test above needs.
  _arrowleftTime -= delta;
  if (_arrowleftTime <= 0) AutoHideArrow();
}

// Logs and returns an empty Ref for an index without a chapter, so callers have to test the
// result.
Ref<ChapterMes> SwitchMapPanelLogic::ShownChapter() const {
  Ref<ChapterMes> chapter = SceneEx::GetChapterMesByIndex(_curChapterIndex);
  if (!chapter) Debug::LogError("章节信息为null");
  return chapter;
}

void SwitchMapPanelLogic::RefreshNormalPassItem(bool needShowUnlock) {
  const Ref<ChapterMes> chapter = ShownChapter();
  if (!chapter) return;

  _titleTxt->SetText(Localization::Get(chapter->ChapterData()->getName()));
  // The list only grows, and its cells are reused by position. After a chapter of 6 scenes, one of
  // 4 makes no new cell: cells 0 to 3 are refreshed, and cells 4 and 5 are hidden without a
  // refresh.
  while (Count(_passItems) < chapter->SceneCnt()) {
    _passItems.push_back(UIManager().GetItem<PassItemLogic>(UIItem::PassItem, _mapItemGrid));
  }
  for (int i = 0; i < Count(_passItems); ++i) {
    _passItems[i]->SetActive(i < chapter->SceneCnt());
    if (i < chapter->SceneCnt()) _passItems[i]->RefreshUI(chapter->GetSceneByIndex(i), needShowUnlock);
  }
}

// The two kinds pass different tests: a time-limited scene needs CanView, while an activity scene
// needs the state Show or CanEnter. Scenes keep the order of SceneEx, and since each kind has two
// slots, a third that passes is not shown.
void SwitchMapPanelLogic::RefreshActivityPassItem() {
  std::vector<Ref<Scene>> timeLimited;
  for (int i = 0; i < SceneEx::TimeLimitSceneCnt(); ++i) {
    const Ref<PassData> pass = PassOf(SceneEx::GetTimeLimitSceneByIndex(i)->getId());
    if (pass && pass->CanView()) timeLimited.push_back(pass->SceneData());
  }
  FillSlots(_timeLimitSlots, timeLimited);

  std::vector<Ref<Scene>> activities;
  for (int i = 0; i < SceneEx::ActivitySceneCnt(); ++i) {
    const Ref<PassData> pass = PassOf(SceneEx::GetActivitySceneByIndex(i)->getId());
    if (pass && (pass->State() == SceneState::Show || pass->CanEnter())) activities.push_back(pass->SceneData());
  }
  FillSlots(_activitySlots, activities);
}

// Slots past the end of the list are hidden but still refreshed, with the fallback of ElementOr.
// One scene for two slots gives slot 0 that scene and slot 1 an empty Ref.
void SwitchMapPanelLogic::FillSlots(const Slots& slots, const std::vector<Ref<Scene>>& scenes) {
  for (int i = 0; i < Count(slots); ++i) {
    slots[i]->SetActive(i < Count(scenes));
    slots[i]->RefreshUI(ElementOr(scenes, i));
  }
}

void SwitchMapPanelLogic::RefreshMapState() {
  RefreshNormalPassItem(/*needShowUnlock=*/true);
  RefreshActivityPassItem();
}

void SwitchMapPanelLogic::refreshArrows() {
  // With 3 chapters, index 0 shows only the right arrow, index 1 both and index 2 only the left
  // one.
  UIEx::SetActiveEx(_leftArrows, _curChapterIndex > 0);
  UIEx::SetActiveEx(_rightArrows, _curChapterIndex < SceneEx::ChapterCnt() - 1);
  if (const Ref<ChapterMes> chapter = ShownChapter()) {
    GameManager::SetUISprite(IconEx::GetIconPathByIconId(chapter->ChapterData()->getIcon()), _mapImg.Get());
  }
}

void SwitchMapPanelLogic::ShowItemInAnim() const {
  for (const auto& cell : _passItems) cell->ShowInAnim(/*includeLocked=*/false);
}

// An unlock animation ends here too, so that the cell can take another scene.
void SwitchMapPanelLogic::HideItemEffect() const {
  for (const auto& cell : _passItems) {
    cell->HideEffect();
    cell->HideUnlockEffectObjs();
    cell->ResetState();
  }
}

void SwitchMapPanelLogic::OfferTutorialTarget() const {
  // The travel lesson needs at least one chapter cell, because front() of an empty vector is
  // undefined. The slots are a fixed array of two, so their front() exists in any case.
  if (NewHandManager::CheckCurStep(TravelLesson::kPickScene) && !_passItems.empty()) {
    MakeTutorialTarget(TravelLesson::kPickScene, *_passItems.front());
  } else if (NewHandManager::CheckCurStep(TimeLimitLesson::kPickScene)) {
    MakeTutorialTarget(TimeLimitLesson::kPickScene, *_timeLimitSlots.front());
  }
}

// Moves by step chapters: the buttons pass 1 or -1, while OnShowArrow can pass a longer jump. A
// step to an index without a chapter changes nothing.
void SwitchMapPanelLogic::TurnPage(int step) {
  if (!SceneEx::GetChapterMesByIndex(_curChapterIndex + step)) return;

  _curChapterIndex += step;
  refreshArrows();
  // The same cells are about to take the next chapter's scenes, so the effects of the old ones are
  // ended before the refresh.
  HideItemEffect();
  for (const auto& cell : _passItems) cell->SetCanShowEffect(true);
  RefreshNormalPassItem(/*needShowUnlock=*/true);
  // The arrow was placed for the page just left.
  AutoHideArrow();
  ShowItemInAnim();
}

void SwitchMapPanelLogic::OnCloseClick() {
  HideItemEffect();
  CloseSelf();
}

// Explains a locked scene by the one before it. If that one is locked too, the arrow points at it;
// if it is not, a message box is shown instead. With no earlier scene, only the old arrow goes.
void SwitchMapPanelLogic::EnterLockPass(int, int64_t sceneId, IShareableData*) {
  AutoHideArrow();
  const Ref<PassData> previous = PassOf(SceneEx::GetLastSceneId(static_cast<int>(sceneId)));
  if (!previous) return;
  if (previous->Locked()) return OnShowArrow(*previous->SceneData());

  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kLockedTitle);
  box->content = Localization::Get(kLockedText);
  box->icon = "UI/main/main_button_task";
  box->ok = Localization::Get(kOkText);
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

void SwitchMapPanelLogic::OnPointOut() {
  if (GetWayMoudule::Get().CurrGetType() != WayType::SwitchMap) return;

  AutoHideArrow();
  // A tween still running on the node could go on changing it after OnShowArrow has placed it.
  Tweens::Kill(_arrowImg->GetNode());
  if (const Ref<PassData> pass = PassOf(GetWayMoudule::Get().CurrGetsceneId())) OnShowArrow(*pass->SceneData());
}

void SwitchMapPanelLogic::OnShowArrow(const Scene& scene) {
  // The position is worked out first, so a scene without a cell neither turns the page nor shows
  // an arrow.
  const std::optional<Vec3> position = ArrowPositionFor(scene);
  if (!position) return;

  const int chapter = scene.getChapter();
  if (SceneEx::GetChapterMesByID(chapter) && SceneEx::GetChapterIndexByID(chapter) != _curChapterIndex) {
    // The difference lands on the right page: from index 1 to index 4 the step is 3. This has to
    // come before the arrow is shown, since TurnPage hides it.
    TurnPage(SceneEx::GetChapterIndexByID(chapter) - _curChapterIndex);
  }

  _arrowImg->SetAlpha(1);
  _arrowImg->GetNode().SetLocalPosition(*position);
  _arrowImg->GetNode().SetActive(true);
  _arrowleftTime = kArrowMs;
}

// Nothing for a scene that has no cell.
std::optional<Vec3> SwitchMapPanelLogic::ArrowPositionFor(const Scene& scene) const {
  if (static_cast<SceneType>(scene.getMapType()) == SceneType::ExploreScene) {
    // Explore scenes take their place from the scene's own row, so the position is known even
    // while another chapter's page is shown. A scene at (100, -50) gives (40, 240).
    return Vec3(scene.getPos_X(), scene.getPos_Y(), 0) + kArrowOverCell;
  }

  for (const Slots& slots : {_activitySlots, _timeLimitSlots}) {
    for (const auto& slot : slots) {
      // A hidden slot is passed over even when its scene id matches.
      if (slot->SceneId() != scene.getId() || !slot->GetNode().IsActiveSelf()) continue;

      // The slot's position is converted to the space of the arrow's parent, because OnShowArrow
      // sets a local position.
      const Vec2 cell = _arrowImg->GetNode().Parent()->ToLocal(slot->GetNode().Position());
      return Vec3(cell, 0) + kArrowOverSlot;
    }
  }
  return std::nullopt;
}

void SwitchMapPanelLogic::AutoHideArrow() {
  _arrowImg->GetNode().SetActive(false);
  _arrowleftTime = 0;
}

}  // namespace Tessel
