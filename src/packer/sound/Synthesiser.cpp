/*
 * Renders a score into one channel of samples. Each note is added into a shared buffer, which
 * grows when a note rings past its end. Echo, loop wrapping and the final limit follow in that
 * order, since each has to work on what the step before it added. Notes are sums of sines or
 * filtered noise, and the noise is seeded from the note's start, so the same score gives the same
 * samples.
 */
#include "packer/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace packer {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHertz = 5.5;
constexpr double kShortestRelease = 0.02;
constexpr double kDecaysUntilSilent = 5;
constexpr double kEchoSeconds = 0.19;
constexpr double kInaudible = 0.01;

// One sine of an instrument's sound. `fade` is how fast it dies away, beyond the note's own decay.
struct Partial {
  double ratio, gain, fade = 0;
};

std::vector<Partial> PartialsOf(Instrument instrument) {
  switch (instrument) {
    case Instrument::Sine: return {{1, 1}};
    case Instrument::Triangle: return {{1, 0.85}, {3, -0.094}, {5, 0.034}};
    case Instrument::Square: return {{1, 0.9}, {3, 0.3}, {5, 0.18}, {7, 0.1}};
    case Instrument::Saw: return {{1, 0.6}, {2, 0.3}, {3, 0.2}, {4, 0.15}, {5, 0.1}, {6, 0.06}};
    case Instrument::Pluck: return {{1, 0.7}, {2, 0.3, 4}, {3, 0.15, 9}, {4, 0.08, 16}};
    case Instrument::Bell: return {{1, 0.7}, {2, 0.2, 3}, {2.76, 0.15, 6}, {5.4, 0.06, 14}};
    case Instrument::Marimba: return {{1, 0.9}, {4, 0.2, 22}, {9.2, 0.05, 60}};
    case Instrument::Flute: return {{1, 0.85}, {2, 0.14}, {3, 0.05}};
    // The first two lie just beside the pitch: at 440 Hz they sound at 438.68 and 441.32 Hz and
    // beat 2.64 times a second.
    case Instrument::Pad: return {{0.997, 0.4}, {1.003, 0.4}, {2.002, 0.14}, {3, 0.05}};
    // Gives an empty list, which PlayNote takes as the sign to use Noise.
    case Instrument::Noise: break;
  }
  return {};
}

size_t ToSamples(double seconds) {
  return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

// White noise through two low-pass stages, about as loud at any brightness.
class Noise {
 public:
  explicit Noise(size_t seed) : _random(seed + 1) {}

  double Next(double cutoff) {
    const double white = 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
    const double follow = 1 - std::exp(-kTurn * cutoff / kSampleRate);
    _first += follow * (white - _first);
    _second += follow * (_first - _second);
    // A lower cutoff lets less of the noise through, and this division makes up for it. The cutoff
    // must be above 0, or it would divide by 0.
    return _second / std::sqrt(follow);
  }

 private:
  std::minstd_rand _random;
  double _first = 0;
  double _second = 0;
};

double Tone(const std::vector<Partial>& partials, double pitch, double phase, double time) {
  double sum = 0;
  for (const Partial& partial : partials) {
    // A sine above half the sample rate would come out as a false, lower tone.
    if (pitch * partial.ratio * 2 > kSampleRate) continue;
    sum += partial.gain * std::exp(-partial.fade * time) * std::sin(phase * partial.ratio);
  }
  return sum;
}

// A decaying note rings out whatever its length; a held one is released as slowly as it was attacked.
void PlayNote(const Voice& voice, const Note& note, std::vector<float>& samples) {
  const double release = std::max<double>(voice.decay > 0 ? voice.decay : voice.attack, kShortestRelease);
  // A pluck with its default envelope sounds for 0.004 + 5 * 0.35 = 1.754 seconds however short
  // its note is, while a pad held for 1 second sounds for 1.4.
  const double seconds = voice.decay > 0 ? voice.attack + voice.decay * kDecaysUntilSilent : note.length + release;
  const size_t first = ToSamples(note.start);
  const size_t count = ToSamples(seconds);
  samples.resize(std::max(samples.size(), first + count));

  const std::vector<Partial> partials = PartialsOf(voice.instrument);
  const double slideOctaves = std::log2(note.endPitch / note.pitch);
  Noise noise(first);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double vibratoOctaves = voice.vibrato / 12 * std::sin(kTurn * kVibratoHertz * time);
    const double pitch = note.pitch * std::exp2(slideOctaves * std::fmin(time / note.length, 1) + vibratoOctaves);
    // Summed step by step, because a phase worked out as time times pitch would jump whenever a
    // slide or vibrato moves the pitch.
    phase += kTurn * pitch / kSampleRate;

    double level = voice.gain * std::fmin((seconds - time) / release, 1);
    if (time < voice.attack) {
      level *= time / voice.attack;
    } else if (voice.decay > 0) {
      level *= std::exp((voice.attack - time) / voice.decay);
    }
    const double wave = partials.empty() ? noise.Next(pitch) : Tone(partials, pitch, phase, time);
    samples[first + i] += static_cast<float>(level * wave);
  }
}

void AddEcho(float strength, std::vector<float>& samples) {
  const size_t delay = ToSamples(kEchoSeconds);
  // Counts the echoes until one falls to a hundredth: for 0.5 the quotient is 6.6, so 7. The
  // strength must lie between 0 and 1, both excluded.
  const auto repeats = static_cast<size_t>(std::ceil(std::log(kInaudible) / std::log(strength)));
  samples.resize(samples.size() + repeats * delay);
  // Reads samples that already hold their own echo, so one forward pass makes all the repeats.
  for (size_t i = delay; i < samples.size(); ++i) samples[i] += strength * samples[i - delay];
}

void WrapAround(size_t length, std::vector<float>& samples) {
  // A long tail goes round more than once: with a length of 100, sample 250 lands on 50. The
  // length must not be 0, which Synthesise sees to.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

}  // namespace

std::vector<float> Synthesise(const Score& score) {
  const size_t length = std::max<size_t>(ToSamples(score.length), 1);
  std::vector<float> samples(length);
  for (const Voice& voice : score.voices) {
    for (const Note& note : voice.notes) PlayNote(voice, note, samples);
  }
  if (score.echo > 0) AddEcho(score.echo, samples);
  if (score.loops) WrapAround(length, samples);

  // Overlapping notes can add up to more than 1, and tanh bends the sum back into range: 2 becomes
  // 0.96, while quiet samples hardly change.
  for (float& sample : samples) sample = std::tanh(sample);
  return samples;
}

}  // namespace packer
