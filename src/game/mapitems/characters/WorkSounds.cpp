/*
 * Plays the sounds and splinters of a gathering clip, stroke by stroke. Start records who works,
 * how and for how long; Update then counts down both the whole duration and the delay to the next
 * stroke, and strikes when that delay runs out. The delays and the sound group come from the
 * character's MainPlayer row, looked up again whenever they are needed.
 */
#include "game/mapitems/characters/WorkSounds.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/sound/SoundEx.h"
#include "game/map/model/MapTypes.h"
#include "game/map/view/MMapView.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MainPlayer.h"
#include "game/staticdata/rows/Sound.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

// Places in a row's action parameters.
constexpr int kInterval = 0;
constexpr int kDivisor = 1;
constexpr int kFirstStroke = 2;
constexpr int kSplinterTime = 2000;

struct Tool {
  int defaultSoundGroup;
  PointType splinters;
  Vec2 reach;  // World units from the feet, facing right.
};

// The last return takes cutting and also a value outside the enum, which can come in from the
// static data. The two functions below fall back the same way.
Tool ToolFor(MNpcAct act) {
  if (act == MNpcAct::Mine) return {3, PointType::MineEffect, {1.4f, -0.54f}};
  if (act == MNpcAct::Dig) return {1, PointType::DigEffect, {1.5f, -1.1f}};
  return {2, PointType::CutEffect, {1.7f, 0.82f}};
}

int SoundGroupOf(const MainPlayer& row, MNpcAct act) {
  if (act == MNpcAct::Mine) return row.getMineSound();
  return act == MNpcAct::Dig ? row.getDigSound() : row.getCutSound();
}

const std::vector<int>& ParametersOf(const MainPlayer& row, MNpcAct act) {
  if (act == MNpcAct::Mine) return row.getMineActionPara();
  return act == MNpcAct::Dig ? row.getDigActionPara() : row.getCutActionPara();
}

}  // namespace

void WorkSounds::Start(int characterId, MNpcAct act, int duration) {
  _characterId = characterId;
  _act = act;
  _needPlaySound = true;
  // TimeOf reads the character and the act, so both must be set before this line.
  _playSoundDelay = TimeOf(kFirstStroke);
  _curSoundIndex = 0;
  _totalSoundTime = duration;
}

void WorkSounds::Update(int delta, Vec3 feet, bool facesLeft) {
  if (!_needPlaySound) return;

  _totalSoundTime -= delta;
  // Tested before the stroke, so none sounds once the time is up.
  if (_totalSoundTime < 1) return Stop();

  _playSoundDelay -= static_cast<float>(delta);
  if (_playSoundDelay > 0) return;

  // The overshoot is not carried over: with an interval of 500 and frames of 16 ms, strokes come
  // 512 ms apart.
  _playSoundDelay = TimeOf(kInterval);
  GameManager::PlaySoundByID(NextSoundId());
  const Tool tool = ToolFor(_act);
  // Facing left mirrors x alone. Mining with the feet at (10, 5) hits (11.4, 4.46) to the right
  // and (8.6, 4.46) to the left.
  const Vec2 hit = Vec2(feet) + Vec2(facesLeft ? -tool.reach.x : tool.reach.x, tool.reach.y);
  GameWorld::GetIns().Map()->addPointOut(tool.splinters, hit, kSplinterTime, /*delay=*/0, /*ignoreTime=*/false);
}

int WorkSounds::NextSoundId() {
  const auto row = StaticDataFactory::findMainPlayer(_characterId);
  if (!row) Debug::LogError(Format("采集获取音效ID的时候没有找到MainPlayer表数据，ID={0}", _characterId));

  const int group = row ? SoundGroupOf(*row, _act) : ToolFor(_act).defaultSoundGroup;
  const auto sounds = SoundEx::GetSoundListByGroup(group);
  if (sounds.empty()) {
    Debug::LogError(Format("采集获取音效ID的时候没有找到音效组数据，音效组={0},ID={1}", group, _characterId));
    return 0;
  }
  // Starts over after the last sound, so a group of three plays 0, 1, 2, 0. It also catches an
  // index left beyond a shorter list.
  if (!IsIndexOf(sounds, _curSoundIndex)) _curSoundIndex = 0;
  return sounds[_curSoundIndex++]->getId();
}

float WorkSounds::TimeOf(int parameter) const {
  const auto row = StaticDataFactory::findMainPlayer(_characterId);
  const int divisor = row ? ElementOr(ParametersOf(*row, _act), kDivisor) : 0;
  // Avoids dividing by zero. A divisor other than 0 also means the row was found, so the next line
  // can read it. Parameters of {30, 60, 15} give an interval of 30 / 60 * 1000 = 500 ms and a
  // first stroke after 250 ms.
  if (divisor == 0) return 0;
  return static_cast<float>(ElementOr(ParametersOf(*row, _act), parameter)) / static_cast<float>(divisor) * 1000;
}

}  // namespace Tessel
