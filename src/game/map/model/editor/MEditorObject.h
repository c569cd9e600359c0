#pragma once

#include <cstdint>

#include "game/Prelude.h"
#include "game/behaviour/pathfinding/PathPos.h"
#include "game/map/model/GridIndex.h"

namespace Tessel {

class BaseSpriteRender;
class MBaseSpriteInfo;
class MEditorDisplay;
class MLayerInfo;
class MMapInfo;
class MMapSprite;
class MSpriteInfo;
class WalkableSt;

using OnMoveResStageChange = Callback<void(bool canBePlaced)>;
using OnMoveComplete = Callback<void(int spriteId)>;
using OnMoveBomb = Callback<void(Vec2Int columnAndRow)>;

// One placement edit: a sprite is lifted off its layer, follows the finger, and is then dropped or put back. After that
// it waits for the display's effect and ignores commands. Positions are in map pixels.
class MEditorObject : public Object {
 public:
  // What the display reports of the cells under the object.
  static constexpr int kUnchecked = 0;
  static constexpr int kBlocked = 1;
  static constexpr int kFree = 2;

  void bindMap(MMapInfo* map);
  void SetNotify(OnMoveResStageChange listener, OnMoveComplete complete, OnMoveBomb moveBomb);

  // Starts an edit. A sprite without a view cannot be edited.
  void setEditorObjData(MBaseSpriteInfo* editingdata, bool isNew);
  // Notes where the finger has grabbed the object.
  void InitOffset(float x, float y);
  void moveTo(float px, float py);
  void ChangePropertyIndex(int16_t index);

  // `index` is the variant that the sprite had at the start, which a cancel restores. A blocked drop is a cancel.
  void OnEditEnd(int16_t index);
  void OnEditCancel(int16_t index);
  // Ends this edit in favour of another.
  void DoChange(int16_t index);
  // Lets go of a sprite that is being sold; it stays off its layer.
  void OnEditRecyle();

  void updateView();
  void show();
  void disposeView();
  bool Active() const;
  void OnUpdateEditState(int block);
  void dispatchoveBomb(Vec2Int v2i) const { _bombListener(v2i); }

  Ref<MSpriteInfo> EditObject() const { return _editordata; }
  Handle<MMapSprite> GetMoveObject() const { return _sprite; }
  Ref<BaseSpriteRender> CurrRender() const;
  const WalkableSt& Walkst() const;
  Ref<MLayerInfo> LayerInfo() const;
  float X() const { return _position.x; }
  float Y() const { return _position.y; }
  bool IsNew() const { return _isNew; }
  bool IsWaitting() const { return _isWaitting; }
  // A bomb needs cells that can be reached instead of free ones.
  bool IsBomb() const { return _isbomb; }
  void SetIsBomb(bool isBomb) { _isbomb = isBomb; }

 private:
  GridIndex CellUnderObject() const;
  void ReturnToSpriteCell();
  void StartPulse();
  void StopPulse();
  void HideThen(Action finish);
  void EndEdit();
  void CancelEdit();
  void DisposeIsNew();
  void ReSetPos();
  void Complete();
  void Release();

  Handle<MEditorDisplay> _display;
  Handle<MMapInfo> _map;
  Ref<MSpriteInfo> _editordata;
  Handle<MMapSprite> _sprite;
  Vec2 _position;
  Vec2 _grabOffset{-1, 0};
  int _placement = kUnchecked;
  bool _isNew = false;
  bool _isWaitting = false;
  bool _isbomb = false;

  OnMoveResStageChange _stateListener;
  OnMoveComplete _compListener;
  OnMoveBomb _bombListener;
};

}  // namespace Tessel
