#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "sound/Instruments.h"

namespace forge {

struct Musician {
  Instrument instrument;
  double decibels;  // of each note
  double pan = 0;   // -1 is left
  double hall = 0.2;
};

// Counted from 0, and without `to`.
struct Bars {
  int from;
  int to;
};

// A loop in bars of sixteen steps, with a chord for each bar: "Dm Bb F A".
//
// A pattern has a character for each step and repeats: '.' rests and '-' holds; 'x' is the chord's root and 'o' the
// same softly; '0' to '9' climb through the chord's notes; 'b' is a semitone above the root, and '#' the whole chord.
class Song {
 public:
  Song(double beatsPerMinute, std::string_view chords);

  // Roots lie in the octave that starts at `lowest`, and so do all notes of a whole chord.
  void Pattern(const Musician& musician, Bars bars, std::string_view pattern, std::string_view lowest = "C2");
  // Notes with their steps, in bars that must add up: "D5:6 F#5:2 r:8 | A4:16", where "r" rests.
  void Melody(const Musician& musician, int firstBar, std::string_view notes, int transpose = 0);

  std::vector<Wave> Stereo(double hallSeconds) const;
  std::vector<Wave> Mono(double hallSeconds) const;

 private:
  struct Chord {
    int root;
    int third;

    std::vector<int> Notes(char symbol, int lowest) const;
  };

  void Strike(const Musician& musician, int note, int step, int steps, double force);

  double stepSeconds;
  std::vector<Chord> chords;
  std::map<Instrument, std::map<std::tuple<int, int, int>, Wave>> recorded;  // by note, steps and take
  Wave left;
  Wave right;
  Wave hall;
};

struct Piece {
  std::string name;
  std::vector<Wave> (*play)();
};
std::vector<Piece> MenuMusic();
std::vector<Piece> BattleMusic();

}  // namespace forge
