/*
 * Plays a machine's two work sounds in step with its work cycle, and sets their volume from the
 * machine's place on the screen and the scene's camera factors. StartPlaySound fixes the cycle
 * length and plays at once; DoFrameUpdate then counts the time down and restarts both clips as
 * each cycle runs out. Playing and setting the volume both go through InitSound, so either may be
 * the first to need a record.
 */
#include "game/production/machines/ProduceSoundTask.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/Screen.h"
#include "engine/scene/Node.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundInfo.h"
#include "game/map/model/MapUtils.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemUtils.h"
#include "game/production/ProductionUtils.h"
#include "game/production/machines/MapItemProduceMachine.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapBuildingAdd.h"
#include "game/staticdata/rows/Sound.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {

ProduceSoundTask::ProduceSoundTask(MapItemProduceMachine& machine) : _produceMachine(&machine) {}

void ProduceSoundTask::StartPlaySound() {
  const Ref<MapBuildingAdd> row = StaticDataFactory::findMapBuildingAdd(_produceMachine->ID());
  const float clipSeconds = _produceMachine->MsInfo()->GetAniLength(BuildingLook::kWork);

  _isStart = true;
  // A positive cycle time in the row wins; otherwise the work animation sets the pace, so a clip
  // of 1.25 seconds gives 1250.
  _produceAnimTime = row && row->getCycleTime() > 0 ? row->getCycleTime() : FloorToInt(clipSeconds * 1000);
  _curDelay = _produceAnimTime;
  PlayProduceSound();
}

void ProduceSoundTask::StopPlaySound() {
  _isStart = false;
  // The records stay in the array, so the next start replays them instead of asking for new ones.
  for (const Ref<SoundInfo>& sound : _soundInfos) {
    if (sound && sound->AudioSource) sound->AudioSource->Stop();
  }
}

void ProduceSoundTask::StopAll() {
  _isStart = false;
  _isDone = true;
}

void ProduceSoundTask::RefreshVolumes() {
  const Ref<SceneInfo> scene = ProductionUtils::CurScene();
  const float zoomFactors[kSoundCount] = {scene->CameraVolumeFactor1(), scene->CameraVolumeFactor2()};
  const float attenuation = Attenuation();

  for (int i = 0; i < kSoundCount; ++i) {
    float volume = 0;
    // InitSound comes last, so that a machine out of earshot does not create a sound only to mute
    // it. An existing one still gets volume 0 below.
    if (attenuation > 0 && zoomFactors[i] > 0 && InitSound(i)) {
      const Ref<Sound> row = StaticDataFactory::findSound(SoundIdOf(i));
      // With a minimum of 0.2, a maximum of 1, and attenuation and factor both 0.5, this gives 0.2
      // + 0.25 * 0.8 = 0.4.
      volume = row->getMinVolume() + attenuation * zoomFactors[i] * (row->getMaxVolume() - row->getMinVolume());
    }
    if (_soundInfos[i] && _soundInfos[i]->AudioSource) _soundInfos[i]->AudioSource->SetVolume(volume);
  }
}

void ProduceSoundTask::DoFrameUpdate(int64_t /*time*/, int delta) {
  if (!_isStart) return;

  _curDelay -= delta;
  if (_curDelay >= 1) return;

  // Adding instead of assigning carries the overshoot over: 20 ms late in a cycle of 1000 leaves
  // 980 for the next.
  _curDelay += _produceAnimTime;
  PlayProduceSound();
}

int ProduceSoundTask::SoundIdOf(int index) const {
  // Building 1201 has the sounds 12011 and 12012.
  return _produceMachine->ID() * 10 + index + 1;
}

bool ProduceSoundTask::InitSound(int index) {
  Ref<SoundInfo>& sound = _soundInfos[index];
  if (sound && sound->AudioSource) return true;

  const Ref<MSpriteInfo> sprite = _produceMachine->MsInfo();
  if (!sprite || !sprite->Display()) return false;

  sound = GameManager::PlaySoundByID(SoundIdOf(index), sprite->Display().GetNode().Get());
  if (!sound) return false;

  // The record is played again and again, so it must not pass to another sound when its clip ends.
  sound->CanRecyle = false;
  return static_cast<bool>(sound->AudioSource);
}

void ProduceSoundTask::PlayProduceSound() {
  for (int i = 0; i < kSoundCount; ++i) {
    if (!InitSound(i)) continue;

    _soundInfos[i]->AudioSource->Stop();
    _soundInfos[i]->AudioSource->Play();
  }
}

float ProduceSoundTask::Attenuation() const {
  const Vec2 pos = glm::abs(MapUtils::MapWorldPos2UIPos(_produceMachine->MidPos(), MapItemUtils::UIRoot().Get()));
  const Vec2 reach = Options::GetFloatOption(OptionId::OP_BUILDING_SOUND_FACTOR) * Screen::Size() * 0.5f;
  // As pos is not negative, a reach of 0 also ends here, before the divisions. Inside the reach
  // both axes fade linearly and multiply: halfway out on both gives 0.25.
  if (pos.x >= reach.x || pos.y >= reach.y) return 0;
  return (1 - pos.x / reach.x) * (1 - pos.y / reach.y);
}

}  // namespace Tessel
