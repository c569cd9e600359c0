/*
 * Plays sounds and music from a small sheet, moves time by hand and checks repeats, muting, reuse
 * of sources and cross-fading. The fixture loads the tables first, then sets up the managers and
 * modules, and finally opens the music function. Its destructor destroys the root nodes by name,
 * so that the next test starts without their sources.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/BgMusicModule.h"
#include "game/framework/sound/SoundManager.h"
#include "game/hud/functions/FunctionOpenModule.h"
#include "game/staticdata/OptionId.h"
#include "tests/game/support/TestTables.h"

namespace Tessel {
namespace {

using Volumes = std::vector<float>;

class Sounds : public testing::Test {
 protected:
  Sounds() {
    support::LoadTables({
        {"SysOption",
         Format("id,intValue,floatValue\n{0},0,0.2\n{1},1000,0\n{2},500,0", OptionId::OP_ENTER_BAG_SOUND_GAP,
                OptionId::OP_Music_Disappear, OptionId::OP_Music_Appear)},
        {"Sound",
         "id,soundPath,minVolume,maxVolume,initPitch,valid\n1,day,0.5,1,1,1\n2,night,0.25,0.75,1,1\n3,off,1,1,1,0"},
    });
    TesselGame::Instance();
    TesselGame::GetSoundManager().InitData();
    TesselGame::GetModuleManager().registerMoudle(MakeRef<FunctionOpenModule>());
    TesselGame::GetModuleManager().InitData();
    GameManager::Init();
    GameManager::GetFunctionOpenModule().SetFunctionOpen(FunctionType::Music, /*onlySet=*/true);
  }

  ~Sounds() override {
    for (const char* name : {"Bgm_root", "SoundRoot", "_TesselGame_"}) {
      if (const auto node = engine::Scene::Find(name)) node->DestroyNow();
    }
  }

  // Gives one volume for each source on the music root, so the length of the list also shows
  // whether an old track was left behind.
  static Volumes MusicVolumes() {
    Volumes volumes;
    for (const auto& source : engine::Scene::Find("Bgm_root")->GetComponents<AudioSource>()) {
      volumes.push_back(source->Volume());
    }
    return volumes;
  }
};

TEST_F(Sounds, ARepeatTooSoonIsSuppressedButMusicNever) {
  const auto playsAt = [](int time) {
    VirtualTime::CurTime = time;
    return static_cast<bool>(GameManager::PlaySoundByID(1));
  };
  EXPECT_TRUE(playsAt(0));
  // At 150 ms the gap of 200 ms since the first play is not over; at 250 ms it is.
  EXPECT_FALSE(playsAt(150));
  EXPECT_TRUE(playsAt(250));
  // Same id and same moment as the sound just played, yet music is let through.
  EXPECT_TRUE(GameManager::PlayMusicById(1));
  EXPECT_FALSE(GameManager::PlaySoundByID(3));
}

TEST_F(Sounds, EachSwitchMutesItsOwnKind) {
  const auto sound = GameManager::PlaySoundByID(1);
  const auto music = GameManager::PlayMusicById(2);
  TesselGame::GetSoundManager().SetSoundMute(true);

  EXPECT_TRUE(sound->AudioSource->Mute());
  EXPECT_FALSE(music->AudioSource->Mute());
  // The switch also reaches sounds started after it was set, not just those already playing.
  EXPECT_TRUE(GameManager::PlaySoundByID(2)->AudioSource->Mute());
}

TEST_F(Sounds, AFinishedSoundLendsItsSourceToTheNext) {
  const auto first = GameManager::PlaySoundByID(1);
  // 500 samples at 1000 per second last 500 ms, so the source is still taken at 500 and free at
  // 501.
  first->setClip(AudioClip::FromSamples({.rate = 1000, .values = std::vector<int16_t>(500)}));
  TesselGame::GetSoundManager().DoFrameUpdate(500, 0);
  EXPECT_NE(GameManager::PlayMusicById(2), first);

  TesselGame::GetSoundManager().DoFrameUpdate(501, 0);
  EXPECT_EQ(GameManager::PlayMusicById(2), first);
}

TEST_F(Sounds, TracksCrossFadeAndNoneIsLeftBehind) {
  BgMusicModule music;
  music.OnStaticInit();
  music.AddPlayMusic(1);
  music.DoFrameUpdate(0, 250);
  // Day ranges from 0.5 to 1, and half of its 500 ms fade-in gives 0.75.
  EXPECT_EQ(MusicVolumes(), (Volumes{0.75f}));
  music.DoFrameUpdate(0, 250);

  music.AddPlayMusic(2);
  music.DoFrameUpdate(0, 500);
  // Day is halfway through its 1000 ms fade-out, down from 1 to 0.5, while night stands at its
  // minimum of 0.25.
  EXPECT_EQ(MusicVolumes(), (Volumes{0.5f, 0.25f}));

  // Going back to day in the middle of the fade must end with a single source at full volume.
  music.AddPlayMusic(1);
  music.DoFrameUpdate(0, 1000);
  EXPECT_EQ(MusicVolumes(), (Volumes{1}));
}

}  // namespace
}  // namespace Tessel
