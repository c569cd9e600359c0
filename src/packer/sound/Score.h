#pragma once

#include <string>
#include <vector>

#include "packer/source/Words.h"

namespace packer {

enum class Instrument { Sine, Triangle, Square, Saw, Noise, Pluck, Bell, Marimba, Flute, Pad };

// Times are in seconds and pitches in hertz.
struct Note {
  float start = 0;
  float length = 0;
  float pitch = 0;
  float endPitch = 0;
};

struct Voice {
  Instrument instrument = Instrument::Sine;
  float gain = 0;
  float attack = 0;
  float decay = 0;    // the time in which a note falls to a third; 0 holds it for its length
  float vibrato = 0;  // semitones
  std::vector<Note> notes;
};

// The recipe of one clip.
struct Score {
  Location where;
  std::string name;
  std::string recipe;  // its words: equal recipes sound the same
  bool loops = false;
  float beat = 1;  // seconds
  float echo = 0;
  float length = 0;  // seconds, to the end of the last note or rest
  std::vector<Voice> voices;
};

std::vector<Score> ReadScores(const std::vector<SourceLine>& lines);

}  // namespace packer
