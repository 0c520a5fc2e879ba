/*
 * Turns written chords, patterns and melodies into a mixed loop. The constructor fixes step length
 * and chords; Pattern and Melody then translate their text into notes and hand each to Strike,
 * which renders it or reuses a recording and adds it to the left, right and hall mixes. Stereo and
 * Mono read those mixes without changing them, so parts should be added before either is called.
 */
#include "sound/Song.h"

#include <cmath>
#include <iterator>
#include <sstream>

#include "engine/core/Error.h"

namespace forge {
namespace {

constexpr int kBarSteps = 16;
constexpr int kOctave = 12;
// Short notes come in several takes, so that their repeats do not sound like a machine.
constexpr int kTakes = 3;

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

int Semitone(std::string_view name) {
  // A letter's place in this string is its semitone above C: D is 2, F is 5, B is 11. A sharp adds
  // one and a flat takes one away, so "Bb" is 10.
  const size_t natural = std::string_view("C D EF G A B").find(name[0]);
  if (natural == std::string_view::npos) engine::Fail("\"{}\" is no note", name);
  return int(natural) + name.substr(1).starts_with('#') - name.substr(1).starts_with('b');
}

// The octave is the last character, a single digit: "A4" gives 9 + 12 * 5 = 69.
int Note(std::string_view name) { return Semitone(name) + kOctave * (name.back() - '0' + 1); }

// Leaves the depths to guns and explosions, and lifts what a small loudspeaker can play.
Wave Brighten(const Wave& mix) { return mix.HighPass(55, 0.6) + mix.BandPass(2600, 0.6) * 0.45; }

}  // namespace

std::vector<int> Song::Chord::Notes(char symbol, int lowest) const {
  // The ten octaves keep the left side of % from going negative. For D (2) above F2 (41), 81 % 12
  // is 9, so the root is 50.
  const auto place = [&](int semitone) { return lowest + (semitone + 10 * kOctave - lowest) % kOctave; };
  const int tones[] = {0, third, 7};
  if (symbol == '#') return {place(root), place(root + third), place(root + tones[2])};
  if (symbol == 'b') return {place(root) + 1};
  const int degree = symbol == 'x' || symbol == 'o' ? 0 : symbol - '0';
  if (degree < 0 || degree > 9) engine::Fail("'{}' means nothing in a pattern", symbol);
  // Digits go through root, third and fifth, then start again an octave up: '4' is the third plus
  // 12.
  return {place(root) + tones[degree % 3] + degree / 3 * kOctave};
}

// A beat is four steps, hence 15 and not 60: at 92 beats a minute a step takes 0.163 s.
Song::Song(double beatsPerMinute, std::string_view names) : stepSeconds(15 / beatsPerMinute) {
  for (const std::string& name : Words(names)) chords.push_back({Semitone(name), name.ends_with('m') ? 3 : 4});
}

void Song::Pattern(const Musician& musician, Bars bars, std::string_view pattern, std::string_view lowest) {
  const int first = bars.from * kBarSteps;
  const int end = bars.to * kBarSteps;
  // Counts from the part's first bar, not the song's, and repeats at the pattern's own length,
  // which must not be zero.
  const auto symbolAt = [&](int step) { return pattern[size_t(step - first) % pattern.size()]; };
  for (int step = first; step < end; ++step) {
    const char symbol = symbolAt(step);
    if (symbol == '.' || symbol == '-') continue;
    // A hold may run over bar lines and into the pattern's next round, but keeps the chord of the
    // bar in which it was struck.
    int steps = 1;
    while (step + steps < end && symbolAt(step + steps) == '-') ++steps;
    for (const int note : chords.at(size_t(step / kBarSteps)).Notes(symbol, Note(lowest))) {
      Strike(musician, note, step, steps, symbol == 'o' ? 0.45 : 1);
    }
  }
}

void Song::Melody(const Musician& musician, int firstBar, std::string_view notes, int transpose) {
  int step = firstBar * kBarSteps;
  for (const std::string& word : Words(notes)) {
    if (word == "|") {
      if (step % kBarSteps != 0) engine::Fail("bar {} does not add up in \"{}\"", step / kBarSteps, notes);
      continue;
    }
    const size_t colon = word.find(':');
    const int steps = std::stoi(word.substr(colon + 1));
    if (word[0] != 'r') Strike(musician, Note(word.substr(0, colon)) + transpose, step, steps, 1);
    step += steps;
  }
}

void Song::Strike(const Musician& musician, int note, int step, int steps, double force) {
  // Notes of up to two steps are recorded in three takes, chosen by the step; longer ones have a
  // single take.
  Wave& wave = recorded[musician.instrument][{note, steps, steps <= 2 ? step % kTakes : 0}];
  if (wave.samples.empty()) {
    wave = musician.instrument(Hertz(note), steps * stepSeconds).HighPass(30);
    // Evens out the instruments, so that a Musician's decibels mean the same for each of them.
    wave = wave * (1 / wave.Loudness(0.1));
  }
  const double time = step * stepSeconds + Roll(0, 0.004);
  const double gain = std::pow(10, musician.decibels / 20) * force * Roll(0.88, 1) * (step % 4 == 0 ? 1 : 0.88);
  // The squares of both gains add up to the same sum at any pan, so a player keeps its power when
  // moved. The pan has to stay within -1 and 1.
  left.Add(wave, time, gain * std::sqrt(1 - musician.pan));
  right.Add(wave, time, gain * std::sqrt(1 + musician.pan));
  hall.Add(wave, time, gain * musician.hall);
}

std::vector<Wave> Song::Stereo(double hallSeconds) const {
  // Tails of notes and hall that ring past this length are folded onto the start. The two hall
  // sizes differ, so that the echoes are not alike on both sides.
  const double seconds = double(chords.size()) * kBarSteps * stepSeconds;
  return {Brighten(left + hall.Reverberation(hallSeconds, 1.3)).Wrapped(seconds),
          Brighten(right + hall.Reverberation(hallSeconds, 1.47)).Wrapped(seconds)};
}

std::vector<Wave> Song::Mono(double hallSeconds) const {
  const std::vector<Wave> sides = Stereo(hallSeconds);
  return {sides[0] + sides[1]};
}

}  // namespace forge
