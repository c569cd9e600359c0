/*
 * Plays generated sounds and movies through AudioSource and VideoPlayer and checks time, loudness,
 * pixels and reported signals. The fixture writes its media into a temporary folder and advances
 * the engine in fixed clock steps, so most expectations are plain sums of frames. Player callbacks
 * end up in a list of signals that the tests compare. The sound device test also runs against real
 * time, because the device does.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <thread>

extern "C" {
#include <libavformat/avformat.h>
}

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/PendingWork.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/common/LogRecorder.h"
#include "tests/support/common/TestFolders.h"

namespace engine {
namespace {

constexpr int kRate = 8000;
constexpr int kMovieSide = 16;

class Media : public testing::Test {
 protected:
  // A frame is an eighth of a second, which binary floating point holds exactly, so 8 frames make
  // one second without rounding. Once prepared, the player starts by itself, so tests only call
  // Prepare.
  Media() {
    Clock::UseSteps(/*frameSeconds=*/0.125, /*unixSeconds=*/0);
    player->onPrepared.Add(Action([this] { player->Play(); }));
    player->onEnded.Add(Action([this] { Hear("ended"); }));
    player->onError.Add(Callback<void(const std::string&)>([this](const std::string& error) { Hear(error); }));
  }
  ~Media() override { Scene::Clear(); }

  // Switching the node off after a signal stops its components, so a test that wants to go on has
  // to activate the node again.
  void Hear(const std::string& signal) {
    signals.push_back(signal);
    node->SetActive(false);
  }

  // Waiting for pending work before each step means that background loading has finished by the
  // same frame on a fast or a slow machine. The clock moves first, so that the updates after it
  // see the new time.
  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      while (PendingWork::Any()) std::this_thread::yield();
      Clock::BeginFrame();
      Scene::Update();
      Routine::ResumeAll(FramePhase::AfterUpdate);
      Scene::LateUpdate();
    }
  }

  // One second of a tone, as an Ogg file.
  Ref<AudioClip> Tone() const {
    // As many samples as the rate has per second make one second. A step of 0.3 radians gives
    // about 0.3 * 8000 / 6.283 = 382 Hz.
    std::vector<float> levels(kRate);
    for (int i = 0; i < kRate; ++i) levels[i] = 0.8f * std::sin(0.3f * i);

    SF_INFO info{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_writef_float(file, levels.data(), kRate);
    // Closing writes out what the encoder still holds, so it must come before the file is read
    // back.
    sf_close(file);
    return AudioClip::FromBytes(Files::Read(path).value());
  }

  // Two pictures of a second each, whose upper half is grey and then white, and two seconds of sound.
  void WriteMovie() const {
    AVFormatContext* file = nullptr;
    avformat_alloc_output_context2(&file, nullptr, "avi", nullptr);
    AVStream* pictures = avformat_new_stream(file, nullptr);
    // One tick is one second, so the times 0 and 1 passed to write below are seconds.
    pictures->time_base = {1, 1};
    pictures->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    pictures->codecpar->codec_id = AV_CODEC_ID_RAWVIDEO;
    // The tag marks the raw pictures as 8-bit grey, one byte a pixel.
    pictures->codecpar->codec_tag = MKTAG('Y', '8', '0', '0');
    pictures->codecpar->width = pictures->codecpar->height = kMovieSide;
    AVCodecParameters* sound = avformat_new_stream(file, nullptr)->codecpar;
    sound->codec_type = AVMEDIA_TYPE_AUDIO;
    sound->codec_id = AV_CODEC_ID_PCM_U8;
    sound->sample_rate = kRate;
    av_channel_layout_default(&sound->ch_layout, 1);
    // The header goes out through file->pb, so the file has to be open first.
    avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE);
    ASSERT_GE(avformat_write_header(file, nullptr), 0);

    const auto write = [&](int stream, int64_t time, std::string bytes) {
      // The packet only borrows the bytes. They are the lambda's own copy and last until
      // av_write_frame has returned.
      AVPacket packet{.pts = time, .dts = time, .data = reinterpret_cast<uint8_t*>(bytes.data())};
      packet.size = static_cast<int>(bytes.size());
      packet.stream_index = stream;
      av_write_frame(file, &packet);
    };
    // Half a picture is 16 * 16 / 2 = 128 bytes, or 8 rows. Rows are stored from the top, so the
    // bright half comes first. The sound has one byte a sample, so 2 * 8000 bytes last two
    // seconds.
    constexpr int kHalf = kMovieSide * kMovieSide / 2;
    write(0, 0, std::string(kHalf, '\x80') + std::string(kHalf, 0));
    write(0, 1, std::string(kHalf, '\xff') + std::string(kHalf, 0));
    write(1, 0, std::string(2 * kRate, '\x90'));
    av_write_trailer(file);
    avio_closep(&file->pb);
    avformat_free_context(file);
  }

  // Order matters here: path needs folder, and both components need node.
  support::LogRecorder log;
  support::TemporaryFolder folder;
  const std::string path = folder.Path() + "/media";
  Handle<Node> node = Node::Create("speaker");
  Handle<AudioSource> source = node->AddComponent<AudioSource>();
  Handle<VideoPlayer> player = node->AddComponent<VideoPlayer>();
  std::vector<std::string> signals;
};

TEST_F(Media, SourceRunsItsCourseWithoutADevice) {
  source->SetClip(Tone());
  source->SetPitch(2);
  source->Play();
  RunFrames(3);
  // Three frames at double pitch: 3 * 0.125 * 2 = 0.75. The fourth reaches 1.0, the length of the
  // clip, and ends it.
  EXPECT_FLOAT_EQ(source->Time(), 0.75f);
  RunFrames(1);
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  source->Play();
  RunFrames(5);
  // Five frames cover 1.25 seconds of a looping one-second clip, which wraps to 0.25.
  EXPECT_FLOAT_EQ(source->Time(), 0.25f);
  node->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Media, SpatialSoundFadesWithDistanceFromTheCamera) {
  const Handle<Node> listener = Node::Create("camera");
  listener->SetTag("MainCamera");
  listener->AddComponent<Camera>();
  source->SetSpatialBlend(1);
  source->SetMinDistance(2);
  source->SetMaxDistance(6);

  // Within the minimum distance the sound is full, beyond the maximum it is silent. At 4, halfway
  // from 2 to 6, it is 0.5 * 0.5 = 0.25. The first pair is spelled out because the bare braces
  // take their type from it.
  for (const auto [distance, loudness] : {std::pair(1, 1.0f), {4, 0.25f}, {7, 0.0f}}) {
    listener->SetPosition(Vec3(distance, 0, -10));
    EXPECT_FLOAT_EQ(source->Loudness(), loudness);
  }
}

// A device plays in the machine's time, which a stepped clock outruns on an idle machine and falls behind on a busy
// one: a sound ends when the clock says, so that what the frames see never depends on how busy the machine is.
TEST_F(Media, SoundReachesTheDeviceAndEndsOnTheClock) {
  const std::string recording = folder.Path() + "/heard.wav";
  Files::Write(folder.Path() + "/sound.conf", "[wave]\nfile=" + recording + "\n");
  // OpenAL Soft reads these variables when it starts, so they are set before the device is
  // created. The wave driver writes the mix to a file instead of playing it.
  setenv("ALSOFT_CONF", (folder.Path() + "/sound.conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  {
    const AudioDevice device;
    ASSERT_TRUE(device.IsAudible());
    source->SetClip(Tone());
    source->Play();
    // Nine steps are 1.125 seconds on the clock, just past the one-second clip, though hardly any
    // real time has gone by.
    RunFrames(9);
    EXPECT_FALSE(source->IsPlaying()) << "The sound waits for the device";

    // Frames that keep pace with the device let it play the whole sound.
    source->Play();
    while (source->IsPlaying()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(125));
      RunFrames(1);
    }
    source->SetClip(nullptr);
  }

  // The device has left its scope by now, so the recording is complete.
  SF_INFO info{};
  SNDFILE* file = sf_open(recording.c_str(), SFM_READ, &info);
  double peak = 0;
  sf_command(file, SFC_CALC_NORM_SIGNAL_MAX, &peak, sizeof peak);
  sf_close(file);
  // Silence would give 0. The tone was written with a peak of 0.8, and the low bound leaves room
  // for encoding and mixing.
  EXPECT_GT(peak, 0.3);
}

TEST_F(Media, MoviePlaysUprightIntoItsTextureWithSound) {
  // Creating the texture and reading pixels both need the window's graphics context, so it comes
  // first.
  const Window window({.isHeadless = true});
  const Ref<RenderTexture> texture = RenderTexture::Create(32, 32);
  const auto redAtHeight = [&](int y) {
    std::array<uint8_t, 4> pixel{};
    RenderTexture::SetTarget(texture.Get(), texture->Size());
    // OpenGL counts rows from the bottom, so of 32 rows, 28 lies in the upper half and 3 in the
    // lower. A movie drawn upside down would swap them.
    glReadPixels(16, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel[0];
  };
  WriteMovie();
  player->SetTargetTexture(texture);
  player->SetUrl(path);
  player->Prepare();

  // Half a second in, the first picture shows. Eight more frames reach 1.5 seconds and the second
  // picture, and another eight reach 2.5, past the end at 2.
  RunFrames(4);
  ASSERT_THAT(signals, testing::IsEmpty());
  EXPECT_NEAR(redAtHeight(28), 128, 3);
  EXPECT_NEAR(redAtHeight(3), 0, 3);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Clip()->Length(), 2);

  RunFrames(8);
  EXPECT_NEAR(redAtHeight(28), 255, 3);
  EXPECT_THAT(signals, testing::IsEmpty());
  RunFrames(8);
  EXPECT_THAT(signals, testing::ElementsAre("ended"));
}

TEST_F(Media, DamagedFilesAreReported) {
  // Damaged bytes still give a clip, one of length 0, so callers need not expect null.
  EXPECT_EQ(AudioClip::FromBytes("OggS, but no more")->Length(), 0);
  EXPECT_EQ(log.Take("Damaged sound"), 1);

  Files::Write(path, "not a movie");
  for (const std::string& url : {path, path + "-missing"}) {
    // The error from the previous round switched the node off in Hear.
    node->SetActive(true);
    player->SetUrl(url);
    player->Prepare();
    RunFrames(2);
  }
  EXPECT_THAT(signals, testing::ElementsAre(testing::HasSubstr("Invalid data"), testing::HasSubstr("No such file")));
}

}  // namespace
}  // namespace engine
