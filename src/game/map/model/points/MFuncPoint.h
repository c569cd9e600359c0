#pragma once

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MDisplay.h"

namespace Tessel {

class Sound;

// A point of the map with a purpose: the entrance, a place in a story, a sound source, a trigger or a step of a guide
// path. Its view is a pin, which also plays its sound.
class MFuncPoint : public Object {
 public:
  explicit MFuncPoint(MFuncType ftype) : _funcType(ftype) {}
  void dispose();

  MFuncType FuncType() const { return _funcType; }
  int PointId() const { return _pointId; }
  void SetPointId(int id) { _pointId = id; }
  int RowIndex() const { return _cell.Row; }
  int ColIndex() const { return _cell.Col; }
  void moveTo(int rowidx, int colidx);

  int SoundId() const { return _soundId; }
  // Also takes the sound's settings from its row.
  void SetSoundId(int soundId);

  const DisplayLink& Display() const { return _display; }
  void bindDisplay(MDisplay* display) { _display = display; }
  void UpdateView() { _display.UpdateView(); }
  void Breathe();
  void EndBreathe();

  int ConfigId = 0;   // The table row that the point stands for.
  int EffRadius = 0;  // In cells, for an object-change trigger.
  int PathId = 0;
  int PathIndex = 0;

  Ref<Sound> CurrSound;
  bool dataChange = false;  // The sound has changed, and the pin has to restart it.
  float InitVolume = 0;
  float InitPitch = 0;
  float Percent3D = 0;
  float MaxRid = 0;
  float MinRid = 0;

 private:
  MFuncType _funcType;
  int _pointId = 0;
  int _soundId = 0;
  GridIndex _cell;
  DisplayLink _display;
};

}  // namespace Tessel
