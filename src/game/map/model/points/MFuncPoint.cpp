/*
 * Keeps a map point's cell and sound settings, and passes changes of place and the breathing
 * effect on to its pin.
 */
#include "game/map/model/points/MFuncPoint.h"

#include <utility>

#include "game/map/view/markers/MPinView.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Sound.h"

namespace Tessel {

void MFuncPoint::dispose() {
  _display.Dispose();
  _funcType = MFuncType::None;
  _cell = GridIndex::Zero;
}

void MFuncPoint::moveTo(int rowidx, int colidx) {
  const GridIndex cell{rowidx, colidx};
  // The new cell is stored before the view is told, so the view can read it back; an unchanged
  // cell moves nothing.
  if (std::exchange(_cell, cell) != cell) _display.UpdatePos();
}

void MFuncPoint::SetSoundId(int soundId) {
  if (std::exchange(_soundId, soundId) == soundId) return;

  dataChange = true;
  CurrSound = StaticDataFactory::findSound(soundId);
  // For an id without a row, the volume, pitch and radius values of the previous sound stay in
  // place.
  if (!CurrSound) return;

  InitVolume = CurrSound->getMaxVolume();
  InitPitch = CurrSound->getInitPitch();
  Percent3D = static_cast<float>(CurrSound->getSound3DPercent());
  MaxRid = CurrSound->getMaxRadius();
  MinRid = CurrSound->getMinRadius();
}

void MFuncPoint::Breathe() {
  if (const auto pin = _display.As<MPinView>()) pin->Breathe();
}

void MFuncPoint::EndBreathe() {
  if (const auto pin = _display.As<MPinView>()) pin->EndBreathe();
}

}  // namespace Tessel
