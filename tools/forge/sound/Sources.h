#pragma once

#include "sound/Wave.h"

namespace forge {

// Middle C is note 60.
double Hertz(int note);

Wave Hiss(double seconds);
Wave Sine(double seconds, const Curve& hertz);
Wave Saw(double seconds, const Curve& hertz);
Wave Saws(double seconds, const Curve& hertz, double detune);  // three, beating against each other
// Ticks at random moments, `rate` of them a second: gravel, sparks, rain, gristle.
Wave Crackle(double seconds, const Curve& rate);

// A struck body rings in modes, each at a multiple of its pitch and dying at its own speed.
struct Mode {
  double ratio;
  double gain;
  double lag;
};
Wave Ring(double hertz, std::initializer_list<Mode> modes);

// The small events that most sounds are layered from. All peak at about 1.
Wave Burst(double hertz, double q, double lag);
Wave Thump(double from, double to, double lag);
Wave Metal(double hertz, double lag);
Wave Wood(double hertz);
Wave Chime(double hertz, double lag);
Wave Whoosh(double seconds, const Curve& hertz, double q = 1.5);
Wave Squelch(double seconds);

// The two lowest resonances of a mouth.
struct Vowel {
  double first;
  double second;
};
inline constexpr Vowel kAh{760, 1200}, kEh{560, 1750}, kOh{480, 850}, kOo{320, 750}, kUh{600, 1100};

struct Throat {
  double size = 1;  // a man's is 1
  double rasp = 0;
  double breath = 0.1;
};
// The mouth moves through the vowels at an even pace.
Wave Voice(double seconds, const Curve& hertz, const std::vector<Vowel>& vowels, Throat throat);

}  // namespace forge
