/*
 * Composes the three battle tracks. Each function opens a Song with one chord for each bar, lays
 * drums and repeated patterns over ranges of bars, adds written melodies and ends by mixing to
 * stereo. The ranges, the chord list and the starting bars of the melodies all count from the same
 * bar 0, so a section that is moved or resized must change in each of them. The musicians declared
 * first are shared, so a new setting there is heard in more than one piece.
 */
#include "sound/Song.h"

namespace forge {
namespace {

constexpr Musician kKick{Kick, 0, 0, 0};
constexpr Musician kSnare{Snare, -2, 0, 0.25};
constexpr Musician kHat{Hat, -16, 0.45, 0.1};
constexpr Musician kBass{Bass, -5.5, 0, 0};
constexpr Musician kChug{PowerChord, -6, -0.6, 0.12};

// A cymbal opens the section, and a roll leads out of it.
void Drums(Song& song, Bars bars, std::string_view kick, std::string_view snare, std::string_view hat) {
  // Ranges leave out their end: for {0, 8} the groove covers bars 0 to 6 and the fill is bar 7. A
  // section needs at least two bars to have any groove.
  const Bars groove{bars.from, bars.to - 1};
  const Bars fill{bars.to - 1, bars.to};
  song.Pattern({Cymbal, -11, -0.35}, {bars.from, bars.from + 1}, "x...............");
  // The kick runs through the fill as well, while the snare and hat patterns stop before it.
  song.Pattern(kKick, bars, kick);
  song.Pattern(kSnare, groove, snare);
  song.Pattern(kHat, groove, hat);
  // The snare rests on the last four of the 16 steps, which is where the toms come in.
  song.Pattern(kSnare, fill, "....x..oxoxo....");
  song.Pattern({Tom, -2, 0.3}, fill, "............3210", "E2");
  song.Pattern({Riser, -14, 0, 0.4}, fill, "x---------------");
}

// Rock: a riff, a verse, and a chorus that quotes the town's theme.
std::vector<Wave> Fight1() {
  // The 24 chords are three sections of eight bars, the same split as the drums below.
  Song song(144, "Dm Dm Bb C Dm Dm Bb A   Dm Dm F C Gm Bb A A   Dm Bb F C Gm Bb C A");
  // Lengths are in sixteenths of a bar, so those between two strokes must add up to 16: 6 + 2 + 4
  // + 4 in the first bar. Both the lead and the brass play this text, so an edit reaches both.
  constexpr std::string_view kChorus =
      "D5:6 A4:2 D5:4 E5:4 | F5:8 D5:4 F5:4 | A5:6 G5:2 F5:4 A5:4 | G5:12 E5:4 | "
      "Bb5:6 A5:2 G5:4 D5:4 | F5:6 G5:2 F5:4 D5:4 | E5:6 F5:2 G5:8 | A5:8 E5:4 C#5:4";
  Drums(song, {0, 8}, "x.....x.x.......", "....x...", "x.o.");
  Drums(song, {8, 16}, "x..x..x...x.....", "....x.......x..o", "xoxo");
  Drums(song, {16, 24}, "x...x...x.x.x...", "....x...", "o.x-");
  song.Pattern(kBass, {0, 24}, "0-0-0-0-0-0-3-2-", "G1");
  song.Pattern(kChug, {0, 16}, "x-ox-ox-ooooo.x-", "E2");
  song.Pattern(kChug, {16, 24}, "x-----x-----x-xx", "E2");
  // Stops at bar 8, where the lead takes over.
  song.Pattern({Pulse, -9, 0.6, 0.3}, {0, 8}, "3.23.24.3.23.542", "G3");
  song.Melody({Lead, -3, 0.2, 0.35}, 8,
              "A4:3 D4:3 F4:2 A4:4 G4:2 F4:2 | G4:2 A4:2 D4:8 r:4 | A4:3 F4:3 A4:2 C5:4 Bb4:2 A4:2 | G4:12 r:4 | "
              "Bb4:3 G4:3 Bb4:2 D5:4 C5:2 Bb4:2 | D5:3 C5:3 Bb4:2 F4:8 | E4:4 A4:4 C#5:4 D5:4 | E5:12 r:4");
  song.Melody({Lead, -3, 0.2, 0.4}, 16, kChorus);
  song.Melody({Brass, -7, -0.2, 0.4}, 16, kChorus, -12);
  // Enters halfway through the verse and stays to the end, which thickens the sound before the
  // chorus arrives.
  song.Pattern({Strings, -13, 0.6, 0.5}, {12, 24}, "#---------------", "A3");
  return song.Stereo(1.5);
}

// A chase on synthesisers, which drops to half time before its last climb.
std::vector<Wave> Fight2() {
  // 20 chords: eight bars, a break of four, and eight more.
  Song song(132, "Em Em C D Em G Am B   C Am F B   Em C G D Am C B B");
  Drums(song, {0, 8}, "x...", "....x...", "o.x-");
  // The single snare stroke at step 8, in place of those at 4 and 12, is what halves the felt
  // tempo; the chords and the song's speed stay as they are.
  Drums(song, {8, 12}, "x.........x.....", "........x.......", "x.o.");
  Drums(song, {12, 20}, "x...x...x...x..o", "....x.......x.o.", "oox-");
  song.Pattern(kBass, {0, 8}, "0.00", "A1");
  // The bass thins out for the same four bars as the drums.
  song.Pattern(kBass, {8, 12}, "0---------0-----", "A1");
  song.Pattern(kBass, {12, 20}, "0030", "A1");
  song.Pattern({Pulse, -8, 0.6, 0.3}, {0, 20}, "0230423053203242", "A3");
  song.Pattern({Strings, -13, -0.6, 0.5}, {0, 20}, "#---------------", "G3");
  song.Pattern(kChug, {12, 20}, "x--x--x-..x-x-oo", "E2");
  song.Melody({Brass, -2, -0.2, 0.35}, 0,
              "E4:3 E4:3 G4:2 B4:8 | A4:3 G4:3 F#4:2 G4:4 E4:4 | E4:3 E4:3 G4:2 C5:8 | B4:3 A4:3 G4:2 F#4:8 | "
              "E4:3 G4:3 B4:2 E5:8 | D5:3 B4:3 G4:2 D5:8 | C5:3 B4:3 A4:2 E4:4 A4:4 | B4:8 F#4:4 D#4:4");
  // Four bars of melody fill the break exactly, from bar 8 up to the entry of the lead at 12.
  song.Melody({Piano, -1, 0, 0.6}, 8, "G5:6 E5:6 C5:4 | E5:6 C5:6 A4:4 | F5:6 C5:6 A5:4 | F#5:8 D#5:4 B4:4");
  song.Melody({Lead, -3, 0.1, 0.4}, 12,
              "E5:6 F#5:2 G5:4 B5:4 | G5:6 E5:2 C5:8 | D5:6 E5:2 G5:4 B5:4 | A5:6 F#5:2 D5:8 | "
              "C6:6 B5:2 A5:4 E5:4 | G5:6 A5:2 G5:4 E5:4 | F#5:8 B5:8 | A5:4 G5:4 F#5:4 D#5:4");
  return song.Stereo(1.7);
}

// The semitone above the root grinds through all of it, under a choir and a tolling bell.
std::vector<Wave> Boss() {
  Song song(160, "Cm Cm Db Cm Cm Cm Ab G   Cm Db Cm Bbm Ab Fm G G   Fm Cm Db Ab Fm Db G G");
  constexpr std::string_view kMenace =
      "C4:8 G4:8 | Ab4:12 F4:4 | G4:6 Eb4:2 C4:8 | Db4:8 F4:8 | Eb4:6 Ab4:2 C5:8 | C5:6 Bb4:2 Ab4:8 | G4:8 B4:8 | "
      "D5:12 r:4";
  constexpr std::string_view kStand =
      "F5:6 G5:2 Ab5:8 | G5:6 Eb5:2 C5:8 | F5:6 Ab5:2 Db6:8 | C6:8 Eb5:8 | "
      "Ab5:6 G5:2 F5:4 C5:4 | Db5:4 F5:4 Ab5:8 | G5:6 Ab5:2 G5:4 F5:4 | D5:8 B4:8";
  // The opening has its snare at step 8 alone; the next section doubles that to steps 4 and 12.
  Drums(song, {0, 8}, "x.oox.o.", "........x.......", "x...");
  Drums(song, {8, 16}, "x.oo..x.x.oo..x.", "....x...", "x.o.");
  Drums(song, {16, 24}, "x.oo", "....x...", "x-o.");
  song.Pattern(kBass, {0, 24}, "0-00", "G1");
  song.Pattern(kChug, {0, 8}, "x-oox-oob-oox-b-", "E2");
  song.Pattern(kChug, {8, 24}, "x-oox-oox--x--x-", "E2");
  // The text is longer than the 16 steps of a bar, so the bell does not toll in each one.
  song.Pattern({Bell, -5, 0.4, 0.6}, {0, 8}, "x...............................", "G3");
  // These stabs end at bar 8, where the brass turns to the melody.
  song.Pattern({Brass, -9, 0.3, 0.4}, {4, 8}, "#--#--#-........", "G3");
  song.Pattern({Choir, -11, 0.5, 0.6}, {0, 24}, "#---------------", "G3");
  song.Pattern({Pulse, -12, 0.7, 0.3}, {8, 24}, "3212", "G4");
  song.Melody({Brass, -2, 0, 0.4}, 8, kMenace);
  // The same text again with a shift of -12, an octave in semitones, so that the two parts cannot
  // drift apart.
  song.Melody({Brass, -6, -0.3, 0.3}, 8, kMenace, -12);
  song.Melody({Lead, -4, 0.1, 0.4}, 16, kStand);
  song.Melody({Brass, -5, -0.2, 0.4}, 16, kStand, -12);
  return song.Stereo(1.9);
}

}  // namespace

// The names must match those that Record writes as GameMusic in the level tables.
std::vector<Piece> BattleMusic() { return {{"MusicFight1", Fight1}, {"MusicFight2", Fight2}, {"MusicBoss", Boss}}; }

}  // namespace forge
