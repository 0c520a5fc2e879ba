#pragma once

#include <functional>
#include <initializer_list>

namespace forge {

// A value that changes with the seconds since a sound began.
class Curve {
 public:
  struct Key {
    double time;
    double value;
  };

  Curve(double constant);
  Curve(std::initializer_list<Key> keys);  // joined by straight lines, level before the first and after the last
  explicit Curve(std::function<double(double)> function) : function(std::move(function)) {}

  double operator()(double time) const { return function(time); }

 private:
  std::function<double(double)> function;
};

Curve operator*(const Curve& a, const Curve& b);

// Covers two thirds of what is left of the way in every `lag` seconds.
Curve Glide(double from, double to, double lag);
// Both stay within `depth` of 1: one regularly, the other at random.
Curve Wobble(double hertz, double depth);
Curve Wander(double hertz, double depth);

// Every sound rolls its own dice, so that it comes out the same on whichever thread it is made.
void Reseed(unsigned seed);
double Roll(double from, double to);

}  // namespace forge
