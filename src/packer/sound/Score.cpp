/*
 * Parses lines of text into scores, with beats turned into seconds and note names into hertz. A
 * heading line opens a score, and each line after it adds a voice to the latest one. ReadVoice
 * walks through the words, while ReadChord turns each into notes or a rest and returns how far the
 * time moves on. The limits checked on the way also keep divisions and logarithms in the
 * synthesiser finite.
 */
#include "packer/sound/Score.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Text.h"

namespace packer {
namespace {

constexpr float kMaxSeconds = 180;
constexpr float kMaxPitch = 16000;

// Both in the order of Instrument.
constexpr std::string_view kInstruments[] = {"sine",  "triangle", "square",  "saw",   "noise",
                                             "pluck", "bell",     "marimba", "flute", "pad"};
// Defaults that a voice can override. A decay of 0 holds a note for its length, any other lets it
// ring out.
constexpr struct {
  float attack, decay;
} kEnvelopes[] = {{0.005f, 0},     {0.005f, 0},    {0.005f, 0},     {0.005f, 0}, {0.005f, 0},
                  {0.004f, 0.35f}, {0.002f, 0.4f}, {0.003f, 0.16f}, {0.05f, 0},  {0.4f, 0}};

float ReadNoteName(std::string_view name, const Location& where) {
  // The position of a letter is its semitone above C, with a space for each black key: E is 4, F
  // is 5 and A is 9.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr float kConcertPitch = 440;
  constexpr int kConcertPitchKey = 4 * 12 + 9;

  int key = static_cast<int>(kScale.find(name[0]));
  name.remove_prefix(1);
  if (name.starts_with('#') || name.starts_with('b')) {
    key += name[0] == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  // C4 is key 48, nine below A4 at 57, so 440 * 2^(-9/12) gives 261.6 Hz. Cb4 is key 47, the same
  // as B3.
  key += 12 * ToInt(name, where);
  return kConcertPitch * std::exp2(static_cast<float>(key - kConcertPitchKey) / 12);
}

float ReadPitch(const std::string& text, const Location& where) {
  const bool named = !text.empty() && text[0] >= 'A' && text[0] <= 'G';
  const float pitch = named ? ReadNoteName(text, where) : ToFloat(text, where);
  if (pitch < 1 || pitch > kMaxPitch) where.Fail("the pitch \"{}\" cannot be heard", text);
  return pitch;
}

// Adds the notes of one word, such as "C4+E4:2", and returns how long it lasts.
float ReadChord(const std::string& word, float start, float step, const Score& score, Voice& voice,
                const Location& where) {
  const size_t colon = word.find(':');
  // At 120 bpm a beat is 0.5 seconds, so C4+E4:2 lasts 1 second. Without a colon the voice's step
  // counts instead.
  const float length = score.beat * (colon == word.npos ? step : ToFloat(word.substr(colon + 1), where));
  if (length <= 0) where.Fail("\"{}\" has no length", word);

  const std::string pitches = word.substr(0, colon);
  if (pitches == "-") return length;

  for (const std::string& slide : engine::Split(pitches, '+')) {
    const size_t arrow = slide.find('>');
    const float pitch = ReadPitch(slide.substr(0, arrow), where);
    const float endPitch = arrow == slide.npos ? pitch : ReadPitch(slide.substr(arrow + 1), where);
    voice.notes.push_back({start, length, pitch, endPitch});
  }
  return length;
}

void ReadVoice(const SourceLine& line, Score& score) {
  const int instrument = ToChoice(line.words[0], kInstruments, line.where);
  const auto bar = std::ranges::find(line.words, "|");
  if (bar == line.words.end()) line.where.Fail("a voice needs a | before its notes");

  const Options options({line.words.begin() + 1, bar}, {"gain", "at", "step", "repeat", "attack", "decay", "vibrato"},
                        line.where);
  Voice voice{
      .instrument = static_cast<Instrument>(instrument),
      .gain = options.Number("gain", 0.3f, 0, 2),
      .attack = options.Number("attack", kEnvelopes[instrument].attack, 0, 10),
      .decay = options.Number("decay", kEnvelopes[instrument].decay, 0, 10),
      .vibrato = options.Number("vibrato", 0, 0, 24),
  };
  const float step = options.Number("step", 1, 0.001f, 256);
  float time = score.beat * options.Number("at", 0, 0, 1024);
  for (int round = static_cast<int>(options.Number("repeat", 1, 1, 256)); round > 0; --round) {
    // Starts at the bar itself, since bars are skipped and take no time. The time runs on from
    // round to round, so repeats follow one another.
    for (const std::string& word : std::span(bar, line.words.end())) {
      if (word != "|") time += ReadChord(word, time, step, score, voice, line.where);
    }
  }
  if (time > kMaxSeconds) line.where.Fail("a clip lasts at most {} seconds", kMaxSeconds);

  // Taken from the time and not from the notes, so a closing rest lengthens the clip.
  score.length = std::max(score.length, time);
  score.voices.push_back(std::move(voice));
}

Score ReadHeading(const SourceLine& line) {
  if (line.words.size() < 2) line.where.Fail("a clip needs a name");

  const Options options(std::span(line.words).subspan(2), {"bpm", "echo"}, line.where);
  return {
      .where = line.where,
      .name = engine::ToLower(line.words[1]),
      .loops = line.words[0] == "music",
      .beat = 60 / options.Number("bpm", 60, 10, 1000),
      .echo = options.Number("echo", 0, 0, 0.9f),
  };
}

}  // namespace

std::vector<Score> ReadScores(const std::vector<SourceLine>& lines) {
  std::vector<Score> scores;
  for (const SourceLine& line : lines) {
    if (line.words[0] == "sound" || line.words[0] == "music") {
      scores.push_back(ReadHeading(line));
    } else if (scores.empty()) {
      line.where.Fail("a voice must follow a \"sound\" or \"music\" line");
    } else {
      ReadVoice(line, scores.back());
    }
    // The heading goes in too, which covers looping, tempo and echo. Words are joined by one
    // space, so lining up a file differently does not change the recipe.
    scores.back().recipe += fmt::format("{}\n", fmt::join(line.words, " "));
  }
  for (const Score& score : scores) {
    if (score.length == 0) score.where.Fail("\"{}\" has no notes", score.name);
  }
  return scores;
}

}  // namespace packer
