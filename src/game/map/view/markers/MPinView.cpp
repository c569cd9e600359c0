/*
 * Shows a function point as a pin picture and, for an audio trigger, plays its sound. `bindData`
 * comes first, as it adds the sprite renderer that `updateView` uses. `updateView` does nothing
 * until the map has a display; then it refreshes sound and picture. `UpdateSound` tunes the
 * current source and replaces it when the data is flagged as changed, and `OnStart` starts a
 * source that is not playing yet.
 */
#include "game/map/view/markers/MPinView.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/log/Debug.h"
#include "game/framework/sound/SoundInfo.h"
#include "game/framework/sound/SoundManager.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/staticdata/rows/Sound.h"

namespace Tessel {
namespace {

constexpr float kDepth = -10;
constexpr float kBreathScale = 1.5f;
constexpr float kBreathSeconds = 0.5f;

const char* PictureOf(MFuncType type) {
  switch (type) {
    case MFuncType::EntryPoint: return "terrain/pin_1.png";
    case MFuncType::FindPath: return "terrain/pin_3.png";
    case MFuncType::ObjectChangeTigger: return "terrain/pin_4.png";
    case MFuncType::FuncTrigger: return "terrain/pin_5.png";
    case MFuncType::AudioTrigger: return "terrain/pin_7.png";
    default: return "terrain/pin_2.png";
  }
}

}  // namespace

void MPinView::bindData(MFuncPoint& pdata, MMapInfo& map) {
  _data = &pdata;
  _map = &map;
  _render = GetNode().AddComponent<SpriteRenderer>();
  _render->SetEnabled(MapCommon::PinViewShowState);
  _render->SetSortingLayer(MMapConst::SORT_LAYER_PIN);
}

// A map may be built while its view is hidden, when no source can start.
void MPinView::OnStart() {
  if (_source && _source->Clip() && !_source->IsPlaying()) _source->Play();
}

void MPinView::updateView() {
  if (!_map || !_map->Display()) return;

  if (_data->FuncType() == MFuncType::AudioTrigger) UpdateSound();
  _render->SetSprite(GameObjectManager::Load<Sprite>(PictureOf(_data->FuncType())));
  // The switch is shared by the pins, so a change reaches a pin only when its view is updated.
  _render->SetEnabled(MapCommon::PinViewShowState);
}

void MPinView::updatePos() {
  if (!_map || !_data) return;

  const Vec2 anchor = _map->AnchorOf(_data->RowIndex(), _data->ColIndex());
  PlaceAt(anchor.x, anchor.y, kDepth);
}

void MPinView::UpdateSound() {
  // A source that already exists takes the new range, pitch and volume without starting over.
  if (_source) {
    ApplyRange();
    _source->SetPitch(_data->InitPitch);
    _source->SetVolume(_data->InitVolume);
  }
  // The flag is read but not cleared here: each call while it is set stops the source and starts
  // the sound again.
  if (!_data->dataChange) return;

  // Empties `_source` first, so a point that has lost its sound, or whose new sound fails to
  // start, does not keep the destroyed source.
  if (const auto old = std::exchange(_source, nullptr)) {
    old->Stop();
    old->Destroy();
  }
  if (_data->CurrSound) PlaySound();
}

void MPinView::PlaySound() {
  const std::string& path = _data->CurrSound->getSoundPath();
  const bool loops = _data->CurrSound->getLoop() == 1;
  // Not by name: that holds back a sound played moments before, so of two pins that load together the second would
  // stay silent.
  const Ref<SoundInfo> sound = TesselGame::GetSoundManager().PlaySound(path, &GetNode(), _data->InitVolume,
                                                                       _data->InitPitch, loops, /*isSound=*/true);
  if (sound) {
    OnPlayBack(sound->AudioSource);
  } else {
    Debug::LogError("缺少声音文件==" + path);
  }
}

void MPinView::OnPlayBack(Handle<AudioSource> source) {
  // The sound's info can come without a source. `_source` then stays as it was, which after
  // `UpdateSound` means empty.
  if (!source) {
    Debug::LogError("Object is null,Playback fail");
    return;
  }
  _source = std::move(source);
  // Range and spatial blend are not among the arguments of `PlaySound`, so they are set once the
  // source is known.
  ApplyRange();
}

void MPinView::ApplyRange() {
  _source->SetMinDistance(_data->MinRid);
  _source->SetMaxDistance(_data->MaxRid);
  _source->SetSpatialBlend(_data->Percent3D);
}

void MPinView::Breathe() {
  // Yoyo plays every second loop backwards: half a second from 1 up to 1.5, then half a second
  // back.
  if (_render) Tweens::Scale(GetNode(), kBreathScale, kBreathSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void MPinView::EndBreathe() {
  if (!_render) return;

  Tweens::Kill(GetNode());
  // The tween can be stopped in mid-breath, at a scale between 1 and 1.5, so the scale is put back
  // by hand.
  GetNode().SetLocalScale(Vec3(1));
}

}  // namespace Tessel
