#pragma once

#include <string>

#include "sound/Sources.h"

namespace forge {

struct Effect {
  std::string name;
  std::function<Wave()> make;
  double decibels;  // of its loudest fifth of a second, below full scale
  bool loops = false;
};
inline constexpr bool kLoops = true;

std::vector<Effect> Weapons();
std::vector<Effect> Impacts();
std::vector<Effect> Voices();
std::vector<Effect> Ambiences();
std::vector<Effect> Signals();

}  // namespace forge
