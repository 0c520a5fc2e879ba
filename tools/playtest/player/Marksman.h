#pragma once

#include "engine/core/Random.h"
#include "playtest/player/Targets.h"
#include "playtest/player/Thumbs.h"

namespace playtest {

struct Skill {
  float reaction = 0.4F;   // seconds before turning to a new target
  float tracking = 0.14F;  // seconds in which most of the way to it is covered
  float tremor = 0.01F;    // the aim's wander, as a share of the field of view
  bool usesProps = true;
};

// Plays a fight as a person would: notices late, drags the view, wobbles, and presses buttons.
class Marksman {
 public:
  Marksman(Dice& dice, Skill skill) : dice(dice), skill(skill) {}

  // Posts the input of one frame of play.
  void Step();
  void Rest() { thumbs.LiftBoth(); }

 private:
  void Look();
  // Gives the degrees by which the crosshair seems to be off.
  float Track();
  void Shoot(bool onTarget);
  bool UseProp(bool onTarget);
  PropType WantedProp(bool onTarget) const;
  bool Tap(const Object& control);

  Dice& dice;
  Skill skill;
  Thumbs thumbs;
  std::optional<Target> target;
  std::optional<Vec3> lastPoint;
  Vec2 wobble;
  double nextLook = 0;
  double reactsAt = 0;
  double nextTap = 0;
  bool tapping = false;
};

}  // namespace playtest
