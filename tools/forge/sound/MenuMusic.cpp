/*
 * Scores four menu loops: each function gives a Song its tempo and chords, lays melodies and
 * patterns over them, and gets back one or two finished waves. The chord list fixes the loop's
 * length and gives pattern characters their pitches, while melodies spell out their own notes and
 * have to be kept in tune with the chords by hand. Nothing is rendered until a caller runs the
 * function in a Piece.
 */
#include "sound/Song.h"

namespace forge {
namespace {

// One stroke of the whole chord, held for all sixteen steps, so each bar strikes its own chord
// anew.
constexpr std::string_view kWholeBar = "#---------------";

// The town's theme: a piano alone over a picked guitar, then answered higher up as the band joins in.
std::vector<Wave> Lobby() {
  Song song(92, "Dm Bb F C Dm Bb Gm A   Bb C Am Dm Gm Bb A A");
  // Piano and brass both read this line, the brass an octave lower, so a change here reaches both.
  constexpr std::string_view kAnswer =
      "F5:6 G5:2 F5:4 D5:4 | E5:6 F5:2 G5:8 | A5:6 G5:2 E5:4 C5:4 | F5:4 E5:4 D5:8 | "
      "Bb4:4 D5:4 G5:6 F5:2 | F5:6 E5:2 D5:8 | E5:6 D5:2 C#5:4 E5:4 | A4:12 r:4";
  song.Melody({Piano, 0, 0.1, 0.45}, 0,
              "D5:6 A4:2 D5:4 E5:4 | F5:8 D5:8 | C5:6 A4:2 C5:4 F5:4 | E5:12 r:4 | "
              "D5:6 A4:2 D5:4 E5:4 | F5:6 G5:2 F5:4 D5:4 | Bb4:6 C5:2 D5:4 G4:4 | A4:8 C#5:4 E5:4");
  song.Melody({Piano, 0, 0.1, 0.45}, 8, kAnswer);
  song.Melody({Brass, -7, -0.3, 0.5}, 8, kAnswer, -12);
  song.Pattern({Guitar, -8, -0.55, 0.3}, {0, 16}, "0-2-3-4-5-4-3-2-", "F2");
  // The lowest note decides how a chord is turned: from F3 upwards a Dm sounds as F3 A3 D4. The
  // next line raises the limit to A3 for bars 8 to 15, where Dm becomes A3 D4 F4.
  song.Pattern({Strings, -15, 0.5, 0.6}, {0, 8}, kWholeBar, "F3");
  song.Pattern({Strings, -12, 0.5, 0.6}, {8, 16}, kWholeBar, "A3");
  song.Pattern({Bass, -6, 0, 0}, {0, 16}, "0-----0-0-----2-", "G1");
  song.Pattern({Kick, -4, 0, 0.05}, {4, 16}, "x.....o.x.......");
  song.Pattern({Rim, -13, 0.2, 0.5}, {4, 8}, "....x...");
  // Ends before bar 15, as the hat does, so the last bar is thinner before the loop starts again.
  song.Pattern({Snare, -9, 0, 0.45}, {8, 15}, "....x.......x..o");
  song.Pattern({Hat, -22, 0.5}, {4, 15}, "x-o-");
  // Rests for eight steps and holds for the other eight, so it ends exactly where the cymbal and
  // the answer enter in bar 8.
  song.Pattern({Riser, -15}, {7, 8}, "........x-------");
  song.Pattern({Cymbal, -16, -0.4}, {8, 9}, "x...............");
  return song.Stereo(2.4);
}

// A workshop groove.
std::vector<Wave> Arsenal() {
  Song song(112, "Am Am C D Am Am F E   F G Am Am F G E E");
  song.Melody({Guitar, 0, 0, 0.35}, 0,
              "r:4 A4:2 C5:2 E5:3 D5:3 C5:2 | A4:8 r:4 G4:2 A4:2 | C5:3 E5:3 G5:4 E5:2 C5:4 | D5:10 r:6 | "
              "r:4 A4:2 C5:2 E5:3 G5:3 E5:2 | A5:6 G5:2 E5:8 | F5:3 E5:3 C5:4 A4:2 C5:4 | B4:8 G#4:4 E4:4");
  song.Melody({Brass, -2, 0, 0.35}, 8,
              "A4:6 C5:6 F5:4 | D5:6 B4:6 G4:4 | C5:3 B4:3 C5:2 E5:8 | r:8 E5:2 D5:2 C5:2 B4:2 | "
              "A4:6 C5:6 F5:4 | G5:6 F5:2 D5:8 | E5:12 D5:4 | B4:8 G#4:4 r:4");
  song.Pattern({Bass, -3, 0, 0}, {0, 16}, "0--0..3.0-.2-.3.", "E1");
  song.Pattern({Piano, -13}, {0, 16}, "..#...#....#....", "G3");
  song.Pattern({Pulse, -14}, {8, 16}, "0.23.2.4", "E4");
  song.Pattern({Kick, -2, 0, 0}, {0, 16}, "x..o....x.x.....");
  // Thirty-two characters make a figure of two bars, which sixteen bars hold eight times.
  song.Pattern({Snare, -6}, {0, 16}, "....x..o....x.......x..o.o..x.oo");
  song.Pattern({Hat, -19}, {0, 16}, "x.oox.o.x.oox-o.");
  return song.Mono(1.4);
}

// A music box in a cellar full of treasure.
std::vector<Wave> Chests() {
  Song song(96, "Em C Am B Em G Am B   C D B B");
  song.Melody({MusicBox, 0, 0, 0.5}, 0,
              "B5:4 G5:2 E5:2 F#5:2 G5:2 B5:4 | C6:4 G5:4 E5:8 | A5:4 E5:2 A5:2 B5:2 C6:2 E6:4 | D#6:4 B5:4 F#5:8 | "
              "B5:4 G5:2 E5:2 F#5:2 G5:2 B5:4 | D6:4 B5:4 G5:8 | C6:2 B5:2 A5:4 E5:4 A5:4 | B5:12 r:4 | "
              "E6:6 D6:2 C6:4 G5:4 | F#6:6 E6:2 D6:4 A5:4 | D#6:4 F#6:4 D#6:4 B5:4 | A5:4 G5:4 F#5:4 D#5:4");
  song.Pattern({Guitar, -7, 0, 0.4}, {0, 12}, "0-2-4-2-3-2-4-2-", "A2");
  song.Pattern({Bass, -8, 0, 0.1}, {0, 12}, "0--.....2--.....", "A1");
  song.Pattern({Choir, -16, 0, 0.7}, {4, 12}, kWholeBar, "G3");
  song.Pattern({Rim, -19, 0, 0.5}, {0, 12}, "..o.x..o");
  return song.Mono(2.6);
}

// Only its first seconds are heard under most camera flights, so it opens at full weight.
std::vector<Wave> Intro() {
  Song song(96, "Dm Dm Bb A Dm Eb Gm A   Bb Gm A A");
  song.Melody({Brass, 0, 0, 0.5}, 0,
              "D4:6 A3:2 D4:4 E4:4 | F4:12 E4:4 | F4:6 G4:2 F4:4 D4:4 | E4:8 C#4:8 | "
              "D4:6 A3:2 D4:4 F4:4 | G4:8 Bb4:8 | Bb4:6 A4:2 G4:4 D4:4 | E4:8 A4:8 | "
              "D5:12 C5:4 | Bb4:8 G4:8 | A4:6 Bb4:2 A4:4 E4:4 | C#4:12 r:4");
  // Being two bars long, this strikes the bell in bars 0, 2, 4 and so on.
  song.Pattern({Bell, -5, 0, 0.6}, {0, 12}, "x...............................", "A3");
  song.Pattern({Tom, 0, 0, 0.4}, {0, 12}, "x.....o.x..o..oo", "A1");
  song.Pattern({Pulse, -8}, {0, 12}, "xooxooxoxooxoo22", "G2");
  song.Pattern({Bass, -7, 0, 0}, {0, 12}, "0---------------", "G1");
  song.Pattern({Strings, -12, 0, 0.6}, {0, 12}, kWholeBar, "A4");
  song.Pattern({Choir, -11, 0, 0.7}, {4, 12}, kWholeBar, "F3");
  song.Pattern({Snare, -13, 0, 0.4}, {8, 12}, "x.oox.o.x.ooxooo");
  // Fills the last bar, so that it leads back into bar 0 when the loop wraps.
  song.Pattern({Riser, -12}, {11, 12}, "x---------------");
  return song.Mono(2.6);
}

}  // namespace

std::vector<Piece> MenuMusic() {
  return {{"MusicLobby", Lobby}, {"MusicArsenal", Arsenal}, {"MusicChests", Chests}, {"MusicIntro", Intro}};
}

}  // namespace forge
