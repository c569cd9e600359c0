/*
 * Runs the placing and moving of map objects through a pool of editor objects. An editor whose
 * edit is over may still be fading, so a new edit takes an idle one or adds another, and _currEdi
 * names the one in use. MapMoudle holds the sprite being edited and the variant it began with;
 * ending, cancelling or recycling clears that sprite.
 */
#include "game/framework/core/TesselGame.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/editor/MEditorObject.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/world/GameWorld.h"
#include "game/world/input/GameWorldInput.h"
#include "game/world/map/MapMoudle.h"

namespace Tessel {

Ref<MEditorObject> GameWorld::AddEditorObject() {
  auto editor = MakeRef<MEditorObject>();
  editor->SetNotify({this, &GameWorld::EditstateListener}, {this, &GameWorld::OnComplete},
                    {this, &GameWorld::OnMoveBomb});
  list_editObjs.push_back(editor);
  return editor;
}

bool GameWorld::IsEditorActive() const {
  return _currEdi && _currEdi->Active();
}

Ref<MSpriteInfo> GameWorld::EditObjectsNew(MSpriteType type, int dataId, int rowIndex, int colIndex, int spriteId) {
  if (spriteId != 0 && MapHelper::GetSpriteInfoById(spriteId)) return nullptr;

  Ref<MSpriteInfo> sprite = MapHelper::CreateNewSprite(type, dataId, rowIndex, colIndex, spriteId);
  ActiveEditting(sprite, /*isNew=*/true);
  return sprite;
}

void GameWorld::ActiveEditting(const Ref<MSpriteInfo>& comp, bool isNew) {
  if (!comp || comp->SpriteType() == MSpriteType::MapDec || comp->SpriteType() == MSpriteType::Terrain) return;

  MapMoudle& map = MapMoudle::Get();
  // This passes on the variant of the previous edit, so it must run before EditResPropertyIndex is
  // overwritten below.
  if (!CheckMEditChange(comp, map.EditResPropertyIndex)) return;

  MapCommon::BeginUIIgnore();
  _isEdittingObj = true;
  // Picking up the sprite that is already being edited only takes hold of it again; its editor
  // keeps its state.
  if (comp == map.EdittingSprite()) return;

  map.SetEdittingSprite(comp);
  map.EditResPropertyIndex = comp->PropertyIndex();
  _currEdi->setEditorObjData(comp.Get(), isNew);
  _currEdi->InitOffset(_mapInput->MouseX(), _mapInput->MouseY());
  _currEdi->updateView();
  _currEdi->show();
}

bool GameWorld::CheckMEditChange(const Ref<MSpriteInfo>& info, int16_t index) {
  Ref<MEditorObject> own;
  Ref<MEditorObject> spare;
  // Works on a copy, because finishing an edit runs callbacks, and one that adds an editor would
  // invalidate the loop.
  for (const Ref<MEditorObject>& editor : std::vector(list_editObjs)) {
    if (editor->Active() && editor->EditObject() == info) {
      if (editor->IsWaitting()) return false;
      own = editor;
      continue;
    }
    if (editor->Active() && !editor->IsWaitting()) editor->DoChange(index);
    // Asked again because DoChange may have started the fade. If A was just finished and now waits
    // while B is idle, B becomes the spare; if both wait, a new editor is made.
    if (!editor->IsWaitting()) spare = editor;
  }

  _currEdi = own ? own : spare;
  if (!_currEdi) {
    _currEdi = AddEditorObject();
    _currEdi->bindMap(MapHelper::CurMapData().Get());
  }
  return true;
}

void GameWorld::UpdateEdittingPos() {
  if (IsEditorActive() && MapMoudle::Get().EdittingSprite()) _currEdi->moveTo(_mapInput->MouseX(), _mapInput->MouseY());
}

void GameWorld::EditMoveObjectTo(GridIndex index) {
  if (!IsEditorActive()) return;

  const Vec2 anchor = MapData()->AnchorOf(index.Row, index.Col);
  // moveTo takes map coordinates, so the cell is turned into its anchor first.
  _currEdi->moveTo(anchor.x, anchor.y);
}

void GameWorld::EditObjectsEnd(int16_t index) {
  if (!IsEditorActive()) return;

  _currEdi->OnEditEnd(index);
  MapMoudle::Get().SetEdittingSprite(nullptr);
}

void GameWorld::EditObjectsCancel(int16_t index) {
  if (!IsEditorActive()) return;

  _currEdi->OnEditCancel(index);
  MapMoudle::Get().SetEdittingSprite(nullptr);
  // The bomb's highlight goes with the edit, unless the targets are locked.
  OnMoveBombDict(std::nullopt);
}

void GameWorld::EditObjectsRecyle() {
  if (!IsEditorActive()) return;

  _currEdi->OnEditRecyle();
  MapMoudle::Get().SetEdittingSprite(nullptr);
  OnMoveBombDict(std::nullopt);
}

void GameWorld::ChangePropertyIndex(int16_t index) {
  if (IsEditorActive()) _currEdi->ChangePropertyIndex(index);
}

void GameWorld::EditstateListener(bool state) {
  // The broadcast carries no state, so it is stored first for the listeners to read.
  MapMoudle::Get().SetBuildingPlantState(state);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_BUILD_MOVE_STATE);
}

void GameWorld::OnComplete(int spId) {
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_BUILD_MOVE_COMPLETE, spId);
}

}  // namespace Tessel
