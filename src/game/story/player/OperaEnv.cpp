/*
 * Drives a story frame by frame: play opens the script, onFrame runs the player's batch, and once
 * that is empty either GatherBatch loads the next one or the end is announced.
 */
#include "game/story/player/OperaEnv.h"

#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"

namespace Tessel {
namespace {

// Without an exclusive instruction, a run of 20 is played as 16 and then 4.
constexpr int kLargestBatch = 16;

void AnnounceEnd() {
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_OPERA_OVER);
}

}  // namespace

void OperaEnv::play() {
  _playing = true;
  _player->preparePlaying();
  _script.beginPlay();
}

void OperaEnv::onFrame(int64_t time, int delta) {
  if (!_playing) return;

  _player->onFrame(time, delta);
  if (_player->IsPlaying()) return;
  if (!_script.IsOver()) return GatherBatch();

  // The listeners still see the story's characters.
  AnnounceEnd();
  _player->reset();
  _playing = false;
}

void OperaEnv::GatherBatch() {
  _script.playNext();
  // Past the script's end the pops give null, which the player ignores until the cap ends the
  // loop.
  for (int taken = 0; taken < kLargestBatch && _script.Energy() > 0; ++taken) {
    _script.popInstruction();
    _player->loadInstruction(_script.CurrentInstruction());
  }
}

void OperaEnv::Stop(bool complete) {
  _script.Stop(*_player);
  _player->Stop();
  _playing = false;
  if (complete) AnnounceEnd();
}

void OperaEnv::Abandon() {
  _script.clear();
  _player->Abandon();
  _playing = false;
}

}  // namespace Tessel
