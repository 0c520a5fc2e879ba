/*
 * Builds short signals for menus and events by layering struck, blown and played sounds. Run turns
 * note numbers into a phrase or a chord, and Coins scatters small metal strokes. The signals
 * themselves place such layers in time with At, weigh them with factors, and pass the sum through
 * Room last, so that all layers share one echo.
 */
#include "sound/Catalogue.h"
#include "sound/Instruments.h"

namespace forge {
namespace {

// The notes one after another, or with no gap as a chord.
Wave Run(Instrument instrument, std::initializer_list<int> notes, double gap, double hold) {
  Wave wave;
  int count = 0;
  // Each note is brought to a peak of 1 before it is laid in, and the sum again afterwards, so a
  // chord of five peaks no higher than one note. For Chime, `hold` is the lag of its decay.
  for (const int note : notes) wave.Add(instrument(Hertz(note), hold).Normalized(), gap * count++);
  return wave.Normalized();
}

// Each coin falls at random within the first 80% of its own slot, so the coins keep their order
// but not a beat. With 4 coins in 0.2 s, coin 2 starts between 0.10 and 0.14 s.
Wave Coins(int count, double seconds) {
  Wave wave;
  for (int i = 0; i < count; ++i)
    wave.Add(Metal(Roll(2700, 4300), 0.035), seconds * (i + Roll(0, 0.8)) / count, Roll(0.4, 1));
  return wave;
}

Wave Click() { return (Wood(880) + Wood(1320).At(0.028) * 0.45 + Thump(330, 190, 0.012) * 0.5).Room(0.15, 0.06); }

Wave Accept() { return (Wood(700) * 0.7 + Run(Chime, {74, 81}, 0.06, 0.07)).Room(0.4, 0.14); }

Wave Refuse() { return (Wood(240) * 0.6 + Run(Bass, {51, 47}, 0.12, 0.1)).Room(0.25, 0.1); }

Wave Pause() {
  return (Wood(600) * 0.6 + Run(Chime, {81, 74, 69}, 0.055, 0.08) + Whoosh(0.25, Glide(2200, 400, 0.1)) * 0.2)
      .Room(0.5, 0.18);
}

Wave Cash() {
  const Wave drawer = Metal(900, 0.02) + Burst(2200, 1, 0.03) * 0.5 + Wood(300).At(0.06);
  return (drawer * 0.6 + Run(Chime, {93, 98}, 0.02, 0.17).At(0.09) + Coins(7, 0.35).At(0.12) * 0.35).Room(0.5, 0.14);
}

Wave Gold() { return (Run(Chime, {88, 93}, 0.065, 0.09) + Coins(4, 0.2) * 0.4).Room(0.45, 0.14); }

Wave Pickup() {
  return (Whoosh(0.14, {{0, 700}, {0.14, 2800}}) * 0.4 + Wood(520) * 0.5 +
          Run(Chime, {74, 78, 86}, 0.045, 0.07).At(0.04))
      .Room(0.45, 0.15);
}

Wave StarPop() {
  return (Thump(260, 620, 0.03) + Run(Chime, {86, 93, 98}, 0.03, 0.14).At(0.02) * 0.8 + Burst(7000, 1.5, 0.09) * 0.15)
      .Room(0.7, 0.22);
}

Wave ChestOpen() {
  // A slow saw gives 35 to 95 jerks a second, and the two narrow bands below ring at each of them
  // like a hinge.
  const Wave strain = Saw(0.45, Curve{{0, 35}, {0.3, 95}, {0.45, 70}} * Wander(30, 0.2)).HighPass(500);
  const Wave creak = (strain.BandPass(720, 14) + strain.BandPass(1330, 16)).Swell().Normalized();
  const Wave treasure = Run(Chime, {74, 78, 81, 86, 90, 93}, 0.055, 0.22) + Coins(9, 0.6) * 0.2;
  return (Metal(950, 0.03) + Wood(210) + creak.At(0.05) * 0.6 + Wood(140).At(0.48) + treasure.At(0.45)).Room(1, 0.22);
}

Wave LevelUp() {
  // Enters at 0.28 s, which is where a fifth note of the chime run, spaced by 0.07 s, would fall.
  const Wave arrival = Run(Brass, {62, 69, 74, 78}, 0, 0.4) * 0.8 + Run(Chime, {86, 93}, 0.02, 0.25) * 0.6;
  return (Run(Chime, {69, 74, 78, 81}, 0.07, 0.09) * 0.7 + Whoosh(0.4, {{0, 600}, {0.4, 5000}}) * 0.2 +
          arrival.At(0.28))
      .Room(0.9, 0.22);
}

Wave Victory() {
  const Wave drum = Tom(Hertz(38), 0).Normalized() * 0.5;
  // All entries lie on a grid of 0.13 s: three single notes, then chords at 0.39, 0.78 and 1.17 s,
  // which climb from B flat over C to D major. A new tempo means changing all of these together.
  const Wave call = Run(Brass, {57, 62, 66}, 0.13, 0.11) * 0.7 +
                    (Run(Brass, {46, 62, 65, 70}, 0, 0.32) + drum).At(0.39) +
                    (Run(Brass, {48, 64, 67, 72}, 0, 0.32) + drum).At(0.78);
  const Wave close = Run(Brass, {38, 50, 66, 69, 74}, 0, 1.2) * 1.2 + drum + Cymbal(0, 0).Normalized() * 0.3 +
                     Run(Chime, {86, 90, 93, 98}, 0.08, 0.25) * 0.3;
  return (call + close.At(1.17)).Room(1.3, 0.28);
}

Wave Defeat() {
  // The D minor chord comes at 1.2 s, one gap of 0.3 s after the last of the four falling brass
  // notes.
  const Wave close =
      Run(Strings, {38, 50, 53, 57}, 0, 1.3) * 0.8 + Bell(Hertz(50), 0) * 0.6 + Thump(120, 45, 0.25) * 0.6;
  return (Thump(150, 50, 0.15) * 0.7 + Run(Brass, {57, 56, 53, 52}, 0.3, 0.28) * 0.7 + close.At(1.2)).Room(1.5, 0.3);
}

}  // namespace

std::vector<Effect> Signals() {
  return {
      {"菜单Click 2", Click, -24},   {"GoodClick", Accept, -20}, {"BadClick", Refuse, -20},   {"菜单Pause", Pause, -21},
      {"菜单Cash", Cash, -19},       {"抽到金币", Gold, -22},    {"ItemPickup", Pickup, -20}, {"StarPop", StarPop, -18},
      {"ChestOpen", ChestOpen, -17}, {"LevelUp", LevelUp, -16},  {"Victory", Victory, -14},   {"Defeat", Defeat, -15},
  };
}

}  // namespace forge
