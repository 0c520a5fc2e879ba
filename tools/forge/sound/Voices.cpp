/*
 * Makes the cries of zombies, a boss, a civilian and the player from one voice model. Most go
 * through Cry, which shapes pitch and force around Voice; a Throat sets the size, rasp and breath
 * of the speaker. Dying adds a wet end to a cry, and the three groans place cries and gasps on a
 * loop of fixed length. Voices lists the finished sounds by name, with lambdas where a function
 * needs arguments.
 */
#include "sound/Catalogue.h"

namespace forge {
namespace {

constexpr Throat kRotten{.size = 1.12, .rasp = 0.75, .breath = 0.45};
constexpr Throat kHollow{.size = 1.28, .rasp = 0.45, .breath = 0.3};
constexpr Throat kTorn{.size = 0.92, .rasp = 1, .breath = 1.1};
constexpr Throat kGiant{.size = 1.55, .rasp = 1, .breath = 0.6};

// One breath: pitch and force rise to a height, which lies at that share of its length, and sag as the air runs out.
Wave Cry(double seconds, double hertz, double height, const std::vector<Vowel>& vowels, Throat throat) {
  const double top = seconds * height;
  // For 1.9 s at 104 Hz and a height of 0.35, pitch starts at 78 Hz, reaches 104 at 0.67 s and
  // ends near 60. The height must lie between 0 and 1, so that the points stay in order.
  const Curve pitch{{0, hertz * 0.75}, {top, hertz}, {(top + seconds) / 2, hertz * 0.88}, {seconds, hertz * 0.58}};
  const Curve force{{0, 0}, {top / 2, 0.75}, {top, 1}, {(top + seconds) / 2, 0.65}, {seconds, 0}};
  // Force is applied after Voice, whose drive would otherwise flatten the rise and fall.
  return Voice(seconds, pitch, vowels, throat) * force * Wander(9, 0.25);
}

Wave Gasp(double seconds) {
  // Breath at 4 drowns the folds in noise, and the high-pass takes out most of the 38 Hz hum that
  // is left.
  return Voice(seconds, 38, {kOh, kEh}, {.size = 1, .rasp = 0.6, .breath = 4}).HighPass(400).Swell() * 0.25;
}

Wave Dying(double seconds, double hertz, const std::vector<Vowel>& vowels, Throat throat) {
  return (Cry(seconds, hertz, 0.12, vowels, throat) + Squelch(0.3).At(seconds * 0.6) * 0.13).Room(0.5, 0.12);
}

// The three loops differ in length, so that a crowd does not keep time.
Wave Moaning() {
  // The gasp ends at 5.8 s, just before the second cry, like air drawn in for it.
  const Wave calls = Cry(1.9, 104, 0.35, {kOo, kUh, kAh, kOh, kOo}, kHollow).At(0.7) + Gasp(0.6).At(5.2) +
                     Cry(1.2, 92, 0.3, {kOo, kOh, kUh}, kHollow).At(5.9) * 0.7;
  // The last cry and its echo are over by 7.9 s, so wrapping only adds silence up to 11.3 s. The
  // other two loops leave such a pause as well.
  return calls.Room(0.8, 0.2).Wrapped(11.3);
}

Wave Growling() {
  const Wave calls = Cry(1.5, 76, 0.45, {kUh, kAh, kUh, kOo}, kRotten).At(2.4) + Squelch(0.5).At(3.5) * 0.1 +
                     Cry(0.7, 88, 0.25, {kEh, kUh}, kRotten).At(7.4) * 0.7;
  return calls.Room(0.8, 0.2).Wrapped(9.7);
}

Wave Snarling() {
  const Wave calls = Gasp(0.7).At(3.8) + Cry(1.3, 165, 0.25, {kEh, kAh, kAh, kUh}, kTorn).At(4.6) +
                     Cry(0.8, 140, 0.5, {kUh, kEh, kAh}, kTorn).At(10.2) * 0.6;
  return calls.Room(0.8, 0.2).Wrapped(12.9);
}

Wave Eating() {
  Wave meal;
  for (int bite = 0; bite < 8; ++bite) {
    // Bites start at least 0.36 s apart, which is the longest squelch, so one squelch ends before
    // the next begins.
    const double time = bite * 0.46 + Roll(0, 0.1);
    meal.Add(Squelch(Roll(0.2, 0.36)) + Crackle(0.09, 500).BandPass(2300).Drive(2) * 0.5 + Wood(Roll(170, 260)) * 0.4,
             time);
    // Bites 1, 4 and 7 stay without a voice, which breaks up the rhythm.
    if (bite % 3 != 1) meal.Add(Cry(0.45, Roll(75, 105), 0.3, {kUh, kOh, kOo}, kRotten), time + 0.12, 0.5);
  }
  return meal.Room(0.4, 0.1);
}

Wave BossRoar() {
  const std::vector vowels = {kOh, kAh, kAh, kAh, kUh, kOo};
  const Wave throats = Cry(2.2, 68, 0.2, vowels, kGiant) + Cry(2.1, 109, 0.22, vowels, kGiant) * 0.7 +
                       Cry(1.8, 205, 0.25, vowels, kTorn).At(0.08) * 0.45;
  // Driving the sum, and not each throat, lets the three voices distort one another into one roar.
  return throats.Drive(2).Room(1.4, 0.3);
}

Wave Scream() {
  // Needs its own curve, as Cry would start at three quarters of the pitch and sag at once after
  // the top. This one leaps to 760 Hz in 0.13 s and nearly holds it until 0.7 s.
  const Curve pitch = Curve{{0, 430}, {0.13, 760}, {0.7, 730}, {1.0, 600}, {1.25, 370}} * Wobble(7, 0.018);
  const Wave voice = Voice(1.25, pitch, {kEh, kAh, kAh, kAh, kUh}, {.size = 0.85, .rasp = 0.35, .breath = 0.6});
  return (voice * Wander(11, 0.25)).Fade(0.05, 0.45).Room(1, 0.25);
}

Wave PlayerHurt() {
  const Wave blow = Thump(190, 65, 0.045) + Burst(900, 0.8, 0.025) * 0.8;
  // The cry follows the blow by 35 ms, and no room is added.
  return blow * 0.7 + Cry(0.3, 165, 0.15, {kAh, kUh, kOo}, {.size = 1, .rasp = 0.25, .breath = 0.4}).At(0.035);
}

}  // namespace

std::vector<Effect> Voices() {
  return {
      {"zombie_hurt_1",
       [] {
         return Dying(0.75, 135, {kAh, kUh, kOo}, kRotten);
       },
       -19},
      {"zombie_hurt_2",
       [] {
         return Dying(0.6, 205, {kEh, kAh, kUh}, kTorn);
       },
       -19},
      {"zombie_hurt_3",
       [] {
         return Dying(0.9, 108, {kUh, kAh, kOh, kOo}, kHollow);
       },
       -19},
      {"ZombieGroan1", Moaning, -21, kLoops},
      {"ZombieGroan2", Growling, -21, kLoops},
      {"ZombieGroan3", Snarling, -22, kLoops},
      {"僵尸 _ 僵尸吃东西 - Freesound", Eating, -19},
      {"BossRoar", BossRoar, -12},
      {"CivilianScream", Scream, -16},
      {"PlayerHurt", PlayerHurt, -16},
  };
}

}  // namespace forge
