#pragma once

#include "game/story/player/OperaPlayer.h"
#include "game/story/player/OperaScript.h"

namespace Tessel {

// Plays one script at a time, batch by batch. A batch reaches up to the first exclusive instruction, and the next one
// is taken when all of it has completed. The end is announced with EVENT_OPERA_OVER.
class OperaEnv : public Object {
 public:
  OperaScript& Script() { return _script; }
  OperaPlayer& Player() const { return *_player; }
  Ref<MMapInfo> Map() const { return _player->Map(); }
  bool IsPlaying() const { return _playing; }

  void reset() { _script.clear(); }
  // The first batch is taken by the next frame, and runs in the one after.
  void play();
  void onFrame(int64_t time, int delta);
  // Skips what is left. Only `complete` announces the end.
  void Stop(bool complete);
  // Drops what is left, without its effects.
  void Abandon();

 private:
  void GatherBatch();

  OperaScript _script;
  Ref<OperaPlayer> _player = MakeRef<OperaPlayer>();
  bool _playing = false;
};

}  // namespace Tessel
